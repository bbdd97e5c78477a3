/*
 * Stores an operation code in a document type by rewriting one free field: the print name is read
 * first, then written back behind the new code.
 */
#include "cellar/CodiceMipaafTipoDoc.h"

#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

bool Scrive_su_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                          const QString& testo) {
    const auto scritte = contesto.azienda.esegui(
        QStringLiteral("UPDATE MG_TIPODOC SET des_campo_libero2 = ? WHERE cod_tipodoc = ?"),
        {testo, codiceTipoDoc});
    if (!scritte.ok()) {
        ValoriHost::riporta(contesto, QStringLiteral("Scrive_su_MG_TIPODOC"), scritte.errore);
        return false;
    }
    return true;
}

bool scriviCodiceMipaaf(const ContestoHost& contesto, const QString& codiceTipoDoc,
                        const QString& codiceMipaaf) {
    const Lettura<QString> stampa = Leggi_MG_TIPODOC(contesto, 4, codiceTipoDoc);
    // Stopping here protects the field: writing after a failed read would replace the print name
    // with nothing.
    if (stampa.errore())
        return false;
    return Scrive_su_MG_TIPODOC(contesto, codiceTipoDoc, codiceMipaaf.trimmed() + stampa.valore);
}
