#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/dipendenze.sh
./scripts/strati.sh

# Its own build, unoptimised and without debug information: the quickest to compile.
BUILD_DIR=${BUILD_DIR:-build-collaudo}
JOBS=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
inizio=$SECONDS
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Collaudo
cmake --build "$BUILD_DIR" --parallel "$JOBS"
costruzione=$((SECONDS - inizio))

export QT_QPA_PLATFORM=offscreen
inizio=$SECONDS
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600
echo "Build: ${costruzione} s, tests: $((SECONDS - inizio)) s, on ${JOBS} cores"
if command -v ccache >/dev/null; then
    ccache --show-stats | grep -E 'Hits|Misses|Uncacheable' || true
fi
