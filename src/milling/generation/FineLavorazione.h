#pragma once

// What the end of a milling run stores and shows, composed without touching the database: the
// milling data of each load of the run (a multi-load run shares the quantities by the olives
// of each load), the summary, the documents of the run and the key of the one to print.
//
//   auto m = Molitura::Componi_Marcature(banco, righeLette);
//   if (m.rifiuto) ... show it, focus m.rifiuto->fuoco, write nothing
//   Molitura::Completa_Marcature(m.carichi, banco.pannello, banco.stato, numeroPostato);

#include "hostdb/DatiFrangitura.h"
#include "milling/workbench/BancoMolitura.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <optional>

// One document of a run: type, movement number, document number, series.
struct VoceDocRun {
    QString tipo;
    QString movimento;
    QString numero;
    QString serie;
    bool vuota() const { return tipo.isEmpty() && movimento.isEmpty(); }
};
// Entries 0 to 5 the documents of steps 0 to 5, entry 6 the olive load itself.
using DocRun = std::array<VoceDocRun, 7>;

// The columns of a selected load row the composition needs, read before the run.
struct RigaCaricoLetta {
    double Qta_Merce = 0;
    QString des_campo_libero3;
};
using ChiaveCarico = QPair<qint32, qint16>;

// The milling data of one load and what its list line shows.
struct MarcaturaCarico {
    int indice = -1; // its line in the list
    qint32 movimento = 0;
    qint16 riga = 0;
    DatiFrangitura dati;
    double acidita = 0;
    QString olioLista;      // columns 71-77
    QString sansaLista;     // columns 79-86
    QString terzoFatturato; // deferred invoicing: the third text marked invoiced
};

struct RifiutoMarcatura {
    QString messaggio;
    QString fuoco;
};

struct Marcature {
    QList<MarcaturaCarico> carichi; // in the order they are processed: the list from the bottom
    std::optional<RifiutoMarcatura> rifiuto;
};

namespace Molitura {

inline constexpr int kLarghezzaQuantita = 10;
inline constexpr int kLarghezzaOlioInCarico = 5;

// The loads of the run and their milling data before the generation: in milling management a
// load that already held milling data (only the line in work), else every marked line from the
// last to the first with its shares; in deferred invoicing the invoiced mark. A value that does
// not fit its slot refuses the run.
Marcature Componi_Marcature(const BancoMolitura& banco,
                            const QHash<ChiaveCarico, RigaCaricoLetta>& righe);

// After the generation: the flags of what was generated (now or by an earlier run), the
// processing document under the number posted, and the third texts.
void Completa_Marcature(QList<MarcaturaCarico>& carichi, const PannelloMolitura& pannello,
                        const StatoMolitura& stato, const QString& numeroPostato);

// The texts stored on a load row: the three texts of its milling data.
TestiFrangitura testiMarcatura(const MarcaturaCarico& carico);

// "Il documento è stato regolarmente elaborato ..." or, with nothing generated, the notice that
// only the milling data was stored.
QString Testo_Riepilogo(const PannelloMolitura& pannello, qint16 variante);

// pad(type, 10), right(movement, 10), pad(number, 10), pad(series, 3).
QString Chiave_Documento_Stampa(const VoceDocRun& voce);

// The entry of the run to print: Num_Doc_Stampa - 1, or the load itself for 0; none for a
// choice that names no entry (8, 9) or an empty entry.
std::optional<VoceDocRun> Documento_Da_Stampare(const DocRun& docRun, qint16 Num_Doc_Stampa);

} // namespace Molitura
