#include "suitedb/LettureHostVino.h"

#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

std::optional<QString> segnoCausaleMagazzino(const ContestoHost& contesto,
                                             const QString& codiceCausale) {
    const auto segno = Leggi_CA_CAUMAG(contesto, codiceCausale, 1);
    if (segno.errore()) {
        ValoriHost::riporta(contesto, segno.fallimento);
        return std::nullopt;
    }
    if (!segno.trovato())
        return QStringLiteral("");
    return segno.valore.toString();
}

int esisteTipoDocumentoHost(const ContestoHost& contesto, const QString& codice) {
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 1, codice);
    if (tipoDoc.errore())
        ValoriHost::riporta(contesto, tipoDoc.fallimento);
    return tipoDoc.esito;
}
