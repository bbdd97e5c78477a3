#pragma once

#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/Importo.h"

#include <QDate>
#include <QString>

#include <optional>

// The values of one sales document's VN_DOCUMENTO row.
struct Dati_Documento_Vendita {
    qint32 Prg_Mov_Doc = 0; // its movement head already written
    QString Cod_Cliente;
    QDate Dat_Documento;
    QString Cod_Iva_Documento;  // the customer's; may be empty
    QString Cod_Tipo_Documento; // full form only
    Importo Totale_Documento;   // tax included
    Importo Imponibile_Documento;
    QString Cod_Pagamento; // empty: the customer's own
    double Kg_Netti = 0;
    double Quantita_Totale = 1;
    std::optional<qint32> Numero_Colli;
    std::optional<QString> Aspetto_Beni;
    bool Forma_Ridotta = false; // the consortium's delivery note: 106 columns, no amounts
};

// Writes the document's VN_DOCUMENTO row on the company connection, inside the caller's
// posting; the full form for the interest and milling documents, the short form when
// Forma_Ridotta is on. A failed statement gives Salta 1 and the error report named
// "INSERT_VN_DOCUMENTO" in Msg (shown after the rollback inside a transaction).
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const Dati_Documento_Vendita& dati);
