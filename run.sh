#!/usr/bin/env bash
# Installs what is missing, builds, installs the suite in a folder of this user, creates the
# demo databases and settings there when missing, and opens the suite on them.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/dipendenze.sh

BUILD_DIR=${BUILD_DIR:-build}
PROGRAM_DIR=${QLUTEM_PROGRAM_DIR:-$HOME/.local/share/QLutem}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target Q_Lutem
cmake --install "$BUILD_DIR" --prefix "$PROGRAM_DIR" >/dev/null

DATA_DIR="$PROGRAM_DIR/dati"
# documenti/ takes the RTF documents of the template prints (a label per article).
mkdir -p "$DATA_DIR" "$PROGRAM_DIR/temp" "$PROGRAM_DIR/documenti"
create_db() { # name section
    local db="$DATA_DIR/$1.sqlite"
    [ -f "$db" ] && return
    local section="-- @database $2"
    {
        awk -v s="$section" '/^-- @database /{on=($0==s); next} on' "$PROGRAM_DIR/demo/host_schema.sql"
        awk -v s="$section" '/^-- @database /{on=($0==s); next} on' "$PROGRAM_DIR/demo/demo_data.sql"
        # In the write-ahead log, as the suite opens every database: a reader never holds up
        # another workstation's posting.
        echo 'PRAGMA journal_mode = WAL;'
    } | sqlite3 -bail "$db" >/dev/null
    echo "Creato il database dimostrativo $db"
}
create_db qSYS sistema
create_db QCOMUNE comune
create_db QAZI001 azienda

# The folders of the telematic files, which the demo's parameter records name relative to the
# program folder: upload/ (wine and oil SIAN files, vessel file) and accise/ (Interchange and
# W-DAA files). A demo company made by an earlier run.sh still named folders in /tmp.
mkdir -p "$PROGRAM_DIR/upload" "$PROGRAM_DIR/accise"
sqlite3 -bail "$DATA_DIR/QAZI001.sqlite" \
    "UPDATE XX_PAR_EXPORT SET campo_02 = 'upload/' WHERE cod_rec IN ('012', '030') AND campo_02 = '/tmp/q_lutem/upload/';
     UPDATE XX_PAR_EXPORT SET campo_09 = 'accise/' WHERE cod_rec = '004' AND campo_09 = '/tmp/q_lutem/accise/';"

INI="$PROGRAM_DIR/Q_Lutem.ini"
if [ ! -f "$INI" ]; then
    printf '[AMBIENTE]\r\nNome_Server=sqlite:%s\r\nTipo_Connessione=0\r\nAzienda_Sel=001\r\nNome_Db_Azienda=QAZI001\r\nNome_Db_Comune=QCOMUNE\r\nFormato_Data=0\r\nPATH_FILE_TEMP=%s/\r\n' \
        "$DATA_DIR" "$PROGRAM_DIR/temp" > "$INI"
    echo "Create le impostazioni $INI"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Nessuno schermo grafico (DISPLAY): impostare DISPLAY o QT_QPA_PLATFORM." >&2
    exit 1
fi
exec "$PROGRAM_DIR/Q_Lutem" "$@"
