#!/usr/bin/env bash
# Runs every two-process test (a test that starts a second workstation's worker program) many
# times while the machine is loaded, and prints one line per test with its failures. Any
# failure is a fault to find, in the product or in the test.
# Usage: scripts/stress.sh [runs per test, default 20]
# The test programs come from BUILD_DIR (default build-collaudo, as test.sh builds them).
set -euo pipefail
cd "$(dirname "$0")/.."

VOLTE=${1:-20}
BUILD_DIR=${BUILD_DIR:-build-collaudo}
CORES=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The two-process tests of a source: those whose body, or whose fixture's body, starts a
# worker (names its program or a QProcess). One line each: its name and its gtest filter; a
# parametrised test (TEST_P) runs as Instance/Suite.Test/N, under any instance, with or
# without an instance prefix.
test_a_due_processi() { # file
    awk '
        function chiudi() {
            if (tipo == "fixture" && avvia) fixture[nome] = 1
            if (tipo == "test" && avvia) scelti[nome] = 1
            if (tipo == "test") { ordine[++n] = nome; suite[nome] = suiteDi; param[nome] = p }
            tipo = ""; avvia = 0
        }
        /^(struct|class)[[:space:]]+[A-Za-z_0-9]+/ {
            chiudi(); tipo = "fixture"; nome = $2; sub(/[^A-Za-z_0-9].*/, "", nome)
        }
        /^TEST(_F|_P)?\(/ {
            chiudi(); tipo = "test"; p = ($0 ~ /^TEST_P\(/)
            riga = $0; sub(/^TEST(_F|_P)?\(/, "", riga); gsub(/[[:space:]]/, "", riga)
            split(riga, parti, /[,)]/); suiteDi = parti[1]; nome = parti[1] "." parti[2]
        }
        /_worker|QProcess/ { if (tipo != "") avvia = 1 }
        END {
            chiudi()
            for (i = 1; i <= n; i++) {
                t = ordine[i]
                if (!scelti[t] && !fixture[suite[t]]) continue
                if (param[t]) print t "/*\t" t "/*:*/" t "/*"
                else print t "\t" t
            }
        }' "$1"
}

# The program of a test source: tests/<folder>/test_x.cpp is built into
# BUILD_DIR/tests/<folder>/test_<folder>, a nested tests/<folder>/<sub>/test_x.cpp into
# BUILD_DIR/tests/<folder>/<sub>/test_<sub>. A subfolder without a CMakeLists.txt of its own is
# a room of the folder above it, whose program holds its tests.
programma_di() { # source
    local cartella=${1%/*}
    while [ ! -f "$cartella/CMakeLists.txt" ] && [[ "$cartella" == tests/*/* ]]; do
        cartella=${cartella%/*}
    done
    cartella=${cartella#tests/}
    echo "$BUILD_DIR/tests/$cartella/test_${cartella##*/}"
}

programmi=()
nomi=()
filtri=()
while IFS= read -r sorgente; do
    programma=$(programma_di "$sorgente")
    [ -x "$programma" ] || { echo "missing $programma: build first (./test.sh)" >&2; exit 1; }
    while IFS=$'\t' read -r nome filtro; do
        programmi+=("$programma")
        nomi+=("$nome")
        filtri+=("$filtro")
    done < <(test_a_due_processi "$sorgente")
done < <(grep -rlE '_worker"|/[a-z_]+_worker' tests --include='test_*.cpp' | sort)

((${#nomi[@]})) || { echo "no two-process test found" >&2; exit 1; }

esiti=$(mktemp -d)
carico=()
termina() {
    ((${#carico[@]})) && kill "${carico[@]}" 2>/dev/null
    rm -rf "$esiti"
}
trap termina EXIT

# The load: one busy loop per core, besides the tests themselves run twice the cores at once.
for ((i = 0; i < CORES; i++)); do
    (while :; do :; done) &
    carico+=($!)
done

export ESITI=$esiti
# Each run's log is named by the test's place in the list and the run's number; a run whose
# filter met no test fails too.
for ((t = 0; t < ${#nomi[@]}; t++)); do
    for ((i = 1; i <= VOLTE; i++)); do
        echo "${programmi[t]} ${filtri[t]} $t $i"
    done
done | xargs -P $((CORES * 2)) -L 1 bash -c '
    log="$ESITI/$3.$4.log"
    "$1" --gtest_filter="$2" >"$log" 2>&1 && ! grep -q "^\[==========\] 0 tests" "$log" &&
        rm -f "$log"
    exit 0
' _

falliti=0
for ((t = 0; t < ${#nomi[@]}; t++)); do
    quanti=$(find "$esiti" -name "$t.*.log" | wc -l)
    printf '%-90s %d of %d failed\n' "${programmi[t]#"$BUILD_DIR"/tests/} ${nomi[t]}" "$quanti" \
        "$VOLTE"
    falliti=$((falliti + quanti))
    for log in $(find "$esiti" -name "$t.*.log" | sort | head -1); do
        grep -E 'Failure|error|Expected|Which is|actual|0 tests' "$log" | head -5 | sed 's/^/    /'
    done
done
exit $((falliti > 0))
