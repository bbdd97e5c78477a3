#include "hostdb/Nomenclature.h"

Risultato<std::optional<QSqlRecord>> rigaCA_NOMEN_COMB(const ContestoHost& contesto,
                                                       const QString& codice) {
    return contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT cod_nomen_comb, des_nomen_comb, des_unimis_supp "
                       "FROM CA_NOMEN_COMB WHERE cod_nomen_comb = ?"),
        {codice});
}
