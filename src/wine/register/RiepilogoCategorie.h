#pragma once

// The category summary of the cellar register ("R I E P I L O G O"): per wine category and
// depot the balance before the period, the loads and unloads counted by the run and the new
// stock; and the writing back of the run's quantities into the yearly totals.
//
//   if (auto f = Stampa_Totali_Categorie(cornice, cache, stato, scelte, lista, progressivi,
//                                        archivio))
//       return ferma(*f); // the run shows it
//   if (definitiva) f = Aggiorna_Totali_Categorie(0, stato, scelte, lista, progressivi, archivio);

#include "platform/Fallimento.h"
#include "wine/register/ProgressiviCategorie.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QString>

#include <optional>

class ArchivioCatVino;
class CacheLetture;
class CorniceRegistro;
class Dialoghi;
class ListaCategorieVino;

// The window's choices the summary, the write-back and the control print read.
struct SceltePerRiepilogo {
    bool Stampa_Tutti_Dep = false;  // "Stampa Unica per tutti i Depositi"
    bool SommaPerCategoria = false; // "Raggruppa i Depositi per Categoria"
    bool Solo_Riepilogo = false;    // "Stampa Solo Riepilogo"
    bool Solo_Intra = false;        // "Stampa solo Operazioni IntraStat"
    int depositoSelezionato = 0;    // the selected position of Deposito_Sel
};

// The depot positions a summary, write-back or control print covers: every listed one and
// every unlisted one met, when Stampa_Tutti_Dep; else the selected one.
std::vector<int> posizioniDepositiStampa(const ProgressiviCategorie& progressivi,
                                         const SceltePerRiepilogo& scelte);

// The description of a category: Des_Cat of XX_TAB_CATVINO, else the description of the
// article with that code, else "". errore is set after a failure (not reported).
struct DescrizioneCategoria {
    DbError errore;
    QString testo;
};
DescrizioneCategoria descrizioneCategoria(CacheLetture& cache, const QString& codice);

// What one summary line shows.
struct ValoriRiepilogo {
    QString categoria;   // empty on the total line
    QString descrizione; // "TOTALE GENERALE" on the total line
    QString deposito;    // 3 characters, or "" in the grouped summary and on the total line
    double saldoPrecedente = 0;
    double carichi = 0;
    double scarichi = 0;
};

// One line of the summary layout (codes 0 to 6; any other a blank column of its width),
// every column followed by the separator. totale 1: the total line (deposito four blanks).
// soloIntra blanks the previous balance and the new stock.
QString Prepara_Riga_Riepilogo(qint16 totale, const ValoriRiepilogo& valori, const QString& campi,
                               const QString& lunghezze, QChar separatore, bool soloIntra,
                               Dialoghi& dialoghi);

// Prints the summary as a section of its own (heading kind 1): a line per category and depot
// (per category in the grouped summary) with something to show, the rule and the
// "TOTALE GENERALE" line. The previous balance is the stored one (plus the previous year's
// while the stock year is "N", plus the correction of a summary-only print). The first failure
// stops it and is given back under the routine's name, not shown.
std::optional<Fallimento> Stampa_Totali_Categorie(CorniceRegistro& cornice, CacheLetture& cache,
                                                  const StatoRegistroCantina& stato,
                                                  const SceltePerRiepilogo& scelte,
                                                  const ListaCategorieVino& lista,
                                                  const ProgressiviCategorie& progressivi,
                                                  ArchivioCatVino& archivio);

// Collects in the archive the writing back of the run's quantities under the register year:
// mode 0 adds the cells with something counted, mode 1 replaces every cell of the selection
// (no row of zeros is created). The first failure stops it and is given back, not shown.
std::optional<Fallimento> Aggiorna_Totali_Categorie(qint16 modo, const StatoRegistroCantina& stato,
                                                    const SceltePerRiepilogo& scelte,
                                                    const ListaCategorieVino& lista,
                                                    const ProgressiviCategorie& progressivi,
                                                    ArchivioCatVino& archivio);
