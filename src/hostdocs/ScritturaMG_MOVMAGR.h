#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RiepilogoContropartite.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <QVariant>

#include <array>

// The writers of the movement rows (MG_MOVMAGR), one for each kind of document. Each gives
// back the skip flag (Salta 0 the row was written, 1 it was not) and shows nothing: the report
// of a refused insert comes back in Riporto, under INSERT_MG_MOVMAGR, for its caller to show
// once (riportaEsito), after the transaction. A reader that fails has shown its own report.

// The values of one movement row. Tipo_Riga 1 is an article row; 2 and 3 a description row,
// for which Tipo_Riga comes back 0 and Quantita "0". Quantita comes back with "." as decimal
// separator.
struct Dati_Riga_Movimento {
    qint16 Tipo_Riga = 1;
    QString Cod_Tipodoc;
    QString Cod_Art;
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
    QString Data_Doc;    // "dd/mm/yyyy"
    QString Quantita;    // in the user's decimal form
    QString Descrizione; // the text of a description row
    QString Attivita;
    QString Deposito;
    QString Cod_Iva; // "" takes the article's sales VAT code
    QString Prezzo;  // in the user's decimal form; "" is 0
};

// A row of an interest charge: the reference form. An article row takes description, unit,
// VAT code and revenue account from the article (through the cache when one is given).
namespace InteressiMora {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                                 CacheLetture* cache = nullptr);
} // namespace InteressiMora

// The values of a row of a consortium delivery note. Cod_Art "D" is a description row. The
// writer hands back the values it replaces (description, unit, VAT code, price, account).
struct Dati_Riga_Consorzio {
    QString Cod_Art;
    QString Descrizione;
    QString Cod_Iva;
    QDate Data;
    qint16 Anno = 0;
    QString Quantita; // with "." as the import writes it
    QString Prezzo;
    QString Conto;
    QString Cod_Tipodoc;
    QString Listino;
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
};

// A row of a consortium delivery note: a missing article, unit row, base price or VAT code is
// created first (a new article with the import's VAT code ivaParametri); an existing article
// is priced with its base price in the list. Msg is the message for the run log ("" when all
// went well).
namespace ImportConsorzio {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& ivaParametri, CacheLetture* cache = nullptr);
} // namespace ImportConsorzio

// The current row of an archive DDT (MOVBOL) with its companion record (CLIBRB).
struct RigaArchivio {
    QString codiceArticolo; // the archive's 15 characters; the code is characters 3-15
    QString descrizione;
    QString um;
    double quantita = 0;
    double prezzo = 0;
    double sconto1 = 0; // percentages
    double sconto2 = 0;
    qint16 codiceIva = 0;
    QString classeRicavo; // a digit 0-9
    double colli = 0;
    QString testoA;
    QString testoB;
};

// What the archive rows take from the import's parameters and the DDT head.
struct ParametriRigheArchivio {
    QString tipoDoc;
    QString deposito;
    std::array<QString, 10> contiRicavo; // by revenue class 0-9
    qint32 dataDdt = 0;                  // DDMMYYYY as a number
};

// A row of an archive DDT: the master data of an article row are created when missing. Msg ""
// when all went well, else what the run log shows.
namespace ImportArchivio {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, qint32 Mov, qint16 Rig,
                                 const RigaArchivio& riga, const ParametriRigheArchivio& parametri,
                                 CacheLetture* cache = nullptr);
} // namespace ImportArchivio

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

// A row of an imported invoice: the master data of an article row are created when missing;
// the row's amount goes into the revenue pairs. Promo is -1 for the document types of kind
// "3", else 0. Msg "" when all went well, else what failed or what the run log shows.
namespace ImportFatture {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& Cod_Doc, qint32 Mov,
                                 qint16 Prg_Riga, qint16 Promo, const RigaFattura& riga,
                                 const ParametriRigheFattura& parametri,
                                 Riepilogo_Contropartite& riepilogo, CacheLetture* cache = nullptr);
} // namespace ImportFatture

// One row of a cellar operation. Quantity, price, value and the two hours are number texts
// with "." as decimal mark ("" hours read 0); dates "dd/mm/yyyy" (harvest and milling dates
// also "" or "  /  /    " for none). A date or number that cannot be read fails the row.
struct RigaCantina {
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
    QString Tipo_Riga = QStringLiteral("A"); // "A" article, "C" comment: no article data
    QString Cod_Art;
    QString Cod_Um; // in/out: "" becomes "KG"
    QString Descrizione;
    QString Quantita;
    QString Prezzo;
    QString Valore;
    QString Cod_Iva;
    QString Cod_Caumag;
    QString Anno;
    QString Attivita;
    QString Recipiente;     // vessel code
    QString Partita;        // ageing batch: its number, 0 when none
    QString Lotto;          // its first 15 characters
    QString Stato_Stampato; // printed flags, Null when ""
    QString Contropartita;
    QString Data_Raccolta;
    QString Data_Molitura;
    QString Ora_Raccolta;
    QString Ora_Molitura;
    QString Serie_Fascette; // with the two seal numbers, Null when both numbers are ""
    QString Primo_Contrassegno;
    QString Ultimo_Contrassegno;
    QString Nota;
    // From the operation's header.
    QString Data_Reg; // also the row's creation and change dates
    QString Data_Doc;
    QString Deposito;
    QString Cliente_Deposito; // not "": the depot's customer, ind_clifor_mov "C"
};

