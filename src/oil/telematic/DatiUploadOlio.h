#pragma once

// The master data the oil upload files read for every row, loaded once per run: the oil
// origins, the specific origins with their flags, the storage vessels' container field and
// the lot rows of the period; the first row of a linked movement, the articles and the
// localities of the subjects are kept once read.
//
//   DatiUploadOlio dati;
//   if (const auto fallimento = dati.carica(host, stato.DataIni, stato.DataFin)) ...report it
//   if (const OrigineUploadOlio* o = dati.origine("ITA01")) ...

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/NazioniLocalita.h"
#include "oil/telematic/ListaCampiOperazione.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace Olio {

// The routine the errors of an operations record's row name.
inline const QString kRoutineRigaOperazioni = QStringLiteral("Prepara_Riga_OPERREGI");

struct OrigineSpecificaUploadOlio {
    QString Fl1 = QStringLiteral("0"); // harvest date and time declared
    QString Fl2 = QStringLiteral("0"); // milling date and time
    QString Fl3 = QStringLiteral("0"); // vintage
};

// The columns of an article that the operations record reads.
struct ArticoloUploadOlio {
    QString origine;
    QString recipiente;
    bool gestioneLotti = false;
    QString lotto;
    QString formato = QStringLiteral("1");
    bool nonEtichettato = false;
    QString annata;
    QString numeroCertificato;
    QVariant dataCertificato;
};

// Row 1 of a movement: its vessel code (trimmed) and quantity, as stored.
struct RigaCollegataOlio {
    bool esiste = false;
    QString recipiente;
    QVariant quantita;
};

// The fields an operation's record lists (Lista_Campi_Operazione), with each listed field
// number marked.
struct CampiOperazioneOlio {
    ListaCampiOperazioneOlio lista;
    std::array<bool, 100> elencati{};
};

class DatiUploadOlio {
public:
    // Reads the tables of the period (yyyymmdd bounds). The failure of a read, unreported.
    std::optional<Fallimento> carica(const ContestoHost& host, const QString& dataIni,
                                     const QString& dataFin);
    bool caricati() const { return caricati_; }

    // By trimmed code; nullptr when missing.
    const OrigineUploadOlio* origine(const QString& codice) const;
    const OrigineSpecificaUploadOlio* origineSpecifica(const QString& codice) const;
    // The vessel's Clib1_Rec ("0" when Null); nullopt when there is no such vessel.
    std::optional<QString> contenitore(const QString& codice) const;
    // Cod_Lotto of the lot row of a movement row; nullopt when it has none.
    std::optional<QString> lotto(const QString& articolo, qint32 movimento, qint16 riga) const;
    // Row 1 of the movement (read once per movement, found also when it has none:
    // RigaCollegataOlio::esiste); kErroreDb with the failure, unreported.
    Lettura<RigaCollegataOlio> rigaCollegata(const ContestoHost& host, qint32 movimento);
    // An article as the operations record took it earlier in the run; nullptr the first time.
    const ArticoloUploadOlio* articolo(const QString& codice) const;
    void ricordaArticolo(const QString& codice, const ArticoloUploadOlio& articolo);
    // A party's SIAN code and its nation's area as the operations record took them earlier in
    // the run; nullptr the first time.
    const QString* codiceSianParte(const QString& codice) const;
    void ricordaCodiceSianParte(const QString& codice, const QString& sian);
    const QString* areaParte(const QString& codice) const;
    void ricordaAreaParte(const QString& codice, const QString& area);
    // Lista_Campi_Operazione of the same inputs earlier in the run; nullptr the first time.
    using ChiaveCampiOperazione =
        std::tuple<QString, qint16, QString, const OrigineUploadOlio*, const OrigineUploadOlio*>;
    const CampiOperazioneOlio* campiOperazione(const ChiaveCampiOperazione& chiave) const;
    void ricordaCampiOperazione(const ChiaveCampiOperazione& chiave,
                                const CampiOperazioneOlio& campi);
    // Leggi_CA_LOCALITA, each mode and key read once.
    Lettura<Localita> localita(const ContestoHost& host, qint16 modo, const QString& chiave);

private:
    bool caricati_ = false;
    QHash<QString, OrigineUploadOlio> origini_;
    QHash<QString, OrigineSpecificaUploadOlio> originiSpecifiche_;
    QHash<QString, QString> contenitori_;
    std::map<std::tuple<QString, qint32, qint16>, QString> lotti_;
    std::map<qint32, RigaCollegataOlio> righeCollegate_;
    std::map<std::pair<qint16, QString>, Localita> localita_;
    QHash<QString, ArticoloUploadOlio> articoli_;
    QHash<QString, QString> codiciSianParti_;
    QHash<QString, QString> areeParti_;
    std::map<ChiaveCampiOperazione, CampiOperazioneOlio> campiOperazione_;
};

} // namespace Olio
