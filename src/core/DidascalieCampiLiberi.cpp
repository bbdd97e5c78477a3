/*
 * Finds the TS_CAMPILIBERI row of a table, field and database key and returns its caption or help
 * text; a caller builds the key with one of the two prefix functions, and the read passes it
 * through chiaveDatabase just before the query.
 */
#include "core/DidascalieCampiLiberi.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"

namespace DidascalieCampiLiberi {

QString chiaveAzienda(const StatoSuite& stato) {
    return QStringLiteral("AZI_") + stato.parametri.Azienda_Sel;
}

QString chiaveComune(const StatoSuite& stato) {
    return QStringLiteral("COM_") + stato.parametri.Azienda_Sel;
}

QString chiaveDatabase(const StatoSuite& stato, const QString& chiave) {
    const ParametriGenerali& p = stato.parametri;
    // With both names "DITTA", the keys "AZI_01" and "COM_01" both become "DITTA" and reach the
    // same row.
    return p.Nome_Db_Comune == p.Nome_Db_Azienda ? p.Nome_Db_Azienda : chiave;
}

} // namespace DidascalieCampiLiberi

DidascalieCampiLiberi::Lettura Leggi_TS_CAMPILIBERI(StatoSuite& stato, const QString& tabella,
                                                    qint16 tipo, const QString& campo,
                                                    const QString& chiaveDatabase) {
    using namespace DidascalieCampiLiberi;
    const ConnessioneSistema sistema(stato);
    if (!sistema.aperta())
        return {kErrore, {}};
    const auto riga = sistema.db().primaRiga(
        QStringLiteral("SELECT des_label, des_help FROM TS_CAMPILIBERI "
                       "WHERE cod_tabella = ? AND cod_campo = ? AND des_database = ?"),
        {tabella, campo, DidascalieCampiLiberi::chiaveDatabase(stato, chiaveDatabase)});
    if (!riga.ok())
        return {kErrore, {}, Fallimento{QStringLiteral("Leggi_TS_CAMPILIBERI"), riga.errore}};
    // The query ran but matched no row, an outcome kept apart from kErrore.
    if (!riga.valore)
        return {kMancante, {}};
    if (tipo == kDidascalia)
        return {kTrovata, Db::testo(riga.valore->value(0))};
    if (tipo == kAiuto)
        return {kTrovata, Db::testo(riga.valore->value(1))};
    // Another tipo still tells that the row exists, with no text.
    return {kTrovata, {}};
}
