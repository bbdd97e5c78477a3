#pragma once

// The orders export without its window: the search of a depot's orders in a period, the list
// lines with their marks, and the run that writes the marked orders as T01 and R01 records
// into the head and row files and marks each exported row and head "I4". The run holds its
// folder from its start to its end (ConsegnaFile): what a killed export left there is put right
// and told first, and the run stops; the files are written under temporary names and take
// their final names at the end. An order is claimed before its records are written and its
// marks committed after them: one exported meanwhile by another workstation is left out, one
// whose rows refuse its mark is told and left out, and a failed write or any other failed mark
// stops the run with the order's records cut from the files.
//
//   ParametriExportOrdini p; p.campi = the parameter boxes;
//   auto trovati = Leggi_MOV_ORDINI(contesto, p, ricerca);   // lines, all marked
//   EsitoExportOrdini esito = esportaOrdini(contesto, p, linee, titolo);

#include "exchange/orders_export/RecordOrdini.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class DiscoRecord;

// The parameter boxes 1 to 10 of record "018" as they stand (index n for campo_n).
struct ParametriExportOrdini {
    std::array<QString, 16> campi{};
    QString campo(int n) const { return campi[std::size_t(n)].trimmed(); }
};

// The search of the window: period yyyymmdd, the chosen depot, the tick of the exported ones.
struct RicercaOrdini {
    QString inizio;
    QString fine;
    QString deposito;
    bool ancheEsportati = false;
};

// One line of the order list: the mark, the text shown (77 characters, the mark first) and the
// order it stands for.
struct LineaOrdine {
    bool marcata = true;
    QString testo;
    qint32 idOrdine = 0;
    QString data;           // "dd/mm/yyyy", as shown
    QString numero;         // as shown, trimmed
    QString serie;          // as shown, trimmed
    bool esportato = false; // "I4" when listed
};

inline const QString kIntestazioneListaOrdini =
    QStringLiteral("X|Data Doc. |Numero |Alf|Cau|Cliente") + QString(35, u' ') +
    QStringLiteral("Id");

// Whether the order head stays in the list (the first failing check leaves it out).
bool Filtra_Testate_Documenti(const TestataOrdine& testata, const QString& tipoOrdine,
                              const QString& deposito, bool ancheEsportati);
// "Esame Documento n. 154/A del 15/03/2011".
QString Prepara_Riga_Pannello(const TestataOrdine& testata);
QString Prepara_Riga_Pannello(const QSqlRecord& testata);
// The line of the order (marked) with the customer's name.
LineaOrdine lineaOrdine(const TestataOrdine& testata, const QString& nomeCliente);
// The mark of a line written into its text.
void marcaLinea(LineaOrdine& linea, bool marcata);

// A warehouse (ind_tipodep 0) the orders can be searched on.
// The orders of the period that the filter keeps, in the order of the search type; the panel
// is told each order examined. kErroreDb with the failure.
Lettura<QList<LineaOrdine>>
Leggi_MOV_ORDINI(const ContestoHost& contesto, const ParametriExportOrdini& parametri,
                 const RicercaOrdini& ricerca,
                 const std::function<void(const QString&)>& pannello = {});

// The names of the head and row files after the last marked order; nullopt with the message
// to show when a name part cannot name a file or the prefixes are equal.
struct NomiFileOrdini {
    QString testate;
    QString righe;
};
struct NomiOFallimento {
    std::optional<NomiFileOrdini> nomi;
    QString messaggio;
};
NomiOFallimento nomiFileOrdini(const ParametriExportOrdini& parametri, const QString& data,
                               const QString& numero, const QString& serie);

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneOrdini = QStringLiteral("EXPORT_ORDINI");
inline const QString kVociExportOrdini = QStringLiteral("ordini");

// What the run did: the export ended (the message shown) or stopped.
struct EsitoExportOrdini {
    bool eseguito = false; // the closing message shown and the list to be emptied
    int ordiniEsportati = 0;
    qint64 giaEsportati = 0; // exported meanwhile by another workstation
    QString fileTestate;
    QString fileRighe;
};

// The export of the marked lines. Its messages go through contesto.dialoghi titled titolo;
// the empty extension box becomes ".dat" in parametri. disco: the file-system steps of the
// files (a test makes one fail), null for the disk itself.
EsitoExportOrdini esportaOrdini(const ContestoHost& contesto, ParametriExportOrdini& parametri,
                                const QList<LineaOrdine>& linee, const QString& titolo,
                                DiscoRecord* disco = nullptr);
