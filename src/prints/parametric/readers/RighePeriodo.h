#pragma once

// The stock movement rows (MG_MOVMAGR with its head MG_MOVMAGT) and the order rows (OR_ORDINIR
// with its head OR_ORDINIT) of a period, as the period scans read them: one statement, each
// row's columns read by position into typed values once, with the unit factors of the row's
// article and unit (MG_ARTBASEUM) and, when the lines ask for them, the columns of the row and
// head that the line's fields show.
//
//   const auto righe = leggiRighePeriodo(db, richiesta);
//   for (const RigaPeriodo& r : righe.valore.value(codiceArticolo)) ...

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace StampeParametriche {

enum class OrigineRighe { Movimenti, Ordini };

struct RigaPeriodo {
    qint64 prg = 0;     // prg_movimento, prg_ordine
    qint64 prgRiga = 0; // prg_movimento_riga, prg_ordine_riga
    QString Cod_Art;    // "" when Null
    QString causale;    // Cod_Caumag, cod_cauord ("" when Null)
    std::optional<double> Qta_Merce;
    std::optional<double> Prz_Merce;
    std::optional<double> Val_Merce;                  // movements
    std::optional<double> val_merce_doc;              // movements
    std::optional<double> Qta_evasa;                  // orders
    std::array<std::optional<double>, 4> qtaLibere{}; // qta_campo_libero14 to 17, movements
    std::optional<QString> cod_tipoomag;              // movements
    std::optional<QString> cod_stato_doc;             // movements
    // The head; none of its columns when the row has none (of the depot, for an order).
    bool conTestata = false;
    std::optional<QString> cod_clifor_c;
    QString ind_clifor_c;  // "" when Null
    QString sig_serie_doc; // "" when Null
    QString tipoDocumento; // cod_tipodoc of a movement, cod_tipoord of an order ("" when Null)
    std::optional<QString> cod_agente;
    std::optional<QString> cod_agente_ca;
    std::optional<QString> cod_listino; // movements
    // The row's unit as Leggi_MG_ARTBASEUM gives it: "" both when the article has no such unit.
    QString moltiplicatore;
    QString divisore;
    // The columns of colonneLineaRiga and colonneLineaTestata, in that order; empty when the
    // lines read none.
    std::vector<QVariant> linea;
};

// The rows of one article, in dat_movimento (dat_doc), number and row order.
using RigheArticolo = std::vector<RigaPeriodo>;

// What to read. Of the walk's articles (articoli not empty: a condition on MG_ARTBASE a, ""
// for all, with its values), grouped under each article's Cod_Art: the rows of its code or, by
// descrizione, those of kind "C" whose description is the article's, for the articles of kind
// "C". Of one article (articoli empty): the rows of codice, or with descrizione those of kind
// tipoRiga and that description, under "".
struct RichiestaRighe {
    OrigineRighe origine = OrigineRighe::Movimenti;
    QDate inizio;
    QDate dopoFine; // the day after the last
    QString deposito;
    std::optional<QString> articoli;
    Parametri valoriArticoli;
    bool perDescrizione = false;
    QString codice;
    QString descrizione;
    QString tipoRiga;
    bool linea = false;
};

// The rows by article code (or description), or the failure under the routine the caller
// names, unreported, with no rows.
Lettura<QHash<QString, RigheArticolo>> leggiRighePeriodo(Db& db, const QString& routine,
                                                         const RichiestaRighe& r);

// The names of the columns a line reads from the current row and from its head, as the records
// of RigheCorrenti give them; the row's own in RigaPeriodo::linea.
const std::vector<QString>& colonneLineaRiga(OrigineRighe origine);
const std::vector<QString>& colonneLineaTestata(OrigineRighe origine);
// The row and its head as records of those columns.
QSqlRecord recordRiga(OrigineRighe origine, const RigaPeriodo& riga);
QSqlRecord recordTestata(OrigineRighe origine, const RigaPeriodo& riga);

} // namespace StampeParametriche
