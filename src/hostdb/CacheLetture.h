#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

// A cache for one run (a register, an import, a posting) of the master rows that the run
// reads again and again. Each reader gives the same values as the reader of the same name;
// only found rows are kept, so a row that the run creates is found at once. The writers of a
// cached table call tabellaScritta, which empties that table in every cache. Not shared
// between threads.
class CacheLetture {
public:
    explicit CacheLetture(ContestoHost contesto) : contesto_(std::move(contesto)) {}

    Lettura<QString> Leggi_MG_TIPODOC(qint16 selettore, const QString& codiceTipoDoc);
    Lettura<QVariant> Leggi_CA_CAUMAG(const QString& codiceCausale, qint16 selettore);
    Lettura<QVariant> Leggi_MG_ArtBase(const QString& codiceArticolo, qint16 selettore);
    qint16 Leggi_MG_ARTBASEUM(const QString& codiceArticolo, const QString& codiceUm,
                              qint16& principale, QString& moltiplicatore, QString& divisore);
    qint16 Leggi_MG_DEPOSITI(qint16 selettore, const QString& codiceDeposito, QString& valore);

    const ContestoHost& contesto() const { return contesto_; }
    void svuota();

    // To be called by every writer of MG_TIPODOC, CA_CAUMAG, MG_ARTBASE, MG_ARTBASEUM or
    // MG_DEPOSITI once its change is written; other tables are ignored.
    static void tabellaScritta(const QString& tabella);

private:
    enum Tabella { TipiDoc, Causali, Articoli, UnitaArticoli, Depositi, kTabelle };

    // The row of a key: from the cache, else from the database (kept when found). nullopt
    // with an error when the read failed (not yet reported).
    template <typename Leggi>
    Risultato<std::optional<QSqlRecord>> riga(Tabella tabella, const QString& chiave, Leggi leggi);

    struct Righe {
        quint64 versione = 0;
        QHash<QString, QSqlRecord> perChiave;
    };

    ContestoHost contesto_;
    std::array<Righe, kTabelle> righe_;
};
