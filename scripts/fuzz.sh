#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build-fuzz/ (or FUZZ_BUILD_DIR), runs
# each over its seeds in tests/fixtures/fuzz/<nome>/, then fuzzes it for the given seconds
# (default 5) into a temporary corpus: the seeds folder is only read. Fails on any crash,
# sanitizer report, timeout or target without seeds; what made it fail is kept in
# build-fuzz/artefatti/<nome>/. The targets run side by side, as many as cores.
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

# One target: its seeds, then the given time of new inputs; "ok ..." or the failure in
# $corpora/<nome>.esito.
esegui() {
    local nome=$1
    local programma=$BUILD_DIR/fuzz_$nome
    local semi=tests/fixtures/fuzz/$nome
    local artefatti=$BUILD_DIR/artefatti/$nome
    local esito=$corpora/$nome.esito
    if [ ! -x "$programma" ]; then
        echo "fuzz_$nome: no such target" >"$esito"
        return
    fi
    if [ -z "$(ls -A "$semi" 2>/dev/null)" ]; then
        echo "fuzz_$nome: no seeds in $semi" >"$esito"
        return
    fi
    rm -rf "$artefatti"
    mkdir -p "$artefatti" "$corpora/$nome"
    cp "$semi"/* "$corpora/$nome/"
    local registro=$artefatti/registro.txt
    local opzioni=(-artifact_prefix="$artefatti/" -timeout=10 -rss_limit_mb=2048
                   -print_final_stats=1)
    if "$programma" "${opzioni[@]}" -runs=0 "$corpora/$nome" >"$registro" 2>&1 &&
        "$programma" "${opzioni[@]}" -max_total_time="$SECONDI" "$corpora/$nome" \
            >>"$registro" 2>&1; then
        local esecuzioni
        esecuzioni=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" |
            tail -n 1 | grep -o '[0-9]*$' || true)
        echo "ok (${esecuzioni:-?} inputs, $(ls "$corpora/$nome" | wc -l) in the corpus)" >"$esito"
    else
        {
            echo "fuzz_$nome: FAILED, see $registro and the inputs in $artefatti/"
            grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$registro" | head -n 20 || true
        } >"$esito"
    fi
}

# As many targets at once as cores.
in_corso=0
for nome in "${bersagli[@]}"; do
    if ((in_corso >= $(nproc))); then
        wait -n || true
        in_corso=$((in_corso - 1))
    fi
    esegui "$nome" &
    in_corso=$((in_corso + 1))
done
wait

falliti=()
for nome in "${bersagli[@]}"; do
    esito=$(cat "$corpora/$nome.esito" 2>/dev/null || echo "fuzz_$nome: no result")
    if [[ "$esito" == ok* ]]; then
        echo "fuzz_$nome: $esito"
    else
        echo "$esito" >&2
        falliti+=("$nome")
    fi
done

if ((${#falliti[@]})); then
    echo "Fuzz: failed: ${falliti[*]}" >&2
    exit 1
fi
echo "Fuzz: every target passed"
