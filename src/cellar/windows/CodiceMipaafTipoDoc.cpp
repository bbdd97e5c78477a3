/*
 * Rewrites the free field of a document type as operation code plus print name, reading the name
 * first because the update replaces the whole field.
 */
#include "cellar/windows/CodiceMipaafTipoDoc.h"

#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

DbError Scrive_su_MG_TIPODOC(Db& azienda, const QString& codiceTipoDoc, const QString& testo) {
    return azienda
        .esegui(QStringLiteral("UPDATE MG_TIPODOC SET des_campo_libero2 = ? WHERE cod_tipodoc = ?"),
                {testo, codiceTipoDoc})
        .errore;
}

std::optional<Fallimento> scriviCodiceMipaaf(const ContestoHost& contesto,
                                             const QString& codiceTipoDoc,
                                             const QString& codiceMipaaf) {
    // A failed read stops here: going on would write the code without the print name and lose the
    // link to the print.
    const Lettura<QString> stampa = Leggi_MG_TIPODOC(contesto, 4, codiceTipoDoc);
    if (stampa.errore())
        return stampa.fallimento;
    std::optional<Fallimento> fallimento;
    Fallimento::primo(fallimento, kRoutineScriveTipoDoc,
                      Scrive_su_MG_TIPODOC(contesto.azienda, codiceTipoDoc,
                                           codiceMipaaf.trimmed() + stampa.valore));
    return fallimento;
}
