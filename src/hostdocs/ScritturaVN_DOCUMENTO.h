#pragma once

#include "core/DecimaleFisso.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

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

// Writes the document's VN_DOCUMENTO row on the company connection, inside the caller's
// posting; the full form for the interest and milling documents, the short form when
// Forma_Ridotta is on. A failed statement gives Salta 1 and the error report named
// "INSERT_VN_DOCUMENTO" in Msg and in Riporti, for the caller to show (riportaEsito).
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const Dati_Documento_Vendita& dati);

namespace ImportArchivio {

// The footer of an archive DDT: the short form with no totals.
struct PiedeDdtArchivio {
    qint32 movimento = 0;
    QString cliente;
    QDate data;
    quint8 pagamento = 0; // the payment character's code, the host payment code
    Importo speseTrasporto;
    QString agenziaPredefinita; // the default financial account, for a customer without one
};

// A failed insert gives Salta 1 and the report "Errore nella Sub INSERT_VN_DOCUMENTO :..." in
// Msg and in Riporti: the DDT then fails whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeDdtArchivio& piede);

} // namespace ImportArchivio

namespace ImportFatture {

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

// A failed insert (an amount that is no number included) gives Salta 1 and the report
// "Errore nella Sub INSERT_VN_DOCUMENTO :..." in Msg and in Riporti: the document then fails
// whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, PiedeFattura& piede);

} // namespace ImportFatture

// The footer of a cellar delivery note: the short form with no amounts, the party's payment,
// bank and DDT-summary flag read for its kind, "000" as language and the document date as
// dat_diversa_pag.
struct PiedeCantina {
    qint32 Prg_Movimento = 0;
    QString Cod_CliFor;
    QString Tipo_CliFor; // "C" or "F"
    QDate Data_Doc;
};

// Salta 0 written; 1 not, with the insert's report for the caller to show (riportaEsito), or
// after a reader's own report.
namespace Cantina {
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeCantina& piede);
} // namespace Cantina

// The footer of a delivery note returned by the outside order program: the short form with
// every amount 0, the order head's payment, bank and agencies (each Null when empty), the
// customer's DDT-summary flag and the transport reason "C/vendita". The error unreported, for
// the caller to report under INSERT_VN_DOCUMENTO.
namespace RitornoDdt {
DbError INSERT_VN_DOCUMENTO(const ContestoHost& contesto, qint32 movimento, const QString& cliente,
                            const QDate& data, const QSqlRecord& testataOrdine);
} // namespace RitornoDdt
namespace AcquisizioneTerminale {

// The footer of a DDT acquired from a handheld terminal: the short form with the totals of the
// file (a total the file did not give as a number is passed as its text, which the insert
// refuses) and the customer's bank data and flags.
struct PiedeTerminale {
    qint32 movimento = 0;
    QString cliente;
    QDate data;
    QString pagamento;
    QVariant lordoMerce;
    QVariant nettoMerce;
    QVariant imponibile;
    QVariant iva;
    QVariant totale;      // val_tot_doc and val_tot_dapag
    QString speseIncasso; // the customer's flg_addebito_spese
};

// A failed insert gives Salta 1 and "Errore nella Sub INSERT_VN_DOCUMENTO :..." in Msg and in
// Riporti: the DDT then fails whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeTerminale& piede);

} // namespace AcquisizioneTerminale
