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
# worker (names its program or a QProcess).
test_a_due_processi() { # file
    awk '
        function chiudi() {
            if (tipo == "fixture" && avvia) fixture[nome] = 1
            if (tipo == "test" && avvia) scelti[nome] = 1
            if (tipo == "test") { ordine[++n] = nome; suite[nome] = suiteDi }
            tipo = ""; avvia = 0
        }
        /^(struct|class)[[:space:]]+[A-Za-z_0-9]+/ {
            chiudi(); tipo = "fixture"; nome = $2; sub(/[^A-Za-z_0-9].*/, "", nome)
        }
        /^TEST(_F)?\(/ {
            chiudi(); tipo = "test"
            riga = $0; sub(/^TEST(_F)?\(/, "", riga); gsub(/[[:space:]]/, "", riga)
            split(riga, parti, /[,)]/); suiteDi = parti[1]; nome = parti[1] "." parti[2]
        }
        /_worker|QProcess/ { if (tipo != "") avvia = 1 }
        END {
            chiudi()
            for (i = 1; i <= n; i++)
                if (scelti[ordine[i]] || fixture[suite[ordine[i]]]) print ordine[i]
        }' "$1"
}

elenco=()
while IFS= read -r sorgente; do
    cartella=$(basename "$(dirname "$sorgente")")
    programma="$BUILD_DIR/tests/$cartella/test_$cartella"
    [ -x "$programma" ] || { echo "missing $programma: build first (./test.sh)" >&2; exit 1; }
    while IFS= read -r prova; do
        elenco+=("$programma $prova")
    done < <(test_a_due_processi "$sorgente")
done < <(grep -rlE '_worker"|/[a-z_]+_worker' tests --include='test_*.cpp' | sort)

((${#elenco[@]})) || { echo "no two-process test found" >&2; exit 1; }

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
for voce in "${elenco[@]}"; do
    for ((i = 1; i <= VOLTE; i++)); do
        echo "$voce $i"
    done
done | xargs -P $((CORES * 2)) -L 1 bash -c '
    log="$ESITI/$2.$3.log"
    "$1" --gtest_filter="$2" >"$log" 2>&1 && rm -f "$log"
    exit 0
' _

falliti=0
for voce in "${elenco[@]}"; do
    prova=${voce#* }
    quanti=$(find "$esiti" -name "$prova.*.log" | wc -l)
    printf '%-90s %d of %d failed\n' "$prova" "$quanti" "$VOLTE"
    falliti=$((falliti + quanti))
    for log in $(find "$esiti" -name "$prova.*.log" | sort | head -1); do
        grep -E 'Failure|error|Expected|Which is|actual' "$log" | head -5 | sed 's/^/    /'
    done
done
exit $((falliti > 0))
