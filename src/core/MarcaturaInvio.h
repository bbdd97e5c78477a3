#pragma once

// The marks of a run that sends entries to others (a transfer, an export): each entry is
// claimed inside the run's transaction by an update that sets its mark only where it is not
// set yet, so the rows it changed tell whether another workstation took the entry first. The
// caller writes the entry's records after the claim and commits once they are written: an
// entry whose records failed is rolled back unmarked, and no entry goes into two files.
//
//   MarcaturaInvio marca(azienda, {"CG_PRINOTAT", "flg_trasf_coge = 1", "prg_prinota = ?",
//                                  "(flg_trasf_coge IS NULL OR flg_trasf_coge <> 1)"});
//   switch (marca.prendi({prg})) {            // opens the transaction when none is open
//   case MarcaturaInvio::Esito::PresaAltrove: continue;   // counted in preseAltrove()
//   case MarcaturaInvio::Esito::Errore: ... marca.errore(), reported by the caller
//   case MarcaturaInvio::Esito::Presa: break;
//   }
//   if (the records failed) { marca.annulla(); cut the files back; ... }
//   if (const DbError e = marca.conferma()) { cut the files back; ... }
//
// With a ConsegnaFile (consegnaIn), each commit also stores, in its own transaction, how much
// of the run's files its marks describe.
//
// A transaction the database gave up (Db: a deadlock victim, a lock not granted in time, a
// statement cancelled) is no refused entry: from then on nothing of the marks reaches the
// database, every call answering that failure (persa()).

#include "platform/Db.h"

#include <QString>

#include <optional>

class ConsegnaFile;
struct ErroreFile;

class MarcaturaInvio {
public:
    struct Marca {
        QString tabella;    // the table holding the mark
        QString imposta;    // what the mark sets
        QString chiave;     // the entry's row, with its "?"
        QString nonMarcata; // the condition of a row not marked yet
    };

    MarcaturaInvio(Db& db, Marca marca);
    // Claims not committed are rolled back.
    ~MarcaturaInvio();
    MarcaturaInvio(const MarcaturaInvio&) = delete;
    MarcaturaInvio& operator=(const MarcaturaInvio&) = delete;

    enum class Esito {
        Presa,        // the entry is this run's until conferma() or annulla()
        PresaAltrove, // marked meanwhile by another workstation: the run leaves it out
        Errore,       // the claim failed (errore()); the transaction is rolled back
    };
    // The key's values in the order of its "?". giaMarcata: the run read the entry as sent
    // already and sends it again (the user asked for those too): its mark is set whatever it
    // holds, and a row that is not there is a failure.
    Esito prendi(const Parametri& chiave, bool giaMarcata = false);
    // A further statement of the entry's mark, in the same transaction (the rows of a
    // document); a failure leaves the transaction to the caller's annulla().
    DbError esegui(const QString& sql, const Parametri& parametri);
    // The claims of the open transaction, not committed yet.
    int inSospeso() const { return inSospeso_; }
    // The failure that lost the run's transaction, or none: once set, prendi() answers Errore
    // with it and esegui(), conferma() and registraFile() return it, sending nothing.
    const DbError& persa() const { return persa_; }
    // Commits the claims made since the last commit.
    DbError conferma();
    // Rolls back the claims not committed.
    void annulla();
    // With a ConsegnaFile: commits the claims not committed, or opens a transaction of its own,
    // registering the files as they stand: what the run wrote after its last mark (the tables
    // that close it, the records of entries it does not mark) is then kept by their end.
    DbError registraFile();
    // The run's files, registered by every commit in its transaction (ConsegnaFile); null for
    // none.
    void consegnaIn(ConsegnaFile* consegna) { consegna_ = consegna; }

    const DbError& errore() const { return errore_; }
    // The entries left out because another workstation had taken them.
    qint64 preseAltrove() const { return preseAltrove_; }

private:
    Db& db_;
    QString tabella_;
    QString rimarca_; // the mark whatever the row holds
    QString presa_;   // the mark where the row holds none
    std::optional<Transazione> transazione_;
    ConsegnaFile* consegna_ = nullptr;
    int inSospeso_ = 0; // claims of the open transaction
    DbError errore_;
    DbError persa_;
    qint64 preseAltrove_ = 0;

    // The failure as it is, kept in persa_ when it lost the transaction.
    DbError tieni(DbError errore);
};

// The report of a run stopped by a write that failed: the entry (with its article, "la
// registrazione n. 12 del 05/03/2026"), the file and the system's error.
QString testoScritturaInterrotta(const QString& voce, const ErroreFile& errore);
// The report of a run stopped because the mark of an entry was refused.
QString testoMarcaRifiutata(const QString& voce, const DbError& errore);
// Whether a mark failed on the entry's own rows: one of them missing, a key or a value its
// tables refuse. The run tells it (testoVoceRifiutata) and goes on without the entry; any other
// failure is the database's or the disk's and stops the run (testoMarcaRifiutata).
bool rifiutoDellaVoce(const DbError& errore);
// The report of an entry left out because its rows refused its mark, the run going on.
QString testoVoceRifiutata(const QString& voce, const DbError& errore);
