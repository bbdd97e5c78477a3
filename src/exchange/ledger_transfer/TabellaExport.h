#pragma once

// The export link table XX_TAB_EXPORT: for each kind of host table and host code, the code
// of the same record in the outside accounting program and the host description.
//
//   QString cod, des;
//   if (Leggi_XX_TAB_EXPORT(host, QStringLiteral("I"), QStringLiteral("20"), cod, des).valore == 1)
//   auto collegati = collegamentiExport(host.azienda, QStringLiteral("P"));   // one query
//   ListaExport lista = Leggi_TABELLE_su_Q_Export(host, u'C');   // listing and sync

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace TabExport {
inline constexpr int kLarghezzaCodice = 10;
// The kinds in the order of the window's options: accounts, customers, suppliers, ledger
// causals, VAT codes.
inline const QString kTipi = QStringLiteral("PCFAI");
// The kind's name in the messages and the printed list ("Clienti").
QString nomeTabella(QChar tipo);
// The key of a host code: its first 10 characters.
QString chiave(const QString& codiceHost);
// The key of a host code in the map of collegamentiExport: chiave() in capitals.
QString chiaveMappa(const QString& codiceHost);
} // namespace TabExport

// Leggi_XX_TAB_EXPORT: valore 1 when the row exists (valCod and valDes then take its trimmed
// destination code and description), 0 when it does not (both left as passed). A database
// error comes back under its name with valore 1 and the values read so far.
Lettura<qint16> Leggi_XX_TAB_EXPORT(const ContestoHost& contesto, const QString& tipo,
                                    const QString& keyRec, QString& valCod, QString& valDes);

// Scrive_su_XX_TAB_EXPORT: uA 0 inserts the row, any other value rewrites the destination code
// and description of the row of the key. The destination code is stored trimmed, the
// description trimmed and cut to 60 characters. The failure unreported, for the caller to report
// under kRoutineScriveTabExport (an update of a missing row is one).
inline const QString kRoutineScriveTabExport = QStringLiteral("Scrive_su_XX_TAB_EXPORT");
DbError Scrive_su_XX_TAB_EXPORT(const ContestoHost& contesto, qint16 uA, const QString& tipo,
                                const QString& codSuQ, const QString& codSuD,
                                const QString& desSuQ);

// A link row as a run reads it: destination code and description, trimmed.
struct CollegamentoExport {
    QString codD;
    QString desQ;
};

// Every link row of a kind, by host code in capitals (TabExport::chiaveMappa): read once per
// run. The table compares host codes without regard to case, and so does the map. The failure
// under kRoutineCollegamentiExport, unreported.
inline const QString kRoutineCollegamentiExport = QStringLiteral("Verifica_Rec_Su_TAB_EXPORT");
Lettura<QHash<QString, CollegamentoExport>> collegamentiExport(Db& azienda, const QString& tipo);

// One data row of the link-table window's list.
struct RigaListaExport {
    QString codice;      // the host code (its first 10 characters)
    QString codD;        // the destination code, trimmed
    QString descrizione; // the host description

    // "|" code (10) "|" destination (10) "|" description.
    QString testo() const;
};

// The rows listed (Esito 0), none (1), or the failure, already rolled back, for the caller to
// report: the rows still listed when only the link rows' writes failed.
using ListaExport = Lettura<QList<RigaListaExport>>;

// Leggi_TABELLE_su_Q: the host rows of a kind in code order (obsolete ones left out; customers
// and suppliers only with an active CO_CLIFOR row of the kind) beside their link rows, read
// with one query. In one transaction the missing link rows are inserted (destination code: the
// host code for customers and suppliers, empty otherwise) and the rows whose stored
// destination code or description differ from the trimmed code and the current description are
// rewritten.
ListaExport Leggi_TABELLE_su_Q_Export(const ContestoHost& contesto, QChar tipo);
