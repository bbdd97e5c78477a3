#pragma once

// The yearly load and unload totals of the cellar register, per wine category, depot and year
// (XX_PRO_CATVINO): the single-row reader and writer, and the store of one register run, which
// reads a year's rows once and collects its writes until the run stores them all at once.
//
//   ArchivioCatVino archivio(suite.azienda);
//   archivio.creaSeMancante({cat, dep, anno});         // row filter: first meeting
//   auto riga = archivio.riga({cat, dep, anno});        // stored + collected
//   archivio.aggiungi({cat, dep, anno}, carichi, scarichi);
//   ... Transazione t(db); archivio.scrivi(); t.conferma();

#include "hostdb/Esito.h"
#include "platform/Db.h"
#include "suitedb/ContestoSuite.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct ChiaveCatVino {
    QString cod_cat;
    QString cod_dep;
    qint32 num_esercizio = 0;

    bool operator==(const ChiaveCatVino&) const = default;
};
size_t qHash(const ChiaveCatVino& chiave, size_t seed = 0);

struct RigaCatVino {
    double qta_carichi = 0;
    double qta_scarichi = 0;

    double saldo() const { return qta_carichi - qta_scarichi; }
    bool operator==(const RigaCatVino&) const = default;
};

// The stored row of the key (a Null quantity reads 0); not found when there is none. A failure
// is returned under the reader's name, not reported.
Lettura<RigaCatVino> Leggi_XX_PRO_CATVINO(Db& azienda, const ChiaveCatVino& chiave);

// Mode 0 inserts the row; any other mode sets both quantities of the existing row: not found
// (false) for an update of a missing row, which writes nothing. A failure is returned under the
// writer's name.
Lettura<bool> Scrive_su_XX_PRO_CATVINO(Db& azienda, qint16 modo, const ChiaveCatVino& chiave,
                                       double carichi, double scarichi);

// The totals as one register run sees them: the stored rows of each year it asks for, read
// once, with the writes the run has collected so far applied. Nothing reaches the table until
// scrivi(), which the run calls inside its one transaction.
class ArchivioCatVino {
public:
    explicit ArchivioCatVino(Db& azienda) : azienda_(azienda) {}

    // Reads the rows of the year now (otherwise at the first question about it).
    DbError caricaEsercizio(qint32 anno);

    // The row as the run sees it; not found when neither stored nor collected. A failure to
    // read the year comes back under routine.
    Lettura<RigaCatVino> riga(const ChiaveCatVino& chiave, const QString& routine);

    // A row of zeros for a key met for the first time. true when it was missing.
    Lettura<bool> creaSeMancante(const ChiaveCatVino& chiave, const QString& routine);
    // Adds to the row's quantities (a missing row counts as zeros).
    DbError aggiungi(const ChiaveCatVino& chiave, double carichi, double scarichi);
    // Replaces the row's quantities; a missing row is created only for a non-zero total.
    DbError sostituisci(const ChiaveCatVino& chiave, double carichi, double scarichi);

    bool inSospeso() const { return !operazioni_.isEmpty(); }
    // Writes every collected change in the order collected; on success they are the stored
    // rows. The caller holds the transaction; on a failure it rolls back and calls annulla().
    DbError scrivi();
    // Forgets the collected changes: the run sees the stored rows again.
    void annulla();

private:
    enum class Tipo { Crea, Aggiungi, Sostituisci };
    struct Operazione {
        Tipo tipo;
        ChiaveCatVino chiave;
        double carichi = 0;
        double scarichi = 0;
    };

    DbError assicuraEsercizio(qint32 anno);
    // The row as the run sees it, its year already read.
    std::optional<RigaCatVino> vista(const ChiaveCatVino& chiave) const;
    DbError applica(const Operazione& operazione);

    Db& azienda_;
    QSet<qint32> esercizi_;
    QHash<ChiaveCatVino, RigaCatVino> memorizzate_;
    QHash<ChiaveCatVino, RigaCatVino> vista_;
    QList<Operazione> operazioni_;
};
