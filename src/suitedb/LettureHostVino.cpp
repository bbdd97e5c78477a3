#include "suitedb/LettureHostVino.h"

#include "hostdb/TipiDocumento.h"

std::optional<QString> segnoCausaleMagazzino(const ContestoHost& contesto,
                                             const QString& codiceCausale) {
    const auto segno = Leggi_CA_CAUMAG(contesto, codiceCausale, 1);
    if (segno.errore())
        return std::nullopt;
    if (!segno.trovato())
        return QStringLiteral("");
    return segno.valore.toString();
}

int esisteTipoDocumentoHost(const ContestoHost& contesto, const QString& codice) {
    return Leggi_MG_TIPODOC(contesto, 1, codice).esito;
}
