/*
 * Looks up a goods group or subgroup on the company connection. Both public readers supply only
 * their statement, key and routine name; the shared helper runs the query and turns the answer
 * into failure, miss or found.
 */
#include "hostdb/GruppiMerceologici.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

Lettura<QString> leggiDescrizioneGruppo(const ContestoHost& contesto, const QString& routine,
                                        const QString& sql, const Parametri& chiave,
                                        qint16 selettore) {
    const auto riga = contesto.azienda.primaRiga(sql, chiave);
    if (!riga.ok())
        return Lettura<QString>::fallita(routine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    // The description is taken by position, so it must stay the first column of both statements.
    // Any other selector is a pure existence test and leaves the value empty even though the
    // description was read.
    if (selettore == kConDescrizione)
        return {Esito::kTrovato, taglia(testoItaliano(riga.valore->value(0)))};
    return {Esito::kTrovato, {}};
}

} // namespace

Lettura<QString> Leggi_MG_GRUMERC(const ContestoHost& contesto, const QString& gruppo,
                                  qint16 selettore) {
    return leggiDescrizioneGruppo(
        contesto, QStringLiteral("Leggi_MG_GRUMERC"),
        QStringLiteral("SELECT des_grumerc FROM MG_GRUMERC WHERE cod_grumerc = ?"), {gruppo},
        selettore);
}

Lettura<QString> Leggi_MG_SGRUMERC(const ContestoHost& contesto, const QString& gruppo,
                                   const QString& sottogruppo, qint16 selettore) {
    return leggiDescrizioneGruppo(
        contesto, QStringLiteral("Leggi_MG_SGRUMERC"),
        QStringLiteral("SELECT des_sgrumerc FROM MG_SGRUMERC WHERE cod_grumerc = ? AND "
                       "cod_sgrumerc = ?"),
        {gruppo, sottogruppo}, selettore);
}
