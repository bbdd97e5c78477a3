#pragma once

// The records of the SYKOT documents file and their builder: the field formatter of types
// 0 (text), 1 (number or code) and 2 (amount in hundredths, no separator), the code links of
// the run's work mode, and the run's counters and totals.
//
//   CollegamentiSykot link = CollegamentiSykot::leggi(host.azienda, "00");
//   CostruttoreSykot c(input, contatori, letture, [&](const Fallimento& f) { riporta(host, f); });
//   const ImportiRigaSykot importi = c.importiRiga(riga);  // its failure shown first
//   RecordSykot d2 = c.Prepara_Record("D2", testata.cliente, &testata, &riga, &importi);

#include "core/DecimaleFisso.h"
#include "exchange/sykot/ParametriSykot.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/CollegamentiExport.h"
#include "platform/Fallimento.h"
#include "platform/RigaCorrente.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace Sykot {

// A decimal of the host (price, quantity, amount, rate) at the six decimals of its columns.
using DecimaleHost = DecimaleFisso<6>;

// A decimal column read as the text of its value ("7.5", "7,5", or the exponent form of a
// double: "1e-06"); nullopt for Null and for a text that is no number.
std::optional<DecimaleHost> decimaleHost(const QVariant& valore);
// The quantity as text: its decimal comma and no trailing decimal zeros ("2", "2,5").
QString testoQuantita(const DecimaleHost& quantita);

// Appends one field to the record: 0 text left-aligned, blank-filled and cut; 1 right-aligned,
// zero-filled, its last characters kept; 2 an amount (a decimal point or comma) in whole
// hundredths, its minus sign inside the zero fill. The value comes back trimmed, for type 2 as
// its digits ("750", "-750"). false when a type-2 value does not read as a number: the field
// is then zeros.
bool Formatta_Campo(QString& record, QString& valore, int tipo, int larghezza, int decimali = 2);
// The digits of an amount (type 2) for the listing: "," before the last two ("20,00").
QString importoListato(const QString& cifre);

using CollegamentiSykot = ::CollegamentiExport;
using ::nomeTabellaRaccordo;

// The head of a document as the scans read it.
struct TestataSykot {
    qint64 prgMovimento = 0;
    QString deposito;   // cod_dep_mov
    QString tipoDoc;    // cod_tipodoc
    QString cliente;    // cod_clifor_c
    QVariant desNumDoc; // Des_Num_Doc, Null kept
    QVariant serie;     // sig_serie_doc, Null kept
    QDate datDoc;       // invalid when Null
    QString anagraDiv;  // cod_anagra_div
    QString pagamento;  // Cod_Pag of its sales document
};

// A row of a document.
struct RigaSykot {
    qint64 prgMovimento = 0;
    QString tipoRiga;                        // ind_tiporiga
    std::optional<DecimaleHost> quantita;    // Qta_Merce
    QString articolo;                        // Cod_Art
    std::optional<DecimaleHost> prezzo;      // Prz_Merce
    std::optional<DecimaleHost> valoreMerce; // val_merce_doc
    QString codiceIva;
};

// A customer of CO_CLIFOR as the run reads it once.
struct ClienteSykot {
    bool trovato = false;
    QString esterno;     // cod_esterno
    QString titolo;      // cod_titolo
    QString titoloLetto; // cod_titolo as stored, "" when null
    QString pagamento;   // Cod_Pag
};

// What the run reads of the host, each code once.
class LettureSykot {
public:
    LettureSykot(ContestoHost host, CollegamentiSykot collegamenti);

    const ContestoHost& host() const { return host_; }
    const CollegamentiSykot& collegamenti() const { return collegamenti_; }

    // The customer (kind "C"). No reader below shows its failure: it comes back with the value
    // the run takes; a failed read of a customer is kept as not found, its failure given once.
    Lettura<ClienteSykot> cliente(const QString& codice);
    void ricordaCliente(const QString& codice, const ClienteSykot& cliente);
    bool clienteLetto(const QString& codice) const { return clienti_.contains(codice); }
    // The master record's columns for a scan (CA_ANAGRAFICHE named a), cod_anagra first, and
    // the master record a scan's row holds from its column prima (a Null cod_anagra: none),
    // for Leggi_CA_ANAGRAFICHE.
    QString colonneAnagrafica() const { return anagrafiche_.colonneScansione(); }
    void ricordaAnagrafica(const QString& codice, const RigaCorrente& riga, int prima) {
        anagrafiche_.ricorda(codice, riga, prima);
    }
    bool anagraficaLetta(const QString& codice) const { return anagrafiche_.letta(codice); }
    // The article's goods group; Esito 1 when the article is missing.
    Lettura<QString> gruppoArticolo(const QString& articolo);
    // The rate of a VAT code; nullopt when CA_IVA has no such code (a failed read kept so,
    // its failure given once).
    Lettura<std::optional<DecimaleHost>> aliquotaIva(const QString& codice);
    // Leggi_CA_ANAGRAFICHE of the window: selectors 1 (dat_ult_modif as yyyymmdd) to 9,
    // trimmed.
    Lettura<QString> Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 id) {
        return anagrafiche_.Leggi_CA_ANAGRAFICHE(cache_, codice, id);
    }

