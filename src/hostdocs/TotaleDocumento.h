#pragma once

#include "core/DecimaleFisso.h"
#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"

#include <QString>

#include <optional>

// Taxable amount, VAT rate and total of an interest document.
struct TotaleDocumento {
    Importo Imponibile_Documento;
    Importo Totale_Documento;
    std::optional<double> Aliquota_Iva; // none for a zero interest: the window keeps its own
};

struct CalcoloTotaleDocumento {
    std::optional<TotaleDocumento> totale;
    QString errore;                       // why there is no total; "" after a database error
    std::optional<Fallimento> fallimento; // the database error, for the caller to show
};

// The total interest (text in the user's decimal form) rounded to two decimals, plus the VAT
// at the rate of the customer's VAT code, or of the article's sales code when the customer
// has none. A VAT code missing from CA_IVA gives no total.
CalcoloTotaleDocumento Calcola_Totale_Documento(const ContestoHost& contesto,
                                                const QString& interesseTotale,
                                                const QString& cliente, const QString& articolo);
