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
# What the compiler cache did for this run alone.
statistiche() {
    command -v ccache >/dev/null && ccache --print-stats 2>/dev/null || true
}
prima=$(statistiche)
inizio=$SECONDS
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Collaudo
cmake --build "$BUILD_DIR" --parallel "$JOBS"
costruzione=$((SECONDS - inizio))

export QT_QPA_PLATFORM=offscreen
inizio=$SECONDS
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS" --timeout 600
echo "Build: ${costruzione} s, tests: $((SECONDS - inizio)) s, on ${JOBS} cores"

# The same tests on the rehearsal engine (SQL Server's dialect and ODBC path over the SQLite
# ODBC driver), then every statement the suite sent there through the T-SQL grammar and its
# check of names and types.
inizio=$SECONDS
# Absolute: each test program runs in its own folder.
traccia="$(realpath -m "$BUILD_DIR/traccia-sqlserver")"
rm -rf "$traccia"
LUTEM_PROVA_SQLSERVER="$traccia" ctest --test-dir "$BUILD_DIR" --output-on-failure \
    --parallel "$JOBS" --timeout 600
saltati=$(grep -c '^rehearsal engine:' "$BUILD_DIR/Testing/Temporary/LastTest.log" || true)
echo "Rehearsal engine: $((SECONDS - inizio)) s, ${saltati} tests skipped there by their nature"
node scripts/grammatica_tsql.js "$traccia"
# Every SQL text of the sources reached that check, but for the listed exceptions.
node scripts/letterali_sql.js src "$traccia" scripts/letterali_esclusi.tsv

# The parsers of outside files under the fuzzer, a few seconds each.
inizio=$SECONDS
./scripts/fuzz.sh
echo "Fuzz build and runs: $((SECONDS - inizio)) s"
if [ -n "$prima" ]; then
    awk -F'\t' 'NR == FNR { prima[$1] = $2; next } { dopo[$1] = $2 }
        END {
            h = dopo["direct_cache_hit"] + dopo["preprocessed_cache_hit"] \
                - prima["direct_cache_hit"] - prima["preprocessed_cache_hit"]
            m = dopo["cache_miss"] - prima["cache_miss"]
            p = dopo["could_not_use_precompiled_header"] - prima["could_not_use_precompiled_header"]
            printf "ccache: %d hits, %d misses (%.1f %% hits), %d not cached for the precompiled headers\n", \
                h, m, (h + m) ? 100 * h / (h + m) : 0, p
        }' <(echo "$prima") <(statistiche)
fi
