#pragma once

#include "core/DecimaleFisso.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"

#include <QDate>
#include <QString>

// The revenue, VAT and due-date rows of a sales document, on the company connection inside the
// caller's posting. A failed statement gives Salta 1 and the failure named after the writer,
// its text in Msg, in Fallimenti for the caller to show (riporta): the document fails with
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

// The columns of the revenue, VAT and due-date rows, every one from the writer.
const QList<Colonna>& colonneCONTR();
const QList<Colonna>& colonneIVA();
const QList<Colonna>& colonneSCAD();

// Inserts a row into tabella; a failure comes back under INSERT_ + tabella, in the form given.
EsitoScrittura scriviRigaVendita(const ContestoHost& contesto, const RigaHost& riga,
                                 const QString& tabella,
                                 FormaRiporto forma = FormaRiporto::Sistema);