// Writes the row, its description cleaned of the characters that must not reach the host.
namespace Cantina {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, RigaCantina& dati);
} // namespace Cantina

// A row of a DAA return: the DAA row as read, copied where the return keeps it (a Null stays
// Null, the description cleaned of the characters that must not reach the host), numbered R
// in the return movement, with the printed flags of a returned row.
namespace RientroDaa {
inline const QString kStatoRigaRientro = QStringLiteral("000000100000000");
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QSqlRecord& rigaDaa,
                                 qint32 Prg_Movimento, qint16 Num_Riga, const QDate& dataRientro,
                                 const QString& causaleRientri);
} // namespace RientroDaa

// The olive load a milling run works on, as the run's rows take it over. datCarico invalid:
// the load row has no load date yet (the run completes it from its head first).
struct CaricoMolitura {
    qint32 Prg_Movimento = 0;
    qint16 Prg_Riga = 0;
    QString Tipo_Doc;  // cod_tipodoc of the load's head
    QString Cod_Art;   // the olive article of the row
    QString Prz_Merce; // "." as decimal mark, "0" when Null
    QString Cod_Lotto; // the lot of its MG_LOTTI_RIG row for its article, "" when none
    QVariant cod_tipoomag;
    QString cod_attivita_cont;
    QVariant num_esercizio;
    QDate datCarico;   // dat_campo_libero12
    QString oraCarico; // val_campo_libero10, "." as decimal mark
};

// What a milling run's rows take from the workbench: its depot, the load's account and the
// panel's texts as the user sees them (decimal comma).
struct PannelloRigheMolitura {
    QString deposito;
    qint16 tipoConto = 1;           // 1 own account, 2 members' account
    QString tipoDocCarico;          // document type of the load's head
    bool olioInCisterna = false;    // Flg_Olio_In_Cisterna
    QString tipoDocOlio;            // Molitura(14)
    QString prezzo;                 // Molitura(36), the milling price
    QString prezzoConIva;           // Molitura(38), "1": the price includes VAT
    QString colli;                  // Molitura(40)
    QString olioOttenuto;           // Molitura(0)
    QString olioTrattenuto;         // Molitura(9)
    QString cisterna1;              // Molitura(26)
    QString cisterna2;              // Molitura(27)
    std::array<QString, 4> letture; // temperatures Molitura(5) to Molitura(8)
    std::array<QString, 4> fasi;    // their descriptions
    QString acidita;                // Molitura(34)
    QString kgOlive;                // the captions of Kg_Olive, Lb_Um(10), Lb_Um(11), Resa
    QString umOlio;
    QString umOlive;
    QString resa;
    QString dataMolitura; // DT(5), "dd/mm/yyyy"
    QString oraMolitura;  // Molitura(39), "hh:mm"
};

// One row of a milling movement. Kinds: 0 oil unloaded after its loading, 1 oil loaded,
// 2 olives unloaded, 3 pomace, 4 vegetation water, 5 milling charge, 10 pomace returned
// (goods rows); 6 to 9 and 11 to 14 the description rows of the processing document, 99 a load
// of a deferred invoice (its text in descrizione, as 11 does).
struct RigaMolitura {
    qint16 tipo = 0;
    QString tipoDoc;
    QString articolo;
    qint32 movimento = 0;
    qint16 riga = 0;
    QString data;     // "dd/mm/yyyy"
    QString quantita; // in/out: comes back with "." as decimal mark, "0" after a description
    QString descrizione;
    QString cisterna;
    QString ivaCliente; // "" takes the article's sales VAT code
};

