#pragma once

// The print window's own readers of single host values for the parametric line: contracts,
// stock rows, the standard cost of a variant and a row's quantity in the article's unit.
// A database error gives Esito::kErroreDb with the failure, which the run reports.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "prints/parametric/state/StatoStampeParametriche.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <optional>

namespace StampeParametriche {

struct ContestoStampa;

// The contract of a party: the lowest cod_contratto of its PZ_CONTRATTI rows; Esito 1 and ""
// when it has none.
Lettura<QString> Leggi_PZ_CONTRATTO(const ContestoHost& host, const QString& indClifor,
                                    const QString& codClifor);

// The value of a quantity at the contract's price and four discounts in cascade, rounded to two
// decimals; 0 when the price is not above 0. A Null discount counts as 0. Of several price
// rows the lowest price (then the lowest discounts) is used. Esito 1 and senzaPrezzo when the
// contract has no price for the article.
Lettura<Decimale> Leggi_PZ_PREZZI_CONTRATTI(const ContestoHost& host, const QString& contratto,
                                            const QString& articolo, const QString& quantita,
                                            Decimale senzaPrezzo = {});
// The same on the price row already read (nullopt: none): Prz_Merce and prc_sconto1 to 4. A
// quantity that is no number gives the failure of Leggi_PZ_PREZZI_CONTRATTI, with senzaPrezzo.
struct PrezzoContratto {
    QVariant Prz_Merce;
    std::array<QVariant, 4> sconti;
};
Lettura<Decimale> valorePZ_PREZZI_CONTRATTI(const std::optional<PrezzoContratto>& riga,
                                            const QString& quantita, Decimale senzaPrezzo = {});

// The article's stock row of Anno_Sel and the print's depot, first by prg_conart (during a
// walk, of the rows the walk read: ContestoStampa::saldi). Selector 1: the last purchase cost
// ("0" when Null or no row), then, when that is 0 and Lis_Ult_Costo is set, the price of that
// list with its result. Selector 2: the last sale date "dd/mm/yyyy" ("" when Null or no row).
// Esito 1: no stock row (or, selector 1, no list price). A stock row that cannot be read gives
// its failure with "0" (selector 1) or "", and no list price is read.
Lettura<QString> Leggi_MG_CONART(ContestoStampa& c, qint16 selettore, const QString& articolo);

// Writes the value (a comma-decimal text) as standard cost (selector 1) of the variant.
// Esito 1 and nothing written when the variant is missing; a value that is no number writes
// nothing either. After an error kErroreDb with the failure under kRoutineAggiornaArticoli,
// unreported.
inline const QString kRoutineAggiornaArticoli = QStringLiteral("Aggiorna_MG_ARTICOLI");
Lettura<bool> Aggiorna_MG_ARTICOLI(const ContestoHost& host, const QString& articolo,
                                   qint16 variante, qint16 selettore, const QString& valore);

// The current row's quantity (selector 0) or fulfilled quantity (1) in the article's unit:
// quantity x mlt_unimis_div / mlt_unimis, unrounded; quantita for another selector. No current
// row, a missing unit row, a factor that is not a number or is 0, or a Null quantity give the
// failure of Calcola_QTA_S with quantita; a unit row that cannot be read gives its own failure
// with quantita. Nothing is reported.
inline const QString kRoutineCalcolaQta = QStringLiteral("Calcola_QTA_S");
Lettura<Decimale> Calcola_QTA_S(ContestoStampa& c, qint16 selettore, Decimale quantita);
// The same on values already read: the row's quantity (nullopt when Null) and its unit's
// factors as Leggi_MG_ARTBASEUM gives them. Sets quantita when it can be computed, else gives
// the failure of Calcola_QTA_S and leaves quantita as it is.
std::optional<Fallimento> quantitaNellUnita(const std::optional<double>& qta,
                                            const QString& moltiplicatore, const QString& divisore,
                                            Decimale& quantita);

} // namespace StampeParametriche
