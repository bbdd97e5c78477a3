#pragma once

// The stock control print of the cellar register ("STAMPA DI VERIFICA"): the yearly totals
// stored by the final prints against the same totals recomputed from the movements up to the
// last final print, one line per category, a "TOTALE GENERALE" line and whether they differ.
//
//   // scan, for every row the row filter lets through:
//   Elabora_X_Stampa_Controllo(cache, riga, stato.TipiDoc_Esclusi[5], progressivi, PMovMag);
//   // after the scan:
//   const Lettura<qint16> flag = Stampa_Totali_Da_Controllo(cornice, cache, stato, scelte,
//                                                           lista, progressivi, archivio);
//   if (flag.errore()) ...the run shows flag.fallimento...
//   if (flag.valore == kControlloDiscorde && !logScritto) ...ask, Aggiorna_Totali_Categorie(1,...)

#include "hostdb/Esito.h"
#include "hostdb/MovimentiDocumenti.h"
#include "platform/Fallimento.h"
#include "registers/CorniceRegistro.h"
#include "wine/register/RiepilogoCategorie.h"

#include <QString>

#include <optional>

// Results of Stampa_Totali_Da_Controllo.
inline constexpr qint16 kControlloConcorde = 1;
inline constexpr qint16 kControlloDiscorde = 99;

// What the scan knows of a movement row that the row filter let through.
struct RigaControllo {
    QString ind_tiporiga;    // "A" an article row
    QString cod_dep_mov;     // of the row
    QString cod_tipodoc;     // of the movement head
    QString Cod_Caumag;      // of the row
    RigaMovimento movimento; // for the quantity in litres
    int Ind_Cat = 0;         // the row's category position, set by the row filter
};

// Adds an article row to the recomputed totals of its depot and category: loads ("+"; those
// of the opening-balance type tipoDocSaldoIniziale apart) or unloads ("-"), and counts it in
// PMovMag. Other rows and signs add nothing. A failure is given back, unreported.
std::optional<Fallimento> Elabora_X_Stampa_Controllo(CacheLetture& cache, const RigaControllo& riga,
                                                     const QString& tipoDocSaldoIniziale,
                                                     ProgressiviCategorie& progressivi,
                                                     qint32& PMovMag);

// What one control line shows: stored totals and recomputed ones.
struct ValoriControllo {
    QString categoria;   // empty on the total line
    QString descrizione; // "TOTALE GENERALE" on the total line
    QString deposito;
    double caricoStampato = 0;
    double scaricoStampato = 0;
    double caricoMovimenti = 0; // loads + opening-balance loads
    double scaricoMovimenti = 0;
};

// One line of the control layout (codes 0 to 7; any other a blank column of its width), every
// column followed by the separator. flag 1 builds the total line, and becomes 99 when its
// difference (code 7) rounded to two decimals is not zero.
QString Prepara_Riga_Controllo(qint16& flag, const ValoriControllo& valori, const QString& campi,
                               const QString& lunghezze, QChar separatore, Dialoghi& dialoghi);

// The column texts of the control print by code (heading kind 3 of the page frame); a code
// outside 0 to 7 has none, so its column shows blank texts.
TabellaColonne Intestazione_X_Stampa_Controllo();

// Prints the control lines of the selected depot as a section of its own (heading kind 3):
// the categories with something stored or counted (all with Par_Stampa_Cat_a_0), the rule and
// the total line. kControlloConcorde or kControlloDiscorde; the first failure stops it and is
// given back, not shown.
Lettura<qint16> Stampa_Totali_Da_Controllo(CorniceRegistro& cornice, CacheLetture& cache,
                                           const StatoRegistroCantina& stato,
                                           const SceltePerRiepilogo& scelte,
                                           const ListaCategorieVino& lista,
                                           const ProgressiviCategorie& progressivi,
                                           ArchivioCatVino& archivio);

// The notice before a control print: what it compares, for the period and the depot entry.
QString testoConfrontoControllo(const QString& TData, const QString& TDataF,
                                const QString& voceDeposito);
// After the control print: asks whether the stored totals are to be replaced by the
// recomputed ones, only when they differ (kControlloDiscorde) and the run log received no
// line. true for Yes.
bool chiediAggiornamentoProgressivi(qint16 flag, bool logScritto, Dialoghi& dialoghi);
