#pragma once

#include "platform/Fallimento.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace StampeDocumenti {

// What a field catalogue gives for one field code: the text, how it is laid into its
// placeholder (the kinds of FormattaStringa: 0 left, 1 right, 2 number, 3 date yyyymmdd,
// 4 date ddmmyyyy, 5 zero-filled) and, for kind 2, its decimals (0 automatic).
struct ValoreCampo {
    QString valore;
    qint16 tipo = 0;
    qint16 decimali = 0;

    bool operator==(const ValoreCampo&) const = default;
};

// A field as the source gives it: its value (nullopt when no rule of the work mode names the
// code) and what its reads could not do, unreported: their failures in order, then the field
// error report. The merge shows them before it places the value (mostraCampo).
struct CampoFonte {
    std::optional<ValoreCampo> valore;
    std::vector<Fallimento> fallimenti;
    std::optional<QString> erroreCampo; // the text of the field error report
};

// The record fields the line merge places, by field code, for the run's work mode.
// The line merge resolves by itself the parcel (99), the document file name (150), the print
// date (151-155), the free variables (162-178) and the row-block steps (999); in work mode "3"
// it renumbers 251-300 to 1-50 and blanks 51-97 and 251-300 once the block has passed its last
// row; in work mode "1" with free input ("@" filter) it asks nothing. Every other code (the
// transport data 156-161 in every mode too) is asked here.
class FonteCampi {
public:
    virtual ~FonteCampi() = default;

    // Field `codice` of the current records; no value when no rule of the work mode names the
    // code (placed as blanks over the width). A record that is not found gives a value "".
    virtual CampoFonte campo(int codice) = 0;

    // The row block: makes the collected movement row `prgMovimentoRiga` of the current
    // movement the current row; false when it is not found (its fields then print blank).
    virtual bool rigaBlocco(qint32 prgMovimentoRiga) = 0;

    // Field `codice` of the movement-row catalogue (Select_da_MOVMAGR) for the current row:
    // what the row-block placeholder prints when the definition names a field for it.
    virtual CampoFonte campoRiga(int codice) = 0;
};

} // namespace StampeDocumenti
