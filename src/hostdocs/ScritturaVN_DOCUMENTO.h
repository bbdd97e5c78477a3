#pragma once

#include "core/DecimaleFisso.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The document rows of VN_DOCUMENTO: the full form and the short form (its first 106 columns),
// built from the party's values, then the columns of the writer's own.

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
    bool Forma_Ridotta = false; // the short form: 106 columns, no amounts
};

// Writes the document's VN_DOCUMENTO row on the company connection, inside the caller's
// posting; the full form, or the short form with the customer's payment and language when
// Forma_Ridotta is on. A failed statement gives Salta 1 and the failure named
// "INSERT_VN_DOCUMENTO", its text in Msg, in Fallimenti for the caller to show (riporta); a
// value that could not be read is left empty, its failure in Fallimenti before the row's own.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const Dati_Documento_Vendita& dati);

// The columns of the short form.
const QList<Colonna>& colonneFormaRidotta();

// What the short forms do not share.
struct ValoriFormaRidotta {
    QString pagamento;
    Importo speseTrasporto;
    QString agenziaPredefinita; // the branch for a party without one of its own
    QString lingua;
    QString tipoParte = kCliente;
};

// The short form of the party: its bank, agencies and DDT-summary flag read from its row, every
// amount 0. When the party's row cannot be read its values stay empty and the read's failure
// goes to fallimenti, for the caller to carry up.
RigaHost rigaRidotta(const ContestoHost& contesto, qint32 movimento, const QString& cliente,
                     const QDate& data, const ValoriFormaRidotta& valori,
                     std::vector<Fallimento>& fallimenti,
                     const QList<Colonna>& colonne = colonneFormaRidotta());

// The language of the customer's common master record, as the imports write it.
Lettura<QString> linguaCliente(const ContestoHost& contesto, const QString& cliente);

// The number a text begins with (0 when it begins with no digit).
qint32 numeroInizialeIntero(const QString& testo);

// Inserts the row; a failure comes back under INSERT_VN_DOCUMENTO, in the form given.
EsitoScrittura scriviDocumentoVendita(const ContestoHost& contesto, const RigaHost& riga,
                                      FormaRiporto forma);
