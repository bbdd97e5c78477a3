/*
 * Fetches one combined nomenclature row by its code from the common archives and gives the
 * outcome, failure included, under the caller's routine name.
 */
#include "hostdb/Nomenclature.h"

Lettura<QSqlRecord> rigaCA_NOMEN_COMB(const ContestoHost& contesto, const QString& routine,
                                      const QString& codice) {
    return letturaDa(routine,
                     contesto.archiviComuni().primaRiga(
                         QStringLiteral("SELECT cod_nomen_comb, des_nomen_comb, des_unimis_supp "
                                        "FROM CA_NOMEN_COMB WHERE cod_nomen_comb = ?"),
                         {codice}));
}
