#include "hostdb/RigaCaricoOlive.h"

#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

namespace {

std::optional<QString> testoONullo(const QSqlRecord& riga, const char* colonna) {
    const QVariant valore = riga.value(QString::fromLatin1(colonna));
    if (ValoriHost::nullo(valore))
        return std::nullopt;
    return ValoriHost::testoItaliano(valore);
}

} // namespace

Lettura<RigaCaricoOlive> Leggi_MG_MOVMAGR(const ContestoHost& contesto, qint32 prg_movimento,
                                          qint16 prg_movimento_riga) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT ind_tiporiga, Cod_Art, des_campo_libero1, des_campo_libero2, "
                       "des_campo_libero3, des_campo_libero6, qta_campo_libero17, "
                       "val_campo_libero10, val_campo_libero11, dat_campo_libero12, "
                       "dat_campo_libero13, Qta_Merce, Prz_Merce FROM MG_MOVMAGR "
                       "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
        {prg_movimento, prg_movimento_riga});
    if (!r.ok())
        return ValoriHost::erroreLettura<RigaCaricoOlive>(
            contesto, QStringLiteral("Leggi_MG_MOVMAGR"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, {}};
    const QSqlRecord& riga = *r.valore;
    RigaCaricoOlive letta;
    if (ValoriHost::testoItaliano(riga.value(QStringLiteral("ind_tiporiga"))) == QLatin1String("A"))
        letta.codArt = ValoriHost::testoItaliano(riga.value(QStringLiteral("Cod_Art")));
    letta.libero1 = testoONullo(riga, "des_campo_libero1");
    letta.libero2 = testoONullo(riga, "des_campo_libero2");
    letta.libero3 = testoONullo(riga, "des_campo_libero3");
    letta.libero6 = testoONullo(riga, "des_campo_libero6");
    letta.qtaLibero17 = testoONullo(riga, "qta_campo_libero17");
    letta.valLibero10 = testoONullo(riga, "val_campo_libero10");
    letta.valLibero11 = testoONullo(riga, "val_campo_libero11");
    letta.datLibero12 = testoONullo(riga, "dat_campo_libero12");
    letta.datLibero13 = testoONullo(riga, "dat_campo_libero13");
    letta.qtaMerce = ValoriHost::testoItaliano(riga.value(QStringLiteral("Qta_Merce")));
    letta.przMerce = ValoriHost::testoItaliano(riga.value(QStringLiteral("Prz_Merce")));
    return {Esito::kTrovato, letta};
}

qint16 AGGIORNA_MG_MOVMAGR(const ContestoHost& contesto, qint16 tp, qint32 prg_movimento,
                           qint16 prg_movimento_riga, const QString& lb1, const QString& lb2,
                           const QString& lb3, double lb17) {
    // Empty texts are stored as empty texts, never Null.
    const auto testo = [](const QString& t) {
        return t.isNull() ? QStringLiteral("") : t;
    };
    const auto scritto =
        tp == 0 ? contesto.azienda.esegui(
                      QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero1 = ?, "
                                     "des_campo_libero2 = ?, des_campo_libero3 = ?, "
                                     "qta_campo_libero17 = ? "
                                     "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                      {testo(lb1), testo(lb2), testo(lb3), lb17, prg_movimento, prg_movimento_riga})
                : contesto.azienda.esegui(
                      QStringLiteral("UPDATE MG_MOVMAGR SET Cod_Art = ? "
                                     "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                      {testo(lb1), prg_movimento, prg_movimento_riga});
    if (!scritto.ok())
        return ValoriHost::riporta(contesto, QStringLiteral("AGGIORNA_MG_MOVMAGR"), scritto.errore);
    return scritto.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato;
}
