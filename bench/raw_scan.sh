#!/usr/bin/env bash
# Times each register benchmark (and the other runs that watch their reads) and, in the same run, the sqlite3 shell running the register's
# own statements on the same database file (see bench/ScansioneGrezza.h), and prints the CPU
# time of both and their ratio. Uses the benchmark programs of an optimised build:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build
#   bench/raw_scan.sh [regex of the programs to run, e.g. olio]   (BUILD_DIR: default build)
# A run that writes rows inside its transactions (a final print's marks, an import's documents)
# also shows the shell's CPU time for those writes, on a copy of the database taken before the
# run and rolled back, and the ratio to the reads and the writes together.
# Each benchmark runs REPETIZIONI times (5 by default), each run followed by one run of the
# shell, and the least CPU time of each side counts: both sides get as many runs, taken in
# turn, so that a busy machine disturbs the figures less and neither side more than the other.
# "paired" is the median of the ratios of each run to the shell's run right after it, which a
# machine whose speed drifts over seconds disturbs less than the two least times.
# A run whose cost is its output files (the template documents) also gives the CPU time to
# write the same bytes to as many files, measured in the same run ("files"), with the ratio
# and the paired ratio to it.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
FILTRO=${1:-.}
REPETIZIONI=${REPETIZIONI:-5}
for programma in sqlite3 jq; do
    command -v "$programma" >/dev/null || { echo "$programma manca (scripts/dipendenze.sh)" >&2; exit 1; }
done

# program  benchmarks
MISURE=(
    "bench_registro_cantina BM_Registro(Prova|Definitivo)/(100000|1000000)$"
    "bench_registro_imbottigliamento BM_Stampa(DiProva|Definitiva)/100000$"
    "bench_registro_olio BM_Registro(Prova|ProvaConFileUpload|Definitivo)/"
    "bench_registro_accise BM_StampaDiProva(ConInterchange)?/100000$"
    "bench_registro_molitura BM_StampaDefinitiva/100000$"
    "bench_esportazione_mipaaf BM_Registro(Con|Senza)Esportazione/100000$"
    "bench_documenti_modello BM_DocumentiArticoli/10000$"
    "bench_stampa_parametrica BM_StampaParametricaDiPeriodo/100000$"
    "bench_stampa_parametrica BM_StampaParametricaDellAnno/100000$"
    "bench_trasferimento_coge BM_TrasferimentoCogeAnno/"
    "bench_trasferimento_coge BM_TrasferimentoCogeAnnoDefinitivo/"
    "bench_raccolta_partite BM_RaccoltaAnno/"
    "bench_raccolta_partite BM_RaccoltaAnnoDefinitiva/"
    "bench_esportazione_sykot BM_EsportazioneSykotMese"
    "bench_esportazione_kwelo BM_EsportazioneKweloMese"
    "bench_import_archivio BM_ImportArchivioAnno"
    "bench_import_consorzio BM_ImportConsorzio/"
    "bench_import_fatture BM_ImportFatture"
    "bench_import_web_listini BM_Import(DdtWeb|Listino)"
    "bench_preparazione_terminale BM_PreparazioneTerminale"
    "bench_acquisizione_terminale BM_(AcquisizioneTerminale|EsportazioneDdt)"
    "bench_esportazione_rifatturazione BM_EsportazioneRifatturazioneMese"
    "bench_export_ordini BM_ExportOrdiniAnno"
    "bench_ritorno_ddt BM_RitornoDdt"
)

registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
printf '%-55s %10s %12s %12s %7s %7s %12s %7s %7s\n' benchmark rows "CPU ms" "sqlite3 ms" ratio \
    paired "updates ms" ratio paired
for misura in "${MISURE[@]}"; do
    read -r programma filtro <<<"$misura"
    [[ $programma =~ $FILTRO ]] || continue
    eseguibile="$BUILD_DIR/bench/$programma"
    [ -x "$eseguibile" ] || { echo "$eseguibile manca: costruire $BUILD_DIR" >&2; exit 1; }
    LUTEM_SCANSIONE_GREZZA=1 "$eseguibile" --benchmark_filter="$filtro" \
        --benchmark_repetitions="$REPETIZIONI" --benchmark_format=json 2>>"$registro" |
        jq -r '
            [.benchmarks[] | select((.run_type // "iteration") == "iteration")] |
            group_by(.run_name // .name)[] |
            (.[0].run_name // .[0].name) as $nome |
            (if .[0].time_unit == "ns" then 1e-6 elif .[0].time_unit == "us" then 1e-3
             elif .[0].time_unit == "s" then 1e3 else 1 end) as $ms |
            if any(.[]; .error_occurred) then
                "\($nome)\tERROR\t\([.[] | .error_message // empty] | first)"
            else
                # each run against the shell run right after it: the median of those ratios
                def mediana: sort | if length == 0 then 0 elif length % 2 == 1 then
                    .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
                [$nome, (.[0].righe_grezze // 0), ([.[].cpu_time] | min * $ms),
                 ([.[].scansione_grezza_ms // 0] | min),
                 ([.[].scritture_grezze_ms // 0] | min),
                 ([.[] | select((.scansione_grezza_ms // 0) > 0) |
                   .cpu_time * $ms / .scansione_grezza_ms] | mediana),
                 ([.[] | select((.scansione_grezza_ms // 0) + (.scritture_grezze_ms // 0) > 0) |
                   .cpu_time * $ms / ((.scansione_grezza_ms // 0) + (.scritture_grezze_ms // 0))] |
                  mediana),
                 ([.[].scrittura_file_ms // 0] | min),
                 ([.[] | select((.scrittura_file_ms // 0) > 0) |
                   .cpu_time * $ms / .scrittura_file_ms] | mediana)] | @tsv end' |
        while IFS=$'\t' read -r nome righe cpu grezza scritture appaiato appaiatoScritture file \
            appaiatoFile; do
            if [ "$righe" = ERROR ]; then
                echo "$nome: $cpu" >&2 # the third field of an ERROR line is its message
                exit 1
            fi
            awk -v n="${programma#bench_} ${nome%%/iterations:*}" -v r="$righe" -v c="$cpu" \
                -v g="$grezza" -v s="${scritture:-0}" -v a="${appaiato:-0}" \
                -v as="${appaiatoScritture:-0}" -v f="${file:-0}" -v af="${appaiatoFile:-0}" 'BEGIN {
                printf "%-55s %10d %12.0f %12.0f %6.1fx %6.1fx", n, r, c, g, (g > 0 ? c / g : 0), a
                if (s > 0) printf " %12.0f %6.1fx %6.1fx", s, c / (g + s), as
                if (f > 0) printf "   files %.0f ms: %.1fx, paired %.1fx", f, c / f, af
                printf "\n" }'
        done
done
echo
echo "The statements run in sqlite3:"
grep '^sqlite3: ' "$registro" | sort -u | cut -c10-400
