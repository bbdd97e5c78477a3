/*
 * Wraps two host lookups so that callers get a plain text or bool, with a failed read handed on as
 * a failure.
 */
#include "suitedb/LettureHostVino.h"

#include "hostdb/TipiDocumento.h"

Lettura<QString> segnoCausaleMagazzino(const ContestoHost& contesto, const QString& codiceCausale) {
    const auto segno = Leggi_CA_CAUMAG(contesto, codiceCausale, 1);
    if (segno.errore())
        return segno.fallitaCome<QString>();
    // A missing cause still answers kTrovato with an empty sign.
    if (!segno.trovato())
        return {Esito::kTrovato, QStringLiteral("")};
    return {Esito::kTrovato, segno.valore.toString()};
}

Lettura<bool> esisteTipoDocumentoHost(const ContestoHost& contesto, const QString& codice) {
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 1, codice);
    if (tipoDoc.errore())
        return tipoDoc.fallitaCome<bool>(false);
    return {tipoDoc.esito, tipoDoc.trovato()};
}
