/*
 * Adds the caption of a free field to the system database. Scrivi_TS_CAMPILIBERI obtains the
 * connection and calls scriviDidascalia, which can also be used alone on a connection already
 * open; databaseDidascalia chooses the database text stored.
 */
#include "hostdb/ScritturaCampiLiberi.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"

QString databaseDidascalia(const QString& desDatabase, const QString& nomeDbAzienda,
                           const QString& nomeDbComune) {
    // With both names "AZI_01", a caption given for "COM_01" is stored under "AZI_01"; with
    // different names it stays "COM_01".
    return nomeDbComune == nomeDbAzienda ? nomeDbAzienda : desDatabase;
}

DbError scriviDidascalia(Db& sistema, const QString& nomeDbAzienda, const QString& nomeDbComune,
                         const DidascaliaCampo& didascalia) {
    const auto scritto = sistema.esegui(
        QStringLiteral("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, des_database, "
                       "des_label, des_help) VALUES (?, ?, ?, ?, ?)"),
        {didascalia.codTabella, didascalia.codCampo,
         databaseDidascalia(didascalia.desDatabase, nomeDbAzienda, nomeDbComune),
         didascalia.desLabel, didascalia.desHelp});
    return scritto.errore;
}

Lettura<bool> Scrivi_TS_CAMPILIBERI(StatoSuite& stato, const DidascaliaCampo& didascalia) {
    // Must live until the write is done, since sistema.db() belongs to it.
    const ConnessioneSistema sistema(stato);
    if (!sistema.aperta())
        return {Esito::kNonTrovato, false};
    if (const DbError errore = scriviDidascalia(sistema.db(), stato.parametri.Nome_Db_Azienda,
                                                stato.parametri.Nome_Db_Comune, didascalia))
        return Lettura<bool>::fallita(kRoutineScrivi_TS_CAMPILIBERI, errore, false);
    return {Esito::kTrovato, true};
}
