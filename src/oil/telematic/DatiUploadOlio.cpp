/*
 * Keeps in memory the tables and lookups that the upload records need, so that rows do not query
 * the database again and again. carica() empties everything and reads four tables in full or for
 * the period; it has to succeed before the lookups by code mean anything. The other data is filled
 * on demand: rigaCollegata() and localita() read and store by themselves, while the ricorda
 * methods store what a caller has worked out. Lookups that return a pointer point into these
 * containers, so a new carica() makes such pointers invalid.
 */
#include "oil/telematic/DatiUploadOlio.h"

#include "hostdb/ValoriHost.h"

#include <QDate>
#include <QSqlRecord>

namespace Olio {
namespace {

// Trimming lets a code stored with padding, such as "ITA01   ", match a lookup for "ITA01".
QString testoRecord(const QSqlRecord& r, int i) {
    return Db::testo(r.value(i)).trimmed();
}

// A Null flag becomes "0", the same as the default of OrigineSpecificaUploadOlio.
QString flagRecord(const QSqlRecord& r, int i) {
    return r.value(i).isNull() ? QStringLiteral("0") : testoRecord(r, i);
}

} // namespace

std::optional<Fallimento> DatiUploadOlio::carica(const ContestoHost& host, const QString& dataIni,
                                                 const QString& dataFin) {
    origini_.clear();
    originiSpecifiche_.clear();
    contenitori_.clear();
    lotti_.clear();
    righeCollegate_.clear();
    localita_.clear();
    articoli_.clear();
    codiciSianParti_.clear();
    areeParti_.clear();
    campiOperazione_.clear(); // keyed by the origins just cleared
    DbError errore = host.azienda.scorri(
        QStringLiteral(
            "SELECT Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Tp_Lav, Fl_Bio FROM XX_TAB_ORIGINE"),
        {}, [&](const QSqlRecord& r) {
            // The values follow the column order of the SELECT, so the query and the fields of
            // OrigineUploadOlio must change together. When two codes are equal after trimming, the
            // later row replaces the earlier one.
            origini_.insert(testoRecord(r, 0),
                            OrigineUploadOlio{testoRecord(r, 1), testoRecord(r, 2),
                                              testoRecord(r, 3), testoRecord(r, 4),
                                              testoRecord(r, 5)});
            return true;
        });
    // Each further read runs only if the ones before it succeeded, so errore keeps the first
    // failure.
    if (errore.ok())
        errore = host.azienda.scorri(
            QStringLiteral("SELECT Cod_OriS, Fl1, Fl2, Fl3 FROM XX_TAB_ORIGINES"), {},
            [&](const QSqlRecord& r) {
                originiSpecifiche_.insert(testoRecord(r, 0),
                                          {flagRecord(r, 1), flagRecord(r, 2), flagRecord(r, 3)});
                return true;
            });
    if (errore.ok())
        errore = host.azienda.scorri(
            QStringLiteral("SELECT Cod_Rec, Clib1_Rec FROM XX_TAB_RECIPIENTI"), {},
            [&](const QSqlRecord& r) {
                // The code is trimmed to serve as key, but the container field is kept with its
                // blanks.
                contenitori_.insert(testoRecord(r, 0), r.value(1).isNull() ? QStringLiteral("0")
                                                                           : Db::testo(r.value(1)));
                return true;
            });
    if (errore.ok()) {
        const QDate inizio = QDate::fromString(dataIni, QStringLiteral("yyyyMMdd"));
        const QDate fine = QDate::fromString(dataFin, QStringLiteral("yyyyMMdd"));
        // The upper bound is the day after dataFin, excluded: with 20240131 it is 1 February, so a
        // movement at 18:30 on 31 January still counts.
        errore = host.azienda.scorri(
            QStringLiteral("SELECT L.cod_art, L.prg_movimento, L.prg_movimento_riga, L.Cod_Lotto "
                           "FROM MG_LOTTI_RIG L JOIN MG_MOVMAGT T "
                           "ON T.prg_movimento = L.prg_movimento "
                           "WHERE T.dat_movimento >= ? AND T.dat_movimento < ?"),
            {inizio, fine.addDays(1)}, [&](const QSqlRecord& r) {
                // The key is article, movement and movement row. Unlike the inserts above, emplace
                // keeps the first lot read when a key comes twice.
                lotti_.emplace(std::make_tuple(testoRecord(r, 0), r.value(1).toInt(),
                                               static_cast<qint16>(r.value(2).toInt())),
                               Db::testo(r.value(3)));
                return true;
            });
    }
    if (!errore.ok())
        return Fallimento{kRoutineRigaOperazioni, errore};
    // Reached only after all four reads, so a first load that fails leaves caricati() false.
    caricati_ = true;
    return std::nullopt;
}

// The pointer stays good until the next carica(), as nothing else changes origini_. The same code
// therefore gives the same address, which lets ChiaveCampiOperazione compare origins by pointer.
const OrigineUploadOlio* DatiUploadOlio::origine(const QString& codice) const {
    const auto trovata = origini_.constFind(codice.trimmed());
    return trovata == origini_.cend() ? nullptr : &*trovata;
}

const OrigineSpecificaUploadOlio* DatiUploadOlio::origineSpecifica(const QString& codice) const {
    const auto trovata = originiSpecifiche_.constFind(codice.trimmed());
    return trovata == originiSpecifiche_.cend() ? nullptr : &*trovata;
}

std::optional<QString> DatiUploadOlio::contenitore(const QString& codice) const {
    const auto trovato = contenitori_.constFind(codice.trimmed());
    if (trovato == contenitori_.cend())
        return std::nullopt;
    return *trovato;
}

std::optional<QString> DatiUploadOlio::lotto(const QString& articolo, qint32 movimento,
                                             qint16 riga) const {
    // The article is trimmed like the stored key; movement and row must match exactly.
    const auto trovato = lotti_.find(std::make_tuple(articolo.trimmed(), movimento, riga));
    if (trovato == lotti_.end())
        return std::nullopt;
    return trovato->second;
}

Lettura<RigaCollegataOlio> DatiUploadOlio::rigaCollegata(const ContestoHost& host,
                                                         qint32 movimento) {
    if (const auto letta = righeCollegate_.find(movimento); letta != righeCollegate_.end())
        return {Esito::kTrovato, letta->second};
    const auto r =
        host.azienda.primaRiga(QStringLiteral("SELECT des_campo_libero4, Qta_Merce FROM MG_MOVMAGR "
                                              "WHERE prg_movimento = ? AND prg_movimento_riga = 1"),
                               {movimento});
    // A failure is not stored, so the next call for this movement reads again.
    if (!r.ok())
        return Lettura<RigaCollegataOlio>::fallita(QStringLiteral("Leggi_MG_MOVMAGR"), r.errore);
    RigaCollegataOlio riga;
    if (r.valore) {
        riga.esiste = true;
        riga.recipiente = Db::testo(r.valore->value(0)).trimmed();
        riga.quantita = r.valore->value(1);
    }
    // Stored also when row 1 is missing, with esiste false, so such a movement is queried only
    // once.
    righeCollegate_.emplace(movimento, riga);
    return {Esito::kTrovato, riga};
}

// The code is used as given, without trimming: "A1" and "A1 " are two entries, so callers must
// spell it the same way here and in ricordaArticolo. Use the pointer before the next
// ricordaArticolo, which may move the entries.
const ArticoloUploadOlio* DatiUploadOlio::articolo(const QString& codice) const {
    const auto trovato = articoli_.constFind(codice);
    return trovato == articoli_.cend() ? nullptr : &*trovato;
}

void DatiUploadOlio::ricordaArticolo(const QString& codice, const ArticoloUploadOlio& articolo) {
    articoli_.insert(codice, articolo);
}

namespace {

// nullptr means never remembered; a pointer to an empty text means the value was already worked
// out and is empty. The result points into valori, so the hash must outlive it.
const QString* trovatoInDatiOlio(const QHash<QString, QString>& valori, const QString& codice) {
    const auto trovato = valori.constFind(codice);
    return trovato == valori.cend() ? nullptr : &*trovato;
}

} // namespace

const QString* DatiUploadOlio::codiceSianParte(const QString& codice) const {
    return trovatoInDatiOlio(codiciSianParti_, codice);
}

void DatiUploadOlio::ricordaCodiceSianParte(const QString& codice, const QString& sian) {
    codiciSianParti_.insert(codice, sian);
}

const QString* DatiUploadOlio::areaParte(const QString& codice) const {
    return trovatoInDatiOlio(areeParti_, codice);
}

void DatiUploadOlio::ricordaAreaParte(const QString& codice, const QString& area) {
    areeParti_.insert(codice, area);
}

const CampiOperazioneOlio*
DatiUploadOlio::campiOperazione(const ChiaveCampiOperazione& chiave) const {
    // In a std::map, entries stay in place when others are added, so this pointer survives later
    // calls of ricordaCampiOperazione with other keys.
    const auto trovati = campiOperazione_.find(chiave);
    return trovati == campiOperazione_.end() ? nullptr : &trovati->second;
}

void DatiUploadOlio::ricordaCampiOperazione(const ChiaveCampiOperazione& chiave,
                                            const CampiOperazioneOlio& campi) {
    campiOperazione_.insert_or_assign(chiave, campi);
}

Lettura<Localita> DatiUploadOlio::localita(const ContestoHost& host, qint16 modo,
                                           const QString& chiave) {
    // The mode is part of the key because the same text may be looked up in more than one mode.
    const auto k = std::make_pair(modo, chiave);
    if (const auto letta = localita_.find(k); letta != localita_.end())
        return {Esito::kTrovato, letta->second};
    Lettura<Localita> l = Leggi_CA_LOCALITA(host, modo, chiave);
    // Only a read without error is kept; after a failure the next call asks the database again.
    if (!l.errore())
        localita_.emplace(k, l.valore);
    return l;
}

} // namespace Olio