private:
    ContestoHost host_;
    CollegamentiSykot collegamenti_;
    CacheLetture cache_;
    QHash<QString, ClienteSykot> clienti_;
    AnagraficheLette anagrafiche_;
    QHash<QString, std::optional<DecimaleHost>> aliquote_;
};

// Leggi_VN_DOCUMENTO of the window: 1 gross goods value, 2 its discount (gross less net),
// 3 VAT total, 4 payment code; another selector "". Esito 1 without a row; the failure
// unreported.
Lettura<QString> Leggi_VN_DOCUMENTO(const ContestoHost& host, const QString& prgMovimento,
                                    qint16 selettore);

// The run's counters and totals.
struct ContatoriSykot {
    std::array<qint64, 3> contaRecord{};   // customers, heads (D1), rows (D2)
    std::array<Importo, 3> totDocumento{}; // goods, discount, VAT of the current document
    std::array<Importo, 4> totMerce{};     // by document class 1 to 3
    std::array<Importo, 4> totSconti{};
    QSet<QString> ivaSegnalate; // VAT codes without a rate already told
};

// What the builder reads of the window.
struct InputRecordSykot {
    QString concessionario; // box 9
    QString casella;        // box 8
    QString progressivo;    // of the file name
    QString annoFinale;     // the last four characters of Dt(1)
    QString dataCreazione;  // yyyymmdd
    QString oraCreazione;   // hhmm
    QChar separatore = QLatin1Char('|');
};

struct RecordSykot {
    bool fine = false; // the user stopped at a missing link
    QString riga;
    QString rigaStampa;
};

// The amounts of a row (D2), worked out before its record is built; the failed read of the
// rate comes back here, for the run to show before the record asks for its links.
struct ImportiRigaSykot {
    bool conValore = false; // val_merce_doc is not Null
    Importo lordo;
    Importo sconto;
    Importo iva;
    bool senzaAliquota = false; // CA_IVA gave no rate for the row's VAT code
    std::optional<Fallimento> fallimento;
};

class CostruttoreSykot {
public:
    // A read that failed while a record is built goes to mostra when it happens, before the
    // record's next question: the run shows it.
    using MostraFallimento = std::function<void(const Fallimento&)>;
    CostruttoreSykot(const InputRecordSykot& input, ContatoriSykot& contatori,
                     LettureSykot& letture, MostraFallimento mostra);

    // Azzera_Vettori: counters and all totals to zero.
    void Azzera_Vettori();
    // The amounts of a row, for the D2 Prepara_Record builds of it.
    ImportiRigaSykot importiRiga(const RigaSykot& riga);
    // Prepara_Record: one record of the type; D1 of the head given, D2 of the head, the row and
    // its amounts.
    RecordSykot Prepara_Record(const QString& tipo, const QString& cliente,
                               const TestataSykot* testata = nullptr,
                               const RigaSykot* riga = nullptr,
                               const ImportiRigaSykot* importi = nullptr);

private:
    RecordSykot cliente(const QString& tipo, const QString& codice);
    RecordSykot documento(const QString& tipo, const QString& codice, const TestataSykot& t,
                          const RigaSykot* r, const ImportiRigaSykot* importi);
    RecordSykot chiusuraDocumenti();
    // A link of a field; false when the user chose to stop. trovato: the link was there, no
    // question asked.
    bool collegamento(QChar tipo, const QString& codiceHost, const QString& cliente,
                      const QString& titolo, QString& codice, bool* trovato = nullptr);
    void erroreCampo(int campo, int numero, const QString& descrizione);

    const InputRecordSykot& input_;
    ContatoriSykot& contatori_;
    LettureSykot& letture_;
    MostraFallimento mostra_;
    // Fields 1 to 6 of the rows (D2) of a document whose type's link was found: every row of
    // the document begins with them.
    struct InizioRighe {
        qint64 movimento = -1;
        QString riga;
    };
    InizioRighe inizioRighe_;
};

inline const QString kTitoloTestateDocumenti = QStringLiteral("Generazione Testate Documenti");
inline const QString kTitoloFileExport = QStringLiteral("Generazione file di Export");

} // namespace Sykot
