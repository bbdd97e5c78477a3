#!/usr/bin/env bash
# The T-SQL check refuses what only SQLite reads (first rows by LIMIT, INSERT OR REPLACE, IFNULL,
# "||", a function SQL Server does not have), a text that does not parse, and what parses but
# the server refuses: a name that is no column of the tables in scope, a type or hint it does
# not have, a nullable key column, a bare column beside an aggregate, a date written as text...
# It names the statement, and accepts the statements the SQL Server dialect writes, "?" markers
# included. Then the check of the sources' SQL literals against the trace: it fails on a literal
# no statement traced, and passes once one did.
set -uo pipefail
CONTROLLO="$1"
LETTERALI="$(dirname "$CONTROLLO")/letterali_sql.js"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

traccia() { # traccia <file> <statement>...: a trace of the statements
    node -e 'for (const s of process.argv.slice(1)) console.log(JSON.stringify([s]))' "${@:2}" \
        >"$1"
}

# One run over every case, then one over the accepted ones alone: each refused statement is
# named with its problem ("1|part of the problem|statement"), no accepted one is, and the exits
# follow.
rifiutate=()
accettate=()
motivi=()
while IFS='|' read -r atteso resto; do
    [ -z "$atteso" ] || [ "${atteso:0:1}" = "#" ] && continue
    if [ "$atteso" -eq 1 ]; then
        motivi+=("${resto%%|*}")
        rifiutate+=("${resto#*|}")
    else
        accettate+=("$resto")
    fi
done <<'CASI'

