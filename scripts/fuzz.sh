#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build-fuzz/ (or FUZZ_BUILD_DIR), runs
# each over its seeds in tests/fixtures/fuzz/<nome>/, then fuzzes it for the given seconds
# (default 5) into a temporary corpus: the seeds folder is only read. Fails on any crash,
# sanitizer report, timeout or target without seeds; what made it fail is kept in
# build-fuzz/artefatti/<nome>/.
# Usage: scripts/fuzz.sh [seconds] [nome...]
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDI=${1:-5}
[[ "$SECONDI" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: seconds must be a whole number" >&2; exit 2; }
shift || true
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S tests/fuzz -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

if (($#)); then
    bersagli=("$@")
else
    mapfile -t bersagli < <(grep -v '^$' "$BUILD_DIR/bersagli.txt")
fi

corpora=$(mktemp -d)
trap 'rm -rf "$corpora"' EXIT
falliti=()
for nome in "${bersagli[@]}"; do
    programma=$BUILD_DIR/fuzz_$nome
    semi=tests/fixtures/fuzz/$nome
    artefatti=$BUILD_DIR/artefatti/$nome
    if [ ! -x "$programma" ]; then
        echo "fuzz_$nome: no such target" >&2
        falliti+=("$nome")
        continue
    fi
    if [ -z "$(ls -A "$semi" 2>/dev/null)" ]; then
        echo "fuzz_$nome: no seeds in $semi" >&2
        falliti+=("$nome")
        continue
    fi
    rm -rf "$artefatti"
    mkdir -p "$artefatti" "$corpora/$nome"
    cp "$semi"/* "$corpora/$nome/"
    registro=$artefatti/registro.txt
    opzioni=(-artifact_prefix="$artefatti/" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
    # The seeds alone, then the given time of new inputs.
    if "$programma" "${opzioni[@]}" -runs=0 "$corpora/$nome" >"$registro" 2>&1 &&
        "$programma" "${opzioni[@]}" -max_total_time="$SECONDI" "$corpora/$nome" \
            >>"$registro" 2>&1; then
        esecuzioni=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" |
            tail -n 1 | grep -o '[0-9]*$' || true)
        echo "fuzz_$nome: ok (${esecuzioni:-?} inputs, $(ls "$corpora/$nome" | wc -l) in the corpus)"
    else
        echo "fuzz_$nome: FAILED, see $registro and the inputs in $artefatti/" >&2
        grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$registro" | head -n 20 >&2 || true
        falliti+=("$nome")
    fi
done

if ((${#falliti[@]})); then
    echo "Fuzz: failed: ${falliti[*]}" >&2
    exit 1
fi
echo "Fuzz: every target passed"
