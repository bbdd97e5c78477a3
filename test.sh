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
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Collaudo
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
# A failing test runs once more: a fault stays red, a timing accident of a cold first run
# (model databases being built by many tests at once) does not.
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600 \
    --repeat until-pass:2
