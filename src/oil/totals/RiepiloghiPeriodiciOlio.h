#pragma once

// The two half-year summaries of the oil register window: the movement summary (bought, sold
// and in stock per origin, bulk and packaged) and the per-party summary (kilograms of
// extra-virgin and virgin oil per supplier or customer and origin). Each has its row
// accumulation on the run's totals, its print and its line builder. The grand total and the
// combined depot column are the totals' own cells, so any number of origins and depots fits.
// Master data come from the run's origin table and cache.
//
//   scan: Elabora_X_Riep_Periodico_Mov(stato, servizi, riga, St, Tp_Do) per accepted row
//   then: Stampa_Riepilogo_Periodico_Mov(stato, servizi, stampa)

#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"

#include "platform/Fallimento.h"

#include <QString>

#include <vector>

namespace Olio {

class StampaRegistroOlio;

// Oil categories (Ex_Ori) the per-party summary counts.
inline constexpr qint16 kCategoriaVergine = 1;
inline constexpr qint16 kCategoriaExtraVergine = 2;
inline constexpr qint16 kCategoriaDopIgp = 5;

// The name of an oil category in the movement summary; "" for a value without one.
QString nomeCategoriaOlio(const QString& exOri);

// Movement summary: counts the row and adds it to the stock of its kind (a cause that is not
// "+" lowers it) and, when its document type has a party kind, to bought ("+") or sold ("-").
void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                  const MovimentoOlio& riga, qint16 St, const QString& Tp_Do);
// The line of an origin (totale false) or the grand total at a depot column.
QString Prepara_Riga_Riep_Periodico_Mov(const StatoRegistroOlio& stato, Dialoghi& dialoghi,
                                        bool totale, int colonna, int origine);
// Heading, one line per origin and depot with values, the rule and the grand total.
void Stampa_Riepilogo_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    StampaRegistroOlio& stampa);

// Per-party summary: the row's kilograms, negative for an unload, to extra-virgin (categories
// 2 and 5) or virgin (category 1); other categories add nothing.
void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      const MovimentoOlio& riga, qint16 Ex);
// The two lines of an entry: the party's data with the quantities, then its address; the
// reads that failed, in order, for the caller to show (the lines are built all the same).
struct RigheCliForOlio {
    QString Riga;
    QString Riga2;
    std::vector<Fallimento> fallimenti;
};
RigheCliForOlio Prepara_Riga_Riep_Periodico_Cli_For(const StatoRegistroOlio& stato,
                                                    ServiziRegistroOlio& servizi, int colonna,
                                                    int origine, const QString& Cod_Ana,
                                                    const QString& Ind_CF);
// The entries of one party, each followed by the rule.
void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                        StampaRegistroOlio& stampa, const QString& Cod_Ana,
                                        const QString& Ind_CF);

} // namespace Olio
