#pragma once

// The files a run hands to another program (a transfer, an export, the telematic files of a
// final print), whole or absent whatever happens to the run:
//  - one run per destination folder at a time, across workstations (BloccoCartella), from its
//    start to its end; another workstation is told who holds it and writes nothing;
//  - the run writes each file under a temporary name in that folder (percorso());
//  - before each commit that marks entries as sent, the files are flushed to the disk and their
//    lengths stored, in that same transaction, in the run's record (registra());
//  - at the end each file takes its final name in one step, replacing the previous run's
//    file, and the record goes (concludi()).
// A run killed meanwhile leaves its record. The next run of that export finds it before it
// prepares anything (recupera()): the temporary files are cut back to what the committed
// marks describe and take their final names, those without a committed mark are removed, and
// the user is told; that run stops there. So an entry is marked exactly when it stands whole
// under a final name.
//
//   auto inizio = ConsegnaFile::inizia(db, {"TRASFERIMENTO_COGE", "registrazioni", cartella,
//                                           {"MOVIM.DAT", "CLIENTI.DAT"}, true});
//   if (!inizio.consegna) return tell(inizio.avviso or inizio.fallimento);   // nothing written
//   FileTelematico file(inizio.consegna->percorso(finale));
//   marca.consegnaIn(inizio.consegna.get());   // each conferma() registers the files
//   ...
//   if (auto f = inizio.consegna->concludi()) ...   // the final names

#include "platform/Fallimento.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BloccoCartella;
class Db;
class SqlDialect;

class ConsegnaFile {
public:
    // The suite table of the runs in progress, one row a file of each run.
    static const QString kTabella;
    // The statement that creates it where it is missing.
    static QString creazioneTabella(const SqlDialect& dialetto);

    struct Destinazione {
        QString esportazione; // the run's name in its record ("TRASFERIMENTO_COGE")
        QString voci;         // what it sends, plural, for the messages ("registrazioni")
        QString cartella;     // the destination folder
        QStringList nomi;     // the final names (file names in cartella) the run may write
        // true: the run marks what it sends, and a file keeps only what a committed mark
        // describes; false (a trial run): the files are handed over as written.
        bool conMarche = true;
    };

    struct Inizio {
        std::unique_ptr<ConsegnaFile> consegna; // null: the run must not start
        std::optional<QString> avviso;          // why not, told as information
        std::optional<Fallimento> fallimento;   // or the failure that stopped it
    };
    // What a run calls before anything else: recovers what a killed run of this export left
    // (avviso tells it: the run stops there), then takes the destination (avviso: busy) and
    // commits the run's record.
    static Inizio inizia(Db& db, Destinazione destinazione);

    struct Recupero {
        std::optional<QString> avviso;        // the runs found interrupted, told to the user
        std::optional<Fallimento> fallimento; // a step that failed: the record stays
    };
    // The interrupted runs of the export, put right (see above); what a window opening calls.
    // A run still going on elsewhere holds its folder and is left alone.
    static Recupero recupera(Db& db, const QString& esportazione, const QString& voci);

    // Gives up (rinuncia()) unless concluded: a run ends with concludi() to deliver.
    ~ConsegnaFile();
    ConsegnaFile(const ConsegnaFile&) = delete;
    ConsegnaFile& operator=(const ConsegnaFile&) = delete;

    const Destinazione& destinazione() const { return destinazione_; }
    // The path the run writes for the final path (cartella and one of nomi), or the final
    // path itself when it names no file of the run.
    QString percorso(const QString& finale) const;
    // The final path of a temporary one (any other path as it is), for the messages.
    static QString finaleDi(const QString& percorso);

    // Inside the transaction that commits voci further marks, just before its commit, once the
    // run handed its lines to the system (its writers flushed or closed): the files on the disk and
    // their lengths in the run's record. A failure leaves the transaction to roll back.
    std::optional<Fallimento> registra(Db& db, qint64 voci);
    // After that commit, or after its rollback.
    void confermata();
    void annullata();

    // The end of the run, stopped or not, outside any transaction: each file cut back to what
    // the committed marks describe, on the disk, then under its final name (a file the run did
    // not write is removed, as the run starts anew), and the record removed. A failure leaves
    // the record for recupera().
    std::optional<Fallimento> concludi();
    // The end of a run that gives its files up, outside any transaction: when no mark of it
    // committed, its temporary files are removed and the final names left as they stand (a
    // run refused at its commit must not replace the previous run's files); otherwise
    // concludi(). A failure leaves the record for recupera().
    std::optional<Fallimento> rinuncia();
    // The final paths the run delivered, once concluded (those it wrote).
    const QStringList& consegnati() const { return consegnati_; }
    // The line that names them after a run's finish text, with its line break before, one
    // line a folder ("File nella cartella <F>: A, B"); empty for none.
    static QString rigaConsegnati(const QStringList& percorsi);

    // For the tests that kill a run: told at each step of the delivery.
    enum class Punto {
        Presa,           // the destination taken, the run's record committed
        PrimaDelCommit,  // files registered, the transaction about to commit
        DopoIlCommit,    // the marks committed
        DopoUnaRinomina, // a file under its final name (n: how many so far)
        DopoLeRinomine,  // every file under its final name, the record still there
    };
    using Osservatore = std::function<void(Punto punto, int n)>;
    static void osserva(Osservatore osservatore);

private:
    struct File {
        QString nome;            // final name in the folder
        QString temporaneo;      // temporary name in the folder
        qint64 registrata = 0;   // the length its committed record holds
        qint64 inAttesa = 0;     // the length registra() stored, not committed yet
        bool consegnato = false; // under its final name (or removed) by concludi()
        bool scritto = false;    // and it was this run's file
    };

    ConsegnaFile(Db& db, Destinazione destinazione, std::unique_ptr<BloccoCartella> blocco,
                 QString id);

    Db& db_;
    Destinazione destinazione_;
    std::unique_ptr<BloccoCartella> blocco_;
    QString id_;
    std::vector<File> file_;
    qint64 voci_ = 0; // entries the committed record holds
    qint64 vociInAttesa_ = 0;
    bool concluso_ = false;
    QStringList consegnati_;
};
