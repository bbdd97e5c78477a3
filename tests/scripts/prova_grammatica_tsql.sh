#!/usr/bin/env bash
# The T-SQL check refuses what only SQLite reads (first rows by LIMIT, INSERT OR REPLACE, IFNULL,
# "||", a function SQL Server does not have) and a text that does not parse, naming the
# statement; it accepts the statements the SQL Server dialect writes, "?" markers included.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

prova() { # prova <expected exit> <statement>
    printf '%s\n' "$(node -e 'process.stdout.write(JSON.stringify([process.argv[1]]))' "$2")" \
        >"$cartella/traccia.jsonl"
    local uscita esito
    uscita=$(node "$CONTROLLO" "$cartella" 2>&1)
    esito=$?
    if [ "$esito" -ne "$1" ]; then
        echo "$2: exit $esito, expected $1: $uscita"
        return 1
    fi
    if ! grep -q "1 distinct statements checked" <<<"$uscita"; then
        echo "$2: no count of the statements checked: $uscita"
        return 1
    fi
    # A refusal names the statement, so a failing check is not taken for one.
    if [ "$esito" -ne 0 ] && ! grep -qF "REFUSED: $2" <<<"$uscita"; then
        echo "$2: refused without naming the statement: $uscita"
        return 1
    fi
}

falliti=0
while IFS='|' read -r atteso istruzione; do
    prova "$atteso" "$istruzione" || falliti=$((falliti + 1))
done <<'CASI'
1|SELECT cod_art FROM MG_ARTBASE WHERE cod_art > ? ORDER BY cod_art LIMIT 1
1|INSERT OR REPLACE INTO CA_IVA (Cod_Iva, Des_Iva) VALUES (?, ?)
1|SELECT IFNULL(des_iva, '') FROM CA_IVA WHERE Cod_Iva = ?
1|SELECT substr(des_iva, 1, 3) FROM CA_IVA
1|SELECT des_iva || '-' FROM CA_IVA
1|SELEKT des_iva FROM CA_IVA
0|SELECT TOP 1 cod_art FROM MG_ARTBASE WITH (UPDLOCK, HOLDLOCK) WHERE cod_art > ? ORDER BY cod_art
0|UPDATE MG_MOVMAGR SET des_campo_libero6 = CONCAT(SUBSTRING(COALESCE(des_campo_libero6, ''), 1, 2), ?) WHERE prg_movimento BETWEEN ? AND ?
0|SELECT c.des_iva, LEN(c.des_iva), CONVERT(varchar(8), m.dat_movimento, 112) FROM MG_MOVMAGT m JOIN [QCOMUNE].dbo.CA_IVA c ON c.Cod_Iva = m.cod_iva WHERE m.des_num_doc = 'a?b'
0|SET NOCOUNT ON; DECLARE @esito int; EXEC @esito = [QCOMUNE].sys.sp_getapplock @Resource = ?, @LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 60000; SET NOCOUNT OFF; SELECT @esito
0|IF OBJECT_ID(N'XX_PRO_CATVINO', N'U') IS NULL CREATE TABLE XX_PRO_CATVINO (cod_cat varchar(15) NOT NULL, qta_carichi decimal(13,5) NOT NULL, dat_ult_st datetime NULL)
CASI
exit $((falliti > 0))
