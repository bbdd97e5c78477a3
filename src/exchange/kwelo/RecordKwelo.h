#pragma once

// The records of the Kwelo files: the movements file (300 characters a record: head "00",
// document "01", description "02", accounting lines "03", document end "05", file end "06")
// and the customers file (393 characters a record), their field formatter, the document filter
// and the readers of the run, each code read once.
//
//   LettureKwelo letture(host);
//   CostruttoreKwelo c({.societa = "12", .dataCreazione = "20100331"}, contatori, letture);
//   RecordPreparato r01 = c.Prepara_Record_Movime("01", QString(), 0, tipoFattura, &testata);
//   riportaAvvisi(host, r01.avvisi);   // what the building owes the user, then the record

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/IntervalloDocumenti.h"
#include "platform/Fallimento.h"
#include "platform/RigaCorrente.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <optional>
#include <variant>

namespace Kwelo {

inline const QString kRecordKwelo = QStringLiteral("014");
inline const QString kTitoloExpKweloE = QStringLiteral("Creazione File Documenti da Esportare ");
inline constexpr int kLunghezzaMovimento = 300;
inline constexpr int kLunghezzaCliente = 393;

// Appends one field to the record: 0 text trimmed, left-aligned, blank-filled and cut; 1
// trimmed, right-aligned, zero-filled, its last characters kept; 2 an amount ("." or "," as
// decimal mark) of `larghezza` digits with `decimali` implied decimals, a half rounded away
// from zero, its last digits kept, then "+" or "-" (a value holding "-" takes the text after
// its first "-"). Another type appends nothing. The value comes back trimmed, for type 2 as the
// digits written. false when a type-2 value is not a number: the field is then zeros and sign.
bool Formatta_Campo(QString& record, QString& valore, qint16 tipo, int larghezza, int decimali = 0);

// A decimal column as the text of its value ("" for Null), without exponent.
QString testoDecimale(const QVariant& valore);

// A movement head as the scan reads it.
struct TestataKwelo {
    qint64 prgMovimento = 0;
    QString deposito; // cod_dep_mov
    QString tipoDoc;  // cod_tipodoc
    QString cliente;  // cod_clifor_c
    QVariant desNumDoc;
    QVariant serie;    // sig_serie_doc
    QDate datDoc;      // invalid when Null
    QVariant causale;  // cod_caucon_fatt
    QVariant attivita; // cod_attivita_cont
    QVariant totale;   // val_tot_doc_fatt
};

// A revenue row of a document (VN_DOCUMENTO_CONTR).
struct RigaKwelo {
    QVariant contropartita; // cod_cpartita
    QVariant valore;        // val_cpartita
    QVariant codiceIva;     // Cod_Iva
};

// The run's counters: 0 every movements record, 1 "01", 2 "02", 3 "03", 4 none, 5 "05",
// 6 customer records; and the documents and customers taken.
struct ContatoriKwelo {
    std::array<qint64, 7> contatori{};
    qint64 numDocumenti = 0;
};

// "Esame Documento n. 123/A del 15/03/2010".
QString Prepara_Riga_Pannello(const TestataKwelo& testata);

// What the document filter reads of the window.
struct FiltroKwelo {
    QString deposito;
    std::array<QString, 4> tipi; // boxes 3 to 6
    IntervalloDocumenti intervallo;
};
// 0 the head is exported, 1 it is skipped.
qint16 Filtra_Testate_Documenti(const FiltroKwelo& filtro, const TestataKwelo& testata);

// What the run reads of the host, each code once.
class LettureKwelo {
public:
    explicit LettureKwelo(ContestoHost host);

    const ContestoHost& host() const { return host_; }
    // The master-record column of the selector (1 dat_ult_modif as yyyymmdd, 2 cod_piva,
    // 3 cod_cfisc, 4 des_ragsoc, 5 des_indir_res, 6 des_localita_res, 7 cod_cap_res,
    // 8 sig_prov_res, 9 sig_tel_fis, 10 sig_fax_res, 11 Cod_naz; another ""), trimmed, ""
    // when Null. Esito 1 without a master record. No reader below shows its failure: it comes
    // back with the value the record takes ("", 0, nullopt).
    Lettura<QString> Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 selettore);
    // The ISO code of the customer's country; "" when none.
    Lettura<QString> Leggi_Codice_Iso(const QString& codice);
    // The invoice kind of a document type (ind_tipo_fattura; 0 when empty, missing or failed:
    // kept, the failure comes back once).
    Lettura<qint16> tipoFattura(const QString& tipoDoc);
    // The customer's ledger account; "" without one (kept as tipoFattura).
    Lettura<QString> contoCliente(const QString& cliente);
    // The master record's columns for a scan (CA_ANAGRAFICHE named a), cod_anagra first, and
    // the master record a scan's row holds from its column prima (a Null cod_anagra: none),
    // for the readers above.
    QString colonneAnagrafica() const { return anagrafiche_.colonneScansione(); }
    void ricordaAnagrafica(const QString& codice, const RigaCorrente& riga, int prima) {
        anagrafiche_.ricorda(codice, riga, prima);
    }
    bool anagraficaLetta(const QString& codice) const { return anagrafiche_.letta(codice); }
    void ricordaConto(const QString& cliente, const QString& conto);
    bool contoLetto(const QString& cliente) const { return conti_.contains(cliente); }
    // The rate of a VAT code; nullopt when the code is missing (kept as tipoFattura).
    Lettura<std::optional<double>> aliquotaIva(const QString& codice);

private:
    ContestoHost host_;
    CacheLetture cache_;
    QHash<QString, qint16> tipiFattura_;
    QHash<QString, QString> conti_;
    AnagraficheLette anagrafiche_;
    QHash<QString, std::optional<double>> aliquote_;
};

// What the building of a record owes the user, in the order it happened: a failed read, or the
// text of a field error (critical icon, the default title).
using AvvisoKwelo = std::variant<Fallimento, QString>;
using AvvisiKwelo = QList<AvvisoKwelo>;
// The run's report of them, in their order.
void riportaAvvisi(const ContestoHost& host, const AvvisiKwelo& avvisi);

// A record and what its building owes the user: the builder shows nothing.
struct RecordPreparato {
    QString record;
    AvvisiKwelo avvisi;
};

// What the builder reads of the window.
struct InputKwelo {
    QString societa;       // box 9
    QString dataCreazione; // yyyymmdd of Dt(2)
};

class CostruttoreKwelo {
public:
    CostruttoreKwelo(InputKwelo input, ContatoriKwelo& contatori, LettureKwelo& letture);

    // Azzera_Vettori: the counters and the documents taken to zero.
    void Azzera_Vettori();
    // One movements record of the code ("" and nothing counted for an unknown code).
    // dareAvere and rigaCliente for "03"; primaContropartita: cod_cpartita of the document's
    // first revenue row, for the customer line.
    RecordPreparato Prepara_Record_Movime(const QString& codice, const QString& dareAvere,
                                          qint16 rigaCliente, qint16 tipoFattura,
                                          const TestataKwelo* testata = nullptr,
                                          const RigaKwelo* riga = nullptr,
                                          const QString& primaContropartita = QString());
    // The customers record of the code.
    RecordPreparato Prepara_Record_AnaGra(const QString& cliente);

private:
    InputKwelo input_;
    ContatoriKwelo& contatori_;
    LettureKwelo& letture_;
};

} // namespace Kwelo