# SQLite's own syntax and functions
1|mismatched input|SELECT cod_art FROM MG_ARTBASE WHERE cod_art > ? ORDER BY cod_art LIMIT 1
1|1:7|INSERT OR REPLACE INTO CA_IVA (Cod_Iva, Des_Iva) VALUES (?, ?)
1|unknown function IFNULL|SELECT IFNULL(des_iva, '') FROM CA_IVA WHERE Cod_Iva = ?
1|unknown function substr|SELECT substr(des_iva, 1, 3) FROM CA_IVA
1|SQLite's concatenation|SELECT des_iva || '-' FROM CA_IVA
1|1:|SELEKT des_iva FROM CA_IVA
# names: an alias or a column no table in scope has, SQLite's rowid, TRUE, a "text"
1|no table or alias i in scope|SELECT i.des_iva FROM CA_IVA c WHERE c.Cod_Iva = ?
1|des_nessuna: no column of the tables in scope (CA_IVA)|SELECT des_nessuna FROM CA_IVA
1|r has no column des_nessuna|SELECT c.des_iva FROM CA_IVA c JOIN MG_MOVMAGR r ON r.cod_iva = c.Cod_Iva WHERE r.des_nessuna = ?
1|des_nessuna: no column of CA_IVA|UPDATE CA_IVA SET des_nessuna = ? WHERE Cod_Iva = ?
1|des_nessuna: no column of CA_IVA|INSERT INTO CA_IVA (Cod_Iva, des_nessuna) VALUES (?, ?)
1|rowid: no column|SELECT Cod_Iva FROM CA_IVA ORDER BY rowid
1|no boolean constant|SELECT Cod_Iva FROM CA_IVA WHERE des_iva = TRUE
1|a double-quoted name|SELECT Cod_Iva FROM CA_IVA WHERE des_iva = "abc"
1|no table NESSUNA_TABELLA|SELECT Cod_Iva FROM NESSUNA_TABELLA
1|ambiguous between t, r|SELECT prg_movimento FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento
# types and keys
1|BOOLEAN: no SQL Server type|IF OBJECT_ID(N'XX_PROVA', N'U') IS NULL CREATE TABLE XX_PROVA (cod varchar(3) NOT NULL, attivo BOOLEAN NULL)
1|TEXT: no SQL Server type|SELECT CAST(Cod_Iva AS TEXT) FROM CA_IVA
1|a key column declared NULL (8111)|IF OBJECT_ID(N'XX_PROVA', N'U') IS NULL CREATE TABLE XX_PROVA (cod varchar(3) NULL, CONSTRAINT XPKXX_PROVA PRIMARY KEY (cod))
1|ult_serie: a nullable column of XX_PRO_REG1 in a primary key (8111)|ALTER TABLE XX_PRO_REG1 ADD CONSTRAINT XPKXX_PRO_REG1 PRIMARY KEY (cod_for, ult_serie)
# grouping and order
1|Cod_Iva: neither grouped nor in an aggregate|SELECT Cod_Iva, COUNT(*) FROM CA_IVA
1|des_iva: neither grouped nor in an aggregate|SELECT Cod_Iva, des_iva, COUNT(*) FROM CA_IVA GROUP BY Cod_Iva
1|GROUP BY 1: an item with no column|SELECT COUNT(*) FROM CA_IVA GROUP BY 1
1|in a subquery without TOP|SELECT x.Cod_Iva FROM (SELECT Cod_Iva FROM CA_IVA ORDER BY Cod_Iva) x
1|not a selected column of a SELECT DISTINCT|SELECT DISTINCT Cod_Iva FROM CA_IVA ORDER BY des_iva
# IIF, hints, settings, THROW
1|IIF takes a condition first|SELECT IIF(des_iva, 1, 0) FROM CA_IVA
1|conflicting hints|SELECT TOP 1 cod_art FROM MG_ARTBASE WITH (UPDLOCK, NOLOCK) WHERE cod_art > ?
1|1:|SET LOCK_TIMEOUT 60000 GARBAGE
1|1:|SET DATEFORMAT dmy GARBAGE
1|the statement before it must end with ";"|SET IDENTITY_INSERT CA_ANAGRAFICHE ON; BEGIN TRY INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES (?); END TRY BEGIN CATCH SET IDENTITY_INSERT CA_ANAGRAFICHE OFF THROW; END CATCH; SET IDENTITY_INSERT CA_ANAGRAFICHE OFF
# dates written as text, and the date conversion on a text column
1|a date as text against dat_movimento|SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento >= '2024-01-01'
1|a date as text against dat_movimento|SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento BETWEEN ? AND '20241231'
1|dat_movimento = '20240101': a date as text|UPDATE MG_MOVMAGT SET dat_movimento = '20240101' WHERE prg_movimento = ?
1|dat_movimento = '2024-01-01': a date as text|INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, '2024-01-01')
1|style 112 on no date column|SELECT CONVERT(varchar(8), des_iva, 112) FROM CA_IVA
1|style 112 on no date column|SELECT CONVERT(varchar(8), ?, 112) FROM CA_IVA
# values the server would refuse: a text that is no number, a text longer than its column, a
# row of values that does not match its columns
1|(245)|UPDATE MG_MOVMAGR SET Qta_Merce = 'abc' WHERE prg_movimento = ?
1|(8152)|INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS) VALUES ('ABCD', 'x')
1|2 values for 3 columns|INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1) VALUES (?, ?)
1|no table XX_NESSUNA|SET IDENTITY_INSERT XX_NESSUNA ON
1|a setting the suite does not use|SET ROWCOUNT 1
# what the SQL Server dialect writes
0|SELECT TOP 1 cod_art FROM MG_ARTBASE WITH (UPDLOCK, HOLDLOCK) WHERE cod_art > ? ORDER BY cod_art
0|UPDATE MG_MOVMAGR SET des_campo_libero6 = CONCAT(SUBSTRING(COALESCE(des_campo_libero6, ''), 1, 2), ?) WHERE prg_movimento BETWEEN ? AND ?
0|SELECT c.des_iva, LEN(c.des_iva), CONVERT(varchar(8), r.dat_movimento, 112) FROM MG_MOVMAGR r JOIN [QCOMUNE].dbo.CA_IVA c ON c.Cod_Iva = r.cod_iva JOIN MG_MOVMAGT m ON m.prg_movimento = r.prg_movimento WHERE m.des_num_doc = 'a?b'
0|SET NOCOUNT ON; DECLARE @esito int; EXEC @esito = [QCOMUNE].sys.sp_getapplock @Resource = ?, @LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 60000; SET NOCOUNT OFF; SELECT @esito
0|IF OBJECT_ID(N'XX_PRO_CATVINO', N'U') IS NULL CREATE TABLE XX_PRO_CATVINO (cod_cat varchar(15) NOT NULL, qta_carichi decimal(13,5) NOT NULL, dat_ult_st datetime NULL)
0|ALTER TABLE XX_PRO_CATVINO ADD CONSTRAINT XPKXX_PRO_CATVINO PRIMARY KEY (cod_cat, cod_dep, num_esercizio)
0|SET IDENTITY_INSERT CA_ANAGRAFICHE ON; BEGIN TRY INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES (?); END TRY BEGIN CATCH SET IDENTITY_INSERT CA_ANAGRAFICHE OFF; THROW; END CATCH; SET IDENTITY_INSERT CA_ANAGRAFICHE OFF
0|SET DATEFORMAT ymd
0|SELECT r.Cod_Art, SUM(r.Qta_Merce) AS q FROM MG_MOVMAGR r WHERE r.dat_movimento >= ? GROUP BY r.Cod_Art ORDER BY q DESC
0|SELECT m.prg_movimento, (SELECT MIN(l.Cod_Lotto) FROM MG_LOTTI_RIG l WHERE l.prg_movimento = m.prg_movimento) AS lotto FROM MG_MOVMAGT m WHERE EXISTS (SELECT 1 FROM MG_MOVMAGR r WHERE r.prg_movimento = m.prg_movimento) ORDER BY m.prg_movimento
0|SELECT TOP 1 x.Cod_Iva FROM (SELECT TOP 5 Cod_Iva FROM CA_IVA ORDER BY Cod_Iva) x
0|SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND COLUMN_NAME = ?
0|SELECT snapshot_isolation_state FROM sys.databases WHERE name = ?
0|SET TRANSACTION ISOLATION LEVEL SNAPSHOT
0|UPDATE MG_MOVMAGR SET Qta_Merce = '12.5', Cod_Um_Doc = 'LT' WHERE prg_movimento = ?
CASI

