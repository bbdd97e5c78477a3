/*
 * Writes rows of the link table XX_TAB_IMPORT on the company connection, by insert or by update of
 * an existing key. Both paths cut the key with the same helper, so a row inserted from a long host
 * code is found again by the update. Errors go back to the caller and nothing is reported here.
 */
#include "hostdocs/TabellaImport.h"

#include "hostdb/ValoriHost.h"

namespace {

const QString kInserimentoTabImport =
    QStringLiteral("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, "
                   "Des_Tab_Q) VALUES ");
const QString kValori = QStringLiteral("(?, ?, ?, ?, ?)");
// Rows of one insert: five parameters each, well within what both engines bind.
constexpr qsizetype kRighePerIstruzione = 25;

// The order must follow the column list of kInserimentoTabImport, since the placeholders are bound
// by position. codD is cut but not trimmed: its blanks can hold positions, as in the two halves of
// 5 of the oil mode.
void aggiungiValori(Parametri& parametri, const RigaTabImport& riga) {
    parametri << riga.tipoImp << riga.tipo << TabImport::chiave(riga.codQ)
              << riga.codD.left(TabImport::kLarghezzaCodice) << TabImport::descrizione(riga.desQ);
}

} // namespace

namespace TabImport {

QString chiave(const QString& codiceHost) {
    return codiceHost.left(kLarghezzaCodice);
}

QString descrizione(const QString& testo) {
    return testo.trimmed().left(kLarghezzaDescrizione);
}

} // namespace TabImport

DbError Scrive_su_XX_TAB_IMPORT(const ContestoHost& contesto, qint16 modo,
                                const RigaTabImport& riga) {
    if (modo == 0)
        return inserisciRigheTabImport(contesto, {riga});
    const auto scritte = contesto.azienda.esegui(
        QStringLiteral("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = ?, Des_Tab_Q = ? WHERE "
                       "Tipo_Imp_Q = ? AND Tipo_Tab = ? AND Cod_Tab_Q = ?"),
        {riga.codD.left(TabImport::kLarghezzaCodice), TabImport::descrizione(riga.desQ),
         riga.tipoImp, riga.tipo, TabImport::chiave(riga.codQ)});
    return scritte.errore;
}

DbError inserisciRigheTabImport(const ContestoHost& contesto, const QList<RigaTabImport>& righe) {
    // 60 rows go out as 25, 25 and 10; an empty list runs no statement and gives no error.
    for (qsizetype inizio = 0; inizio < righe.size(); inizio += kRighePerIstruzione) {
        const qsizetype n = qMin(kRighePerIstruzione, righe.size() - inizio);
        QStringList valori;
        Parametri parametri;
        for (qsizetype i = inizio; i < inizio + n; ++i) {
            valori << kValori;
            aggiungiValori(parametri, righe[i]);
        }
        const auto scritte = contesto.azienda.esegui(
            kInserimentoTabImport + valori.join(QStringLiteral(", ")), parametri);
        // The batches already sent are not undone here; that is up to a transaction of the caller.
        if (!scritte.ok())
            return scritte.errore;
    }
    return DbError::nessuno();
}
