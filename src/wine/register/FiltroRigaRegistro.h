#pragma once

// The row filter of the cellar register and the two classifiers of wine articles by goods
// group and subgroup. The filter writes nothing: it hands back its log lines and the writes
// the run collects (the zero totals row of a new category, depot and year; fifteen "0" for
// a Null flags field), and the row's category for the row builder.
//
//   const EsitoFiltroRiga f = Filtra_Righe_Movimenti(cache, stato, categorie, passata, testa,
//                                                    riga, riferimento, codiceOperazione,
//                                                    artSegnalati);
//   if (f.errore()) return f.fallimento;   // the run reports it
//   log.scrivi(f.righeLog);
//   if (f.rigaTotali) raccolta.creaSeManca(*f.rigaTotali);
//   if (f.Stato_Stampato) raccolta.statoStampato(riga, *f.Stato_Stampato);
//   if (f.salta) continue;

#include "hostdb/CacheLetture.h"
#include "hostdb/Esito.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/PassataRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct EsitoFiltroRiga {
    qint16 esito = Esito::kTrovato; // kErroreDb: a read failed; the run ends
    Fallimento fallimento;          // when errore(), unreported
    bool salta = false;
    // The category, depot or opening-stock warning, when one was written.
    QString messaggio;
    // The run log's lines, in order; Log_Scritto when one of them is not the format warning
    // (which the run announces through Art_Segnalati).
    QStringList righeLog;
    bool Log_Scritto = false;
    // The row's category (article rows that got past the category step).
    int Ind_Cat = 0;
    bool Art_Senza_Cat = false;
    QString codiceCategoria;
    // The XX_PRO_CATVINO row to create with zero loads and unloads when it is missing; set
    // once the totals step is reached, also when the row is then skipped for its quantity.
    std::optional<ChiaveTotaleCategoria> rigaTotali;
    // The row's flags field when it was Null: fifteen "0", to be stored with the row.
    std::optional<QString> Stato_Stampato;
    // The printed flag of this register read at PosInd (a non-digit reads 0).
    int flagStampato = 0;
    // Summary-only print: the correction of the previous balance for a row printed in final.
    std::optional<ApportoCategoria> rettifica;

    bool errore() const { return esito == Esito::kErroreDb; }
};

// Decides whether a movement row goes on to the register (or to the control totals).
// riferimentoDoc is the head filter's document reference ("N.<15> del <03/04/2024>"),
// codiceOperazione the head type's operation code. Art_Segnalati holds, for the whole run, the
// trimmed codes of the articles already reported for a missing format.
EsitoFiltroRiga Filtra_Righe_Movimenti(
    CacheLetture& cache, const StatoRegistroCantina& stato, const ListaCategorieVino& categorie,
    const PassataRegistro& passata, const TestataRegistro& testa, const RigaMovimentoRegistro& riga,
    const QString& riferimentoDoc, const QString& codiceOperazione, QSet<QString>& Art_Segnalati);

// esito 0 (valore true) when the article's goods group equals Gruppi_Merc(0); 1 when it
// differs, the article is missing or its group is Null; kErroreDb with the failed read's
// failure.
Lettura<bool> Controlla_Appartenenza_Gruppo_Vino(CacheLetture& cache,
                                                 const std::array<QString, 6>& Gruppi_Merc,
                                                 const QString& codiceArticolo);

// The packaging type of a wine article by its goods subgroup: "1" bulk (Gruppi_Merc(1)),
// "2" packaged or labelled (2), "3" bottled without label (3), first match winning; "0" with
// esito 1 when none matches. A missing article or a Null subgroup compares as "".
// kErroreDb with the failed read's failure.
Lettura<QString> Leggi_Tipo_Confezione_Articolo(CacheLetture& cache,
                                                const std::array<QString, 6>& Gruppi_Merc,
                                                const QString& codiceArticolo);
