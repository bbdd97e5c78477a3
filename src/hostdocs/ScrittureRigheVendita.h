#pragma once

#include "core/DecimaleFisso.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"

#include <QDate>
#include <QString>

// The revenue, VAT and due-date rows of a sales document, on the company connection inside the
// caller's posting. A failed statement gives Salta 1 and the error report named after the
// writer in Msg and in Riporti, for the caller to show (riportaEsito): the document fails with
// it.

// A revenue row: the account is the article's revenue account, trimmed, or without an article
// the default account of kind "1C30"; an empty text when not found. An empty VAT code is Null.
EsitoScrittura INSERT_VN_DOCUMENTO_CONTR(const ContestoHost& contesto, qint16 riga,
                                         const QString& articolo, const QString& codiceIva,
                                         Importo importo, qint32 movimento);

// A VAT summary row.
EsitoScrittura INSERT_VN_DOCUMENTO_IVA(const ContestoHost& contesto, qint16 riga,
                                       const QString& codiceIva, Importo imponibile,
                                       Importo imposta, qint32 movimento);

// A due-date row.
EsitoScrittura INSERT_VN_DOCUMENTO_SCAD(const ContestoHost& contesto, qint16 riga,
                                        const QDate& scadenza, const QString& tipoPagamento,
                                        Importo importo, qint32 movimento);

// The four rows of an interest or milling document after its VN_DOCUMENTO row: revenue row 1
// of the taxable amount on the article, revenue row 2 of the tax, the VAT row and one due
// date "RD" on the document date for the total. Their VAT code is the document's, else the
// article's sales code. Stops at the first row that fails and gives its result.
EsitoScrittura INSERT_Righe_Documento_Vendita(const ContestoHost& contesto,
                                              const Dati_Documento_Vendita& dati,
                                              const QString& articolo);

namespace ImportFatture {

// The current revenue row, VAT line and due date of an imported invoice; amounts are texts
// of the file, "." (or a first ",") as decimal mark, "" where the file has none is no number.
struct Contropartita_Fattura {
    QString conto;
    QString tipoOmaggio;
    QString codiceIva;
    QString importo;
};

struct Riga_Iva_Fattura {
    QString tipoOmaggio;
    QString codiceIva;
    QString imponibile;
    QString speseAccessorie;
    QString speseIncasso;
    QString speseTrasporto;
    QString iva;
    QString totaleSpese;        // the three expenses added
    QString imponibileConSpese; // the taxable plus the expenses
};

struct Riga_Scadenza_Fattura {
    QDate data;
    QString tipoPagamento;
    QString tipoScadenza;
    QString importo;
};

// Each writes one row; a failed insert (an amount that is no number included) gives Salta 1
// and "Errore nella Sub INSERT_<table> :<number>-<description>" in Msg and in Riporti, for the
// caller to show (riportaEsito).
EsitoScrittura INSERT_VN_DOCUMENTO_CONTR(const ContestoHost& contesto, qint32 movimento,
                                         qint16 riga, const Contropartita_Fattura& contropartita);
EsitoScrittura INSERT_VN_DOCUMENTO_IVA(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                       const Riga_Iva_Fattura& iva);
EsitoScrittura INSERT_VN_DOCUMENTO_SCAD(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                        const Riga_Scadenza_Fattura& scadenza);

} // namespace ImportFatture
