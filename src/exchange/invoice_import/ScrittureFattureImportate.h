#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RiepilogoContropartite.h"

#include <QDate>
#include <QString>
#include <array>

// The current body line of an imported invoice; numbers with a point as decimal mark.
struct RigaFattura {
    QString data; // "yyyy-mm-dd" or "dd/mm/yyyy"
    QString codiceArticolo;
    QString tipoRiga; // "A" article, "F" footer charge, "M" no article
    QString um;
    QString descrizione;
    QString quantita;
    QString prezzo;
    std::array<QString, 4> sconti; // percentages
    QString importo;               // before the head discounts
    QString codiceIva;
    QString conto;
    QString tipoOmaggio;
    QString prezziConIva; // "1" or "0"
};

// What the invoice rows take from the document head and the import's flags.
struct ParametriRigheFattura {
    QString deposito;
    std::array<QString, 3> scontiTestata; // percentages
    bool riepilogaContropartite = true;   // No_Cp 1
};

// The values of an imported invoice that its movement head carries: a customer document of the
// sales VAT register. Numbers are texts with a point as decimal mark.
struct TestataMovimentoFattura {
    QString cliente;
    QString conto; // the customer's account
    QString gruppo;
    QString tipoDoc;
    QString registroIva; // a text that is no number counts as 0
    QString causaleContabile;
    QDate data;
    QString numero; // the document number, also the protocol number
    QString serie;
    QString deposito;
    QString listino;
    QString sconto1;
    QString sconto2;
    QString totaleDocumento;
    QString totaleImponibile;
};

namespace ImportFatture {

// A row of an imported invoice: the master data of an article row are created when missing;
// the row's amount goes into the revenue pairs. Promo is -1 for the document types of kind
// "3", else 0. Msg "" when all went well, else what failed or what the run log shows.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& Cod_Doc, qint32 Mov,
                                 qint16 Prg_Riga, qint16 Promo, const RigaFattura& riga,
                                 const ParametriRigheFattura& parametri,
                                 Riepilogo_Contropartite& riepilogo, CacheLetture* cache = nullptr);

// The head of an imported invoice, the first 94 columns; the totals only with an accounting
// cause.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataMovimentoFattura& testata,
                                 CacheLetture* cache = nullptr);

// The footer of an imported invoice: the short form with the head's codes and amounts
// (texts of the file, "." or a first "," as decimal mark).
struct PiedeFattura {
    qint32 movimento = 0;
    QString cliente;    // the party
    QString tipoCliFor; // Ind_CF
    QString causale;    // the accounting cause
    qint16 promo = 0;   // the invoice-kind flag: not 0, no DDT summary
    QDate data;
    QString codiceIva;
    QString lingua;
    QString pagamento;
    QString banca; // empty: the party's bank and agency are written, and kept here
    QString agenzia;
    QString bancaAzienda;
    QString lordoMerce;
    QString nettoMerce;
    QString speseIncasso;
    QString speseTrasporto;
    QString speseAccessorie;
    QString resi;
    QString contrassegno;
    QString omaggioImponibile;
    QString omaggioIva;
    QString acconto;
    QString totaleImponibile;
    QString totaleIva;
    QString totaleDocumento;
    QString imponibileProvvigioni;
    QString provvigioni;
    QString totaleDaPagare;
    QString abbuono;
};

// A failed insert (an amount that is no number included) gives Salta 1 and the failure
// "Errore nella Sub INSERT_VN_DOCUMENTO :...", its text in Msg: the document then fails whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, PiedeFattura& piede);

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
// and the failure "Errore nella Sub INSERT_<table> :<number>-<description>", its text in Msg,
// for the caller to show (riporta).
EsitoScrittura INSERT_VN_DOCUMENTO_CONTR(const ContestoHost& contesto, qint32 movimento,
                                         qint16 riga, const Contropartita_Fattura& contropartita);
EsitoScrittura INSERT_VN_DOCUMENTO_IVA(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                       const Riga_Iva_Fattura& iva);
EsitoScrittura INSERT_VN_DOCUMENTO_SCAD(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                        const Riga_Scadenza_Fattura& scadenza);

} // namespace ImportFatture
