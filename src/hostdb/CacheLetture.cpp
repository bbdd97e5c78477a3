#include "hostdb/CacheLetture.h"

#include "hostdb/Articoli.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

#include <atomic>

namespace {

// Bumped by every write of a cached table; a cache that sees a new version empties the table.
std::array<std::atomic<quint64>, 5> versioni{};

const QString kNomiTabelle[] = {QStringLiteral("MG_TIPODOC"), QStringLiteral("CA_CAUMAG"),
                                QStringLiteral("MG_ARTBASE"), QStringLiteral("MG_ARTBASEUM"),
                                QStringLiteral("MG_DEPOSITI")};

} // namespace

void CacheLetture::tabellaScritta(const QString& tabella) {
    for (std::size_t i = 0; i < std::size(kNomiTabelle); ++i) {
        if (tabella.compare(kNomiTabelle[i], Qt::CaseInsensitive) == 0)
            versioni[i].fetch_add(1, std::memory_order_relaxed);
    }
}

void CacheLetture::svuota() {
    for (Righe& r : righe_)
        r.perChiave.clear();
}

template <typename Leggi>
Risultato<std::optional<QSqlRecord>> CacheLetture::riga(Tabella tabella, const QString& chiave,
                                                        Leggi leggi) {
    Righe& righe = righe_[tabella];
    const quint64 versione = versioni[tabella].load(std::memory_order_relaxed);
    if (righe.versione != versione) {
        righe.perChiave.clear();
        righe.versione = versione;
    }
    const auto trovata = righe.perChiave.constFind(chiave);
    if (trovata != righe.perChiave.cend())
        return {*trovata, {}};
    auto letta = leggi();
    if (letta.ok() && letta.valore)
        righe.perChiave.insert(chiave, *letta.valore);
    return letta;
}

Lettura<QString> CacheLetture::Leggi_MG_TIPODOC(qint16 selettore, const QString& codiceTipoDoc) {
    const auto r =
        riga(TipiDoc, codiceTipoDoc, [&] { return rigaMG_TIPODOC(contesto_, codiceTipoDoc); });
    if (!r.ok())
        return ValoriHost::erroreLettura<QString>(contesto_, QStringLiteral("Leggi_MG_TIPODOC"),
                                                  r.errore, QStringLiteral(""));
    return valoreMG_TIPODOC(r.valore, selettore);
}

Lettura<QVariant> CacheLetture::Leggi_CA_CAUMAG(const QString& codiceCausale, qint16 selettore) {
    const auto r =
        riga(Causali, codiceCausale, [&] { return rigaCA_CAUMAG(contesto_, codiceCausale); });
    if (!r.ok())
        return ValoriHost::erroreLettura<QVariant>(contesto_, QStringLiteral("Leggi_CA_CAUMAG"),
                                                   r.errore, QStringLiteral(""));
    return valoreCA_CAUMAG(r.valore, selettore);
}

Lettura<QVariant> CacheLetture::Leggi_MG_ArtBase(const QString& codiceArticolo, qint16 selettore) {
    const auto r =
        riga(Articoli, codiceArticolo, [&] { return rigaMG_ARTBASE(contesto_, codiceArticolo); });
    if (!r.ok())
        return ValoriHost::erroreLettura<QVariant>(contesto_, QStringLiteral("Leggi_MG_ArtBase"),
                                                   r.errore, QStringLiteral(""));
    return valoreMG_ArtBase(contesto_, r.valore, selettore);
}

qint16 CacheLetture::Leggi_MG_ARTBASEUM(const QString& codiceArticolo, const QString& codiceUm,
                                        qint16& principale, QString& moltiplicatore,
                                        QString& divisore) {
    const auto r = riga(UnitaArticoli, codiceArticolo + QChar(0x1f) + codiceUm,
                        [&] { return rigaMG_ARTBASEUM(contesto_, codiceArticolo, codiceUm); });
    if (!r.ok()) {
        moltiplicatore = QStringLiteral("");
        divisore = QStringLiteral("");
        return ValoriHost::riporta(contesto_, QStringLiteral("Leggi_MG_ARTBASEUM"), r.errore);
    }
    return valoreMG_ARTBASEUM(r.valore, principale, moltiplicatore, divisore);
}

qint16 CacheLetture::Leggi_MG_DEPOSITI(qint16 selettore, const QString& codiceDeposito,
                                       QString& valore) {
    const auto r =
        riga(Depositi, codiceDeposito, [&] { return rigaMG_DEPOSITI(contesto_, codiceDeposito); });
    if (!r.ok())
        return ValoriHost::riporta(contesto_, QStringLiteral("Leggi_MG_DEPOSITI"), r.errore);
    return valoreMG_DEPOSITI(r.valore, selettore, valore);
}
