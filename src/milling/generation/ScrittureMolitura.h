#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/TestataMovimentoBase.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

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

// The columns of the load's head that the milling head takes over, read by the caller.
struct TestataOrigineMolitura {
    QString cod_attivita_cont;
    QString cod_dep_num;
    QString Cod_Area;
    QString cod_dep_mov;
    QString Cod_Valuta;
    QVariant prc_sco1;
    QVariant prc_sco2;
    QString Cod_Utente;
    QString cod_anagra_div;
};

// What the milling window gives a generated document's row, numbers in the user's decimal
// form; an empty box reads 0.
struct ValoriMolitura {
    QString olioOttenuto;   // kg
    QString olioTrattenuto; // kg the mill takes into its own stock
    QString oliveKg;        // the olives of the selected load
    bool adMolitura = false;
    QString numeroColli;
    QString aspettoBeni;
};

// Kg_Netti (the oil returned, only with packages), Quantita_Totale (the olives, only when the
// milling is charged), Numero_Colli (none for 0) and Aspetto_Beni (none when empty). False,
// nothing changed, when a box does not read as a number.
bool impostaMolitura(Dati_Documento_Vendita& dati, const ValoriMolitura& valori);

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

// The head of a milling document: activity, depots, area, currency, discounts, user and branch
// party from the load's head; dati.Ora is the milling time. Groups "BLV", "RFV", "FAV" and
// "BLA" are protocolled, "BLA" with a supplier; type "B3" keeps the next movement number in
// des_campo_libero1. The reads that fail leave their failures, in order, the head written all
// the same; a refused insert gives Salta 1 and its failure under INSERT_MG_MOVMAGT after them.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                                 const TestataOrigineMolitura& origine,
                                 CacheLetture* cache = nullptr);
} // namespace Molitura
