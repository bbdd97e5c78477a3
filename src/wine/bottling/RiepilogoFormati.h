#pragma once

// The close of a bottling register print: the summary per bottle format (stored balance of
// the year, the period's loads, unloads and waste, the new stock), the control print of the
// stored totals against the totals recomputed from the movements, and the writing back of a
// run's totals into XX_PRO_FORMATI. The lines go to a writer the caller gives (the page
// frame); a false from it ends the section.
//
//   const OpzioniRiepilogoFormati o{anno, tutti, perFormato, "001", campi, lunghezze, u'|'};
//   Stampa_Totali_Formati(azienda, dialoghi, totali, o, cornice.Righe_Intestazione[5], stampa);
//   { Transazione t(azienda); Aggiorna_Totali_Formati(azienda, 0, totali, o); t.conferma(); }

#include "platform/Db.h"
#include "registers/ProgressiviFormati.h"
#include "wine/bottling/TotaliFormati.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Dialoghi;
class CacheLetture;
struct RigaImbottigliamento;
struct TestataImbottigliamento;

struct OpzioniRiepilogoFormati {
    qint32 anno = 0;
    bool tuttiDepositi = false;
    bool sommaPerFormato = false; // counts only with tuttiDepositi
    QString CodDepSel;
    QString campi;     // the layout's two-digit codes
    QString lunghezze; // and widths
    QChar separatore = QChar(u'|');

    bool raggruppa() const { return tuttiDepositi && sommaPerFormato; }
};

using ScriviRigaFormati = std::function<bool(const QString&)>;

// A summary line: the format's line (totale false: formato, deposito and its cells) or the
// TOTALE GENERALE line (the grand totals in celle). deposito "" in a grouped line.
QString Prepara_Riga_Riepilogo(const OpzioniRiepilogoFormati& o, bool totale,
                               const QString& formato, const QString& deposito,
                               double saldoPrecedente, const CelleFormato& celle,
                               Dialoghi& dialoghi);

// The summary: the stored rows of the year (of the chosen depot unless every depot) whose
// format is listed, one line each or one per format when grouped, with no line when the
// balance and the period's cells are all zero; then the separator and the TOTALE GENERALE
// line. false after a failed read (returned in errore) or a false from scrivi.
bool Stampa_Totali_Formati(Db& azienda, Dialoghi& dialoghi, const TotaliFormati& totali,
                           const OpzioniRiepilogoFormati& o, const QString& separatore,
                           const ScriviRigaFormati& scrivi, DbError& errore);

// Discrepancy flags of the control print.
inline constexpr qint16 kControlloConcordeImb = 1;
inline constexpr qint16 kControlloDiscordeImb = 99;

// A control line: a format of the chosen depot, or the TOTALE GENERALE line (totale true, the
// sums in memorizzate and ricalcolate).
QString Prepara_Riga_Controllo(const OpzioniRiepilogoFormati& o, bool totale,
                               const QString& formato, const RigaFormato& memorizzate,
                               const CelleFormato& ricalcolate, Dialoghi& dialoghi);

// The control print of the chosen depot: a line for each listed format whose stored bottles
// or recomputed cells are not zero, the separator and the TOTALE GENERALE line. The flag is
// 99 when the sums differ in bottles, or in waste after rounding to two decimals, else 1;
// nullopt after a failed read (in errore) or a false from scrivi.
std::optional<qint16> Stampa_Totali_Da_Controllo(Db& azienda, Dialoghi& dialoghi,
                                                 const TotaliFormati& totali,
                                                 const OpzioniRiepilogoFormati& o,
                                                 const QString& separatore,
                                                 const ScriviRigaFormati& scrivi, DbError& errore);

// Adds a control-print row to the recomputed totals: the waste types add litres, the others
// bottles by the sign of the cause and, under "+", the litres bottled (Tot_Litri entry 1).
// Counts the article row in pMovMag. The failures met are added to fallimenti, unreported: a
// quantity that cannot be converted adds nothing and the row goes on; false when a reader
// failed, its failure the last one.
bool Elabora_X_Stampa_Controllo(CacheLetture& cache, const QStringList& tipiSfridi,
                                const TestataImbottigliamento& testa,
                                const RigaImbottigliamento& riga, TotaliFormati& totali,
                                qint32& pMovMag, std::vector<Fallimento>& fallimenti);

// Writes the run's cells back: for the chosen depot (every depot met when tuttiDepositi), each
// format whose cells are not all zero; mode 0 adds them to the stored totals, any other mode
// replaces them. A missing row is inserted. The caller holds the transaction.
DbError Aggiorna_Totali_Formati(Db& azienda, qint16 modo, const TotaliFormati& totali,
                                const OpzioniRiepilogoFormati& o);
