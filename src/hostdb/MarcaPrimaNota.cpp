/*
 * Supplies the SQL parts for marking one journal entry, with a Null flag counted as unsent.
 */
#include "hostdb/MarcaPrimaNota.h"

MarcaturaInvio::Marca marcaTrasferimentoCoge() {
    return {QStringLiteral("CG_PRINOTAT"), QStringLiteral("flg_trasf_coge = 1"),
            QStringLiteral("prg_prinota = ?"),
            QStringLiteral("(flg_trasf_coge IS NULL OR flg_trasf_coge <> 1)")};
}