// The printed flags of a milling row: "0000000100" (counted as printed on the oil register)
// for the oil and olive rows of a "T0A"/"T0B" load and for the olive row of a "B3" oil
// operation; "" (Null) otherwise.
namespace Molitura {
// A number of the milling panel: with a comma read in the regional form ("1.000,5"), else
// with "." as decimal mark ("150", "0.5"); "" and what is no number read 0.
double numeroPannello(const QString& testo);
// The same number as plain text with a decimal point ("1000.5").
QString testoConPunto(const QString& testo);

inline const QString kStampatoRegistroOlio = QStringLiteral("0000000100");
QString statoStampatoRiga(qint16 tipo, const QString& tipoDocCarico, const QString& tipoDocOlio);

// Writes the row with the load's traceability; its creator and modifier stay Null.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const CaricoMolitura& carico,
                                 const PannelloRigheMolitura& pannello, RigaMolitura& riga,
                                 CacheLetture* cache = nullptr);
} // namespace Molitura

// The rows of a delivery note returned by the outside order program, from its order head and
// the current order row (all columns of OR_ORDINIT and OR_ORDINIR, as they stand before this
// row is applied). tipoRiga "A" writes the article row of quantita, any other kind the
// description row "Da Impegno n. ...". The goods value written in val_merce comes back; the
// error unreported, for the caller to report under INSERT_MG_MOVMAGR. A Null among the order
// row's columns that the article row reads (article, unit, description, quantity, price,
// discounts, commissions, VAT, account; the amounts when the DDT takes the whole remaining
// quantity) or in the head's num_anno fails it: no row.
namespace RitornoDdt {
Risultato<double> INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& tipoRiga,
                                    qint32 Prg_Movimento, qint16 riga, const QDate& data,
                                    const QString& causale, double quantita,
                                    const QSqlRecord& testataOrdine, const QSqlRecord& rigaOrdine);
// "Da Impegno n. 123 del 15/03/2004 - (Vs.riferimento R45/B del 10/03/2004)".
QString descrizioneDaImpegno(const QSqlRecord& testataOrdine);
} // namespace RitornoDdt
// A row of a water-haulage DDT as its window gathered it: a transport row (the hours at the
// hourly price, the haulage data in the free fields) or a call-out row (no haulage data). The
// texts of the free fields 3 to 6 write Null when empty. Its creator and modifier stay Null,
// the movement's date in both their dates.
struct RigaTrasportoAcqua {
    qint32 Prg_Movimento = 0;
    qint16 Prg_Movimento_Riga = 0;
    qint16 Num_Riga = 0;
    QString Cod_Art;
    QString Descrizione;
    double Quantita = 0;
    double Prezzo = 0;
    QVariant DatiTrasporto; // des_campo_libero1; Null on a call-out row
    QString DepositoScarico;
    QString ComuneDeposito;
    QString Targa;
    QString Autista;
    double Km = 0;
    double OreMezzo = 0;
    double Carburante = 0;
    QString Deposito; // cod_dep_mov
    // The article's unit, sales VAT code and revenue account.
    QString Um;
    QString Iva;
    QString Conto;
    // From the movement head.
    QString Cod_Caumag;
    QDate Dat_Doc;
    QDate Dat_Movimento;
    QString Attivita;
    QVariant Esercizio;
};

// Inserts the row; the amount is quantity times price to the cent (0 when the price is 0).
namespace TrasportoAcqua {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTrasportoAcqua& dati);
} // namespace TrasportoAcqua
// A goods row of a DDT acquired from a handheld terminal, its values already derived by the
// run (returned goods negated, gift rows at 0). A number the file did not give as one is
// passed as its text, which the insert refuses.
struct RigaTerminale {
    qint32 movimento = 0;
    qint16 riga = 0; // prg_movimento_riga and num_riga
    QString articolo;
    QString um; // Null when ""
    QString descrizione;
    QVariant quantita;
    QVariant prezzo;
    QVariant sconto1;
    QVariant sconto2;
    QVariant sconto3;
    QVariant valoreMerce; // val_merce_doc, val_merce, val_merce_nosp_doc
    QVariant importo;     // val_importo_doc, val_imp_provv
    QString omaggio;      // cod_tipoomag, Null when ""
    QString iva;          // Null when ""
    QString conto;        // cod_cpartita, Null when ""
    QString causale;
    QDate data;
};

// Writes the row with "Uxem" as creator and modifier; a refused insert gives Salta 1 and
// "Errore nella Sub INSERT_MG_MOVMAGR :<number>-<description>" in Msg and Riporti.
namespace AcquisizioneTerminale {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTerminale& riga);
} // namespace AcquisizioneTerminale

// A goods row of a web DDT (the consortium's row with a batch and no description rows): a
// missing article, unit row, base price or VAT code is created first, the new article with
// the row's VAT code; an existing article is priced with its base price in the list. The
// description is followed by " Lotto " and the batch. Salta 1 when the row was not written or
// something it needed could not be stored (a new article's price included); Msg with Salta 0
// is a remark on a row written (a list price of 0).
namespace ImportWeb {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& lotto, CacheLetture* cache = nullptr);
} // namespace ImportWeb