falliti=0
traccia "$cartella/traccia.jsonl" "${rifiutate[@]}" "${accettate[@]}"
uscita=$(node "$CONTROLLO" "$cartella" 2>&1)
esito=$?
tutte=$((${#rifiutate[@]} + ${#accettate[@]}))
if [ "$esito" -ne 1 ] || ! grep -q "$tutte distinct statements checked, ${#rifiutate[@]} refused" <<<"$uscita"; then
    echo "all cases: exit $esito, expected 1 with ${#rifiutate[@]} of $tutte refused: $uscita"
    falliti=$((falliti + 1))
fi
# The lines that follow a refused statement, its problems.
problemi() {
    awk -v r="REFUSED: $1" '$0 == r { dentro = 1; next } /^[^ ]/ { dentro = 0 } dentro' <<<"$uscita"
}
for i in "${!rifiutate[@]}"; do
    istruzione=${rifiutate[$i]}
    if ! grep -qxF "REFUSED: $istruzione" <<<"$uscita"; then
        echo "not refused: $istruzione"
        falliti=$((falliti + 1))
    elif ! problemi "$istruzione" | grep -qF -- "${motivi[$i]}"; then
        echo "refused, but not for \"${motivi[$i]}\": $istruzione: $(problemi "$istruzione")"
        falliti=$((falliti + 1))
    fi
done
for istruzione in "${accettate[@]}"; do
    if grep -qxF "REFUSED: $istruzione" <<<"$uscita"; then
        echo "refused: $istruzione: $(grep -A3 -xF "REFUSED: $istruzione" <<<"$uscita")"
        falliti=$((falliti + 1))
    fi
done
rm -f "$cartella"/*.jsonl
traccia "$cartella/traccia.jsonl" "${accettate[@]}"
if ! uscita=$(node "$CONTROLLO" "$cartella" 2>&1); then
    echo "the accepted cases alone: $uscita"
    falliti=$((falliti + 1))
fi

# The kinds of the values bound, beside a statement: a text given to a date column is refused,
# a date given to it is not.
rm -f "$cartella"/*.jsonl
cat >"$cartella/traccia.jsonl" <<'TIPI'
["SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento >= ? AND cod_dep_mov = ?","TT"]
["UPDATE MG_MOVMAGT SET dat_movimento = ? WHERE prg_movimento = ?","TN"]
["INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, ?)","NT"]
["SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento BETWEEN ? AND ? AND cod_dep_mov = ?","DDT"]
["SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento BETWEEN ? AND ? AND cod_dep_mov = ?"]
TIPI
uscita=$(node "$CONTROLLO" "$cartella" 2>&1)
for istruzione in "SELECT prg_movimento FROM MG_MOVMAGT WHERE dat_movimento >= ? AND cod_dep_mov = ?" \
    "UPDATE MG_MOVMAGT SET dat_movimento = ? WHERE prg_movimento = ?" \
    "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, ?)"; do
    if ! problemi "$istruzione" | grep -qF "a date column (dat_movimento) given a text"; then
        echo "a text bound to a date column not refused: $istruzione: $uscita"
        falliti=$((falliti + 1))
    fi
done
if ! grep -q "4 distinct statements checked, 3 refused" <<<"$uscita"; then
    echo "the kinds of the values bound: $uscita"
    falliti=$((falliti + 1))
fi

# The literals of a source folder against a trace: one literal untraced, then traced.
sorgenti="$cartella/src"
mkdir -p "$sorgenti/area"
cat >"$sorgenti/area/Lettore.cpp" <<'CPP'
// A reader: "SELECT in a comment" is no literal.
QString sql = QStringLiteral("SELECT des_iva FROM CA_IVA "
                             "WHERE Cod_Iva = ?");
QString altro = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabella, colonna);
QString testo = QStringLiteral("Nessun articolo trovato");
CPP
letterali() { # letterali <expected exit> <expected text> <statement>...
    rm -f "$cartella"/*.jsonl
    traccia "$cartella/traccia.jsonl" "${@:3}"
    local uscita esito
    uscita=$(node "$LETTERALI" "$sorgenti" "$cartella" 2>&1)
    esito=$?
    if [ "$esito" -ne "$1" ] || ! grep -qF "$2" <<<"$uscita"; then
        echo "literals against ${*:3}: exit $esito, expected $1 and \"$2\": $uscita"
        return 1
    fi
}
letterali 1 "UNTRACED: area/Lettore.cpp:2: SELECT des_iva FROM CA_IVA WHERE Cod_Iva = ?" \
    "SELECT * FROM MG_ARTBASE WHERE cod_art = ?" || falliti=$((falliti + 1))
letterali 0 "SQL literals: 2 in the sources, 0 untraced" \
    "SELECT des_iva FROM CA_IVA WHERE Cod_Iva = ?" "SELECT * FROM MG_ARTBASE WHERE cod_art = ?" ||
    falliti=$((falliti + 1))
exit $((falliti > 0))
