#include "hostdb/ScritturaCampiLiberi.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"

namespace {

const QString kRoutineScrivi_TS_CAMPILIBERI = QStringLiteral("Scrivi_TS_CAMPILIBERI");

} // namespace

QString databaseDidascalia(const QString& desDatabase, const QString& nomeDbAzienda,
                           const QString& nomeDbComune) {
    return nomeDbComune == nomeDbAzienda ? nomeDbAzienda : desDatabase;
}

qint16 scriviDidascalia(Db& sistema, Dialoghi& dialoghi, const QString& nomeDbAzienda,
                        const QString& nomeDbComune, const DidascaliaCampo& didascalia) {
    const auto scritto = sistema.esegui(
        QStringLiteral("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, des_database, "
                       "des_label, des_help) VALUES (?, ?, ?, ?, ?)"),
        {didascalia.codTabella, didascalia.codCampo,
         databaseDidascalia(didascalia.desDatabase, nomeDbAzienda, nomeDbComune),
         didascalia.desLabel, didascalia.desHelp});
    if (!scritto.ok())
        return ValoriHost::riporta(sistema, dialoghi, kRoutineScrivi_TS_CAMPILIBERI,
                                   scritto.errore);
    return Esito::kTrovato;
}

qint16 Scrivi_TS_CAMPILIBERI(StatoSuite& stato, const DidascaliaCampo& didascalia) {
    const ConnessioneSistema sistema(stato);
    if (!sistema.aperta())
        return Esito::kErroreDb; // the opener has shown why
    return scriviDidascalia(sistema.db(), stato.dialoghi, stato.parametri.Nome_Db_Azienda,
                            stato.parametri.Nome_Db_Comune, didascalia);
}
