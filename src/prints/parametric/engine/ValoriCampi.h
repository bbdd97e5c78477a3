#pragma once

// The value of each field code 01 to 98 of a parametric line: its text, alignment kind and
// decimals, from the rows the scan left current, the article's values and the run's settings.

#include "platform/DbError.h"
#include "platform/Fallimento.h"
#include "prints/parametric/state/StatoStampeParametriche.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace StampeParametriche {

struct ContestoStampa;

// Kinds of the column formatting: 0 text on the left, 1 text on the right, 2 number.
struct ValoreCampo {
    QString testo;
    qint16 tipo = 0;
    qint16 decimali = 0;
};

// The arguments of the line builder that the fields read.
struct ArgomentiRiga {
    qint16& Segnalato;
    qint16 Ok_Ord = 0;
    QString Anno;
};

enum class EsitoCampo {
    Valore,       // the text is set
    SenzaColonna, // the code has no column of its own (35, 36, unknown codes)
    RigaAssente,  // a row the field reads was not given: the field shows "0"
    Errore,       // a failure the builder reports with the field's code
    Scartata,     // the obsolescence test dropped the line
    Obsoleto,     // the obsolescence test chose the article: segnaObsoleto goes on
};

struct RisultatoCampo {
    EsitoCampo esito = EsitoCampo::Valore;
    DbError errore;
    // Code 42: the cost of goods sold, for the margin columns after it.
    Decimale importo;
    // The failures of the reads the value came from, in order, unreported: the builder shows
    // them before it goes on (before the field's error too).
    std::vector<Fallimento> fallimenti;
};

// The number reading of a field text, on the rule of the regional settings ("," decimal mark,
// "." thousands marks skipped); nullopt for an empty or non-numeric text, which the builder
// counts as "0".
std::optional<Decimale> numeroCampo(const QString& testo);

// Computes one field of codes 01-98 for the current rows (00 and 99 are the builder's).
RisultatoCampo valoreCampo(ContestoStampa& c, int codice, ArgomentiRiga& argomenti,
                           ValoreCampo& valore);

// Operation 8 on the article its obsolescence test chose (EsitoCampo::Obsoleto): in a
// chosen-article print it asks first (No drops the line, Cancel drops it and stops the print);
// then the print date is stored as the article's obsolescence date.
RisultatoCampo segnaObsoleto(ContestoStampa& c, ArgomentiRiga& argomenti);

// The obsolescence choice of an article by its existence and the criterion ("<5", "=5", ">5",
// "d31122020"): ultimaVendita "dd/mm/yyyy" ("" none), obsoleto whether dat_obsoleto is set.
// A criterion whose number is not a number chooses nothing.
bool sceltoPerObsolescenza(const QString& criterio, const Decimale& esistenza,
                           const QString& ultimaVendita, bool obsoleto);

} // namespace StampeParametriche
