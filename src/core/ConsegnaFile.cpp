/*
 * Keeps exported files in step with what the database has committed. A run takes the lock of its
 * folder, records its files in a table and writes them under temporary names. Before each commit
 * registra stores the lengths and the entry count in the same transaction, then confermata or
 * annullata settles them in memory. At the end concludi cuts the files to what was committed and
 * renames them, while rinuncia discards a run that committed nothing. The rows go last, so a run
 * that was stopped is still found and finished by recupera, which inizia calls first.
 */
#include "core/ConsegnaFile.h"

#include "platform/BloccoCartella.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/DiscoDurevole.h"
#include "platform/SqlDialect.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <map>

const QString ConsegnaFile::kTabella = QStringLiteral("XX_EXPORT_IN_CORSO");

QString ConsegnaFile::creazioneTabella(const SqlDialect& d) {
    // One row per file, with the data of the run repeated in each. The widths match the values
    // written: 38 for a UUID in braces, 19 for the start in kFormatoInizio, 64 for the name that
    // postazione() cuts.
    const QStringList colonne{
        d.colonnaTesto(QStringLiteral("id_corsa"), 38, false),
        d.colonnaTesto(QStringLiteral("nome_file"), 255, false),
        d.colonnaTesto(QStringLiteral("esportazione"), 40, false),
        d.colonnaTesto(QStringLiteral("postazione"), 64, false),
        d.colonnaTesto(QStringLiteral("inizio"), 19, false),
        d.colonnaTesto(QStringLiteral("cartella"), 1000, false),
        d.colonnaTesto(QStringLiteral("temporaneo"), 300, false),
        QStringLiteral("lunghezza numeric(19,0) NOT NULL"),
        QStringLiteral("voci numeric(19,0) NOT NULL"),
        QStringLiteral("CONSTRAINT XPK") + kTabella +
            QStringLiteral(" PRIMARY KEY (id_corsa, nome_file)"),
    };
    return d.creaTabellaSeManca(kTabella, colonne);
}

namespace {

const QString kRoutine = QStringLiteral("Consegna_File_Export");
const QString kFormatoInizio = QStringLiteral("yyyy-MM-dd HH:mm:ss");

ConsegnaFile::Osservatore& osservatore() {
    // Built at the first call, so it does not depend on the order in which global objects are
    // constructed.
    static ConsegnaFile::Osservatore o;
    return o;
}

void avvisa(ConsegnaFile::Punto punto, int n = 0) {
    if (osservatore())
        osservatore()(punto, n);
}

Fallimento fallimentoFile(const ErroreFile& errore) {
    return Fallimento{kRoutine, DbError::diFile(errore)};
}

QString postazione() {
    const QString nome = QSysInfo::machineHostName();
    return nome.isEmpty() ? QStringLiteral("?") : nome.left(64);
}

std::optional<Fallimento> creaTabella(Db& db) {
    if (const DbError e = db.esegui(ConsegnaFile::creazioneTabella(db.dialetto())).errore)
        return Fallimento{kRoutine, e};
    return std::nullopt;
}

QString data(const QString& inizio) {
    const QDateTime quando = QDateTime::fromString(inizio, kFormatoInizio);
    // A start that cannot be parsed is shown as it was stored; ora gives an empty text in that
    // case.
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy")) : inizio;
}

QString ora(const QString& inizio) {
    const QDateTime quando = QDateTime::fromString(inizio, kFormatoInizio);
    return quando.isValid() ? quando.toString(QStringLiteral("HH:mm")) : QString();
}

// One file of an interrupted run, as its record holds it.
struct FileInterrotto {
    QString nome;
    QString temporaneo;
    qint64 lunghezza = 0;
};

struct CorsaInterrotta {
    QString postazione;
    QString inizio;
    QString cartella;
    qint64 voci = 0;
    std::vector<FileInterrotto> file;

    // Whether a commit of the run registered anything.
    bool confermata() const {
        // Either sign is enough: entries may have been committed with every file still empty, and
        // a file may have grown without entries being counted.
        return voci > 0 || std::any_of(file.begin(), file.end(),
                                       [](const FileInterrotto& f) { return f.lunghezza > 0; });
    }
};

// Puts one interrupted run right under its folder's lock: the files its committed marks
// describe under their final names, the others removed. The delivered and removed names.
std::optional<ErroreFile> rimetti(const CorsaInterrotta& corsa, QStringList& consegnati,
                                  QStringList& rimossi) {
    const QDir cartella(corsa.cartella);
    for (const FileInterrotto& f : corsa.file) {
        const QString temporaneo = cartella.filePath(f.temporaneo);
        bool esiste = false;
        if (auto e = esisteFile(temporaneo, esiste))
            return e;
        if (!esiste)
            continue; // renamed already, or never written
        // A run that committed marks delivers its empty files too, as its end would have.
        if (f.lunghezza == 0 && !corsa.confermata()) {
            if (auto e = eliminaFile(temporaneo))
                return e;
            rimossi << f.temporaneo;
            continue;
        }
        // Anything past the recorded length was written after the last commit. With 1000 recorded
        // and 1500 bytes on disk, the last 500 are dropped, because the database does not count
        // them as sent and the next run will send them again.
        if (auto e = accorciaFile(temporaneo, f.lunghezza))
            return e;
        // The content must reach the disk before the rename; otherwise a power failure could leave
        // the final name on an incomplete file.
        if (auto e = sincronizzaFile(temporaneo))
            return e;
        if (auto e = sostituisciFile(temporaneo, cartella.filePath(f.nome)))
            return e;
        consegnati << f.nome;
    }
    // Lets a recovery that was itself interrupted be repeated: files renamed the first time have
    // no temporary left, but still belong in the message.
    for (const FileInterrotto& f : corsa.file)
        if (f.lunghezza > 0 && !consegnati.contains(f.nome))
            consegnati << f.nome; // given its name before the run was stopped
    // Makes the renames durable before the caller deletes the rows that would allow them to be
    // repeated.
    return sincronizzaCartella(corsa.cartella);
}

QString testoInterrotta(const CorsaInterrotta& corsa, const QString& voci,
                        const QStringList& consegnati, const QStringList& rimossi) {
    QString testo = QStringLiteral("L'esportazione avviata il ") + data(corsa.inizio) +
                    QStringLiteral(" alle ") + ora(corsa.inizio) +
                    QStringLiteral(" sulla postazione ") + corsa.postazione +
                    QStringLiteral(" è stata interrotta.") + kACapo;
    const QString cartella = QDir::toNativeSeparators(corsa.cartella);
    // Files are presented as holding sent data only if entries were committed; otherwise the user
    // is told that the next export sends everything again.
    if (corsa.voci > 0 && !consegnati.isEmpty()) {
        testo += QStringLiteral("I suoi file nella cartella <") + cartella + QStringLiteral("> (") +
                 consegnati.join(QStringLiteral(", ")) +
                 QStringLiteral(") contengono quanto risulta inviato: n. ") +
                 QString::number(corsa.voci) + u' ' + voci + u'.' + kACapo;
        testo += QStringLiteral("Ciò che non vi è compreso sarà inviato dalla prossima "
                                "esportazione, che sostituirà questi file: consegnarli prima di "
                                "ripeterla.");
    } else {
        testo += QStringLiteral("Nessuno dei suoi invii era stato confermato: la prossima "
                                "esportazione ripeterà l'invio.");
    }
    if (!rimossi.isEmpty())
        testo += kACapo + QStringLiteral("Rimossi dalla cartella <") + cartella +
                 QStringLiteral("> i file provvisori senza contrassegni: ") +
                 rimossi.join(QStringLiteral(", ")) + u'.';
    return testo;
}

} // namespace

// An empty function turns the notifications off, since avvisa tests it before calling.
void ConsegnaFile::osserva(Osservatore o) {
    osservatore() = std::move(o);
}

ConsegnaFile::Recupero ConsegnaFile::recupera(Db& db, const QString& esportazione,
                                              const QString& voci) {
    Recupero recupero;
    // The table is created if missing before it is read, so a database that has never seen an
    // export gives no rows instead of an error.
    if ((recupero.fallimento = creaTabella(db)))
        return recupero;
    const auto righe = db.righe(
        QStringLiteral("SELECT id_corsa, nome_file, postazione, inizio, cartella, temporaneo, "
                       "lunghezza, voci FROM ") +
            kTabella + QStringLiteral(" WHERE esportazione = ? ORDER BY id_corsa, nome_file"),
        {esportazione});
    if (!righe.ok()) {
        recupero.fallimento = Fallimento{kRoutine, righe.errore};
        return recupero;
    }
    std::map<QString, CorsaInterrotta> corse;
    for (const QSqlRecord& r : righe.valore) {
        // Rows with the same id_corsa fall into one entry. The fields of the run are equal in all
        // its rows, so assigning them again changes nothing; only the file differs.
        CorsaInterrotta& corsa = corse[Db::testo(r.value(0))];
        corsa.postazione = Db::testo(r.value(2));
        corsa.inizio = Db::testo(r.value(3));
        corsa.cartella = Db::testo(r.value(4));
        corsa.voci = r.value(7).toLongLong();
        corsa.file.push_back(
            {Db::testo(r.value(1)), Db::testo(r.value(5)), r.value(6).toLongLong()});
    }
    QStringList avvisi;
    for (const auto& [id, corsa] : corse) {
        // The lock tells a live run from a dead one: a running export holds its folder. Once
        // taken, it stays in presa to the end of this pass, covering both the files and the
        // deletion of the rows.
        auto presa = BloccoCartella::prendi(corsa.cartella, postazione());
        if (presa.occupata)
            continue; // still going on
        // The rows are kept, so the notice returns at each start until the recovery runs where the
        // folder can be reached. The other runs are still handled.
        if (presa.errore) {
            avvisi << QStringLiteral("L'esportazione avviata il ") + data(corsa.inizio) +
                          QStringLiteral(" alle ") + ora(corsa.inizio) +
                          QStringLiteral(" sulla postazione ") + corsa.postazione +
                          QStringLiteral(" è stata interrotta, ma la sua cartella non si "
                                         "raggiunge da questa postazione:") +
                          kACapo + presa.errore->riporto() + kACapo +
                          QStringLiteral("Ripetere l'esportazione dove la cartella si raggiunge.");
            continue;
        }
        QStringList consegnati;
        QStringList rimossi;
        if (auto e = rimetti(corsa, consegnati, rimossi)) {
            recupero.fallimento = fallimentoFile(*e);
            break;
        }
        // Deleted only after the files are in place. A stop between the two steps leaves the rows,
        // and the next recovery goes through the same files again without harm, skipping those
        // already renamed.
        const auto tolta = db.esegui(QStringLiteral("DELETE FROM ") + kTabella +
                                         QStringLiteral(" WHERE id_corsa = ?"),
                                     {id});
        if (!tolta.ok()) {
            recupero.fallimento = Fallimento{kRoutine, tolta.errore};
            break;
        }
        avvisi << testoInterrotta(corsa, voci, consegnati, rimossi);
    }
    // Set even when a later run failed: the runs settled before it have lost their rows, so their
    // notices could not be produced again.
    if (!avvisi.isEmpty())
        recupero.avviso = avvisi.join(kACapo + kACapo);
    return recupero;
}

ConsegnaFile::Inizio ConsegnaFile::inizia(Db& db, Destinazione destinazione) {
    Inizio inizio;
    Recupero recupero = recupera(db, destinazione.esportazione, destinazione.voci);
    // A notice alone is enough to stop the start. The recovered files must be handed over before a
    // new run replaces them; the next attempt no longer finds their rows and goes on.
    if (recupero.avviso || recupero.fallimento) {
        inizio.avviso = std::move(recupero.avviso);
        inizio.fallimento = std::move(recupero.fallimento);
        return inizio;
    }
    const QString adesso = QDateTime::currentDateTime().toString(kFormatoInizio);
    // The text left with the lock is the workstation and the start, parted by a tab. Another
    // workstation that finds the folder taken splits it again for its message, so the two places
    // must agree.
    auto presa = BloccoCartella::prendi(destinazione.cartella, postazione() + u'\t' + adesso);
    if (presa.occupata) {
        const QStringList chi = presa.occupata->split(u'\t');
        const QString nome = chi.value(0).isEmpty() ? QStringLiteral("?") : chi.value(0);
        const QString quando = chi.value(1);
        inizio.avviso = QStringLiteral("Esportazione in corso sulla postazione ") + nome +
                        QStringLiteral(" dalle ") + ora(quando) + QStringLiteral(" del ") +
                        data(quando) + QStringLiteral(" nella cartella <") +
                        QDir::toNativeSeparators(destinazione.cartella) + u'>' + kACapo +
                        QStringLiteral("Nulla è stato esportato: riprovare al suo termine.");
        return inizio;
    }
    if (presa.errore) {
        inizio.fallimento = fallimentoFile(*presa.errore);
        return inizio;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    // Built before the rows are inserted, because the constructor works out the temporary names
    // they record. It also takes over the lock.
    std::unique_ptr<ConsegnaFile> consegna(
        new ConsegnaFile(db, std::move(destinazione), std::move(presa.blocco), id));
    {
        // One transaction for all the rows, so that a run is recorded with every one of its files
        // or not at all.
        Transazione t(db);
        DbError errore = t.errore();
        for (const File& f : consegna->file_) {
            if (errore)
                break;
            errore = db.esegui(QStringLiteral("INSERT INTO ") + kTabella +
                                   QStringLiteral(" (id_corsa, nome_file, esportazione, "
                                                  "postazione, inizio, cartella, temporaneo, "
                                                  "lunghezza, voci) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                                  "0, 0)"),
                               {id, f.nome, consegna->destinazione_.esportazione, postazione(),
                                adesso, consegna->destinazione_.cartella, f.temporaneo})
                         .errore;
        }
        if (!errore)
            errore = t.conferma();
        if (errore) {
            // Makes the destructor's rinuncia return at once, without touching files or table.
            consegna->concluso_ = true; // nothing of it to deliver
            inizio.fallimento = Fallimento{kRoutine, errore};
            return inizio;
        }
    }
    inizio.consegna = std::move(consegna);
    avvisa(Punto::Presa);
    return inizio;
}

ConsegnaFile::ConsegnaFile(Db& db, Destinazione destinazione,
                           std::unique_ptr<BloccoCartella> blocco, QString id)
    : db_(db), destinazione_(std::move(destinazione)), blocco_(std::move(blocco)),
      id_(std::move(id)) {
    // Skips the opening brace and takes the first eight hexadecimal digits. finaleDi recognises
    // exactly this form, so the two must change together.
    const QString segno = id_.mid(1, 8);
    for (const QString& nome : destinazione_.nomi) {
        // Empty and repeated names are dropped; a repeated one would break the primary key on run
        // and file name.
        if (nome.isEmpty() ||
            std::any_of(file_.begin(), file_.end(), [&](const File& f) { return f.nome == nome; }))
            continue;
        // With a mark of 1a2b3c4d, "A.txt" is written as "A.txt.1a2b3c4d.tmp".
        file_.push_back({nome, nome + u'.' + segno + QStringLiteral(".tmp")});
    }
}

ConsegnaFile::~ConsegnaFile() {
    // A run that never reached its end (a No, a stop, a failure before anything committed)
    // leaves the previous run's files as they are; what it committed is still delivered.
    rinuncia();
}

// Goes back from a temporary path to the final one for messages; a path without the mark comes
// back unchanged.
QString ConsegnaFile::finaleDi(const QString& percorso) {
    static const QRegularExpression temporaneo(QStringLiteral("\\.[0-9a-f]{8}\\.tmp$"));
    QString finale = percorso;
    finale.remove(temporaneo);
    return finale;
}

QString ConsegnaFile::rigaConsegnati(const QStringList& percorsi) {
    // By folder, in the order the files came: "File nella cartella <F>: A, B".
    QStringList cartelle;
    QHash<QString, QStringList> nomi;
    for (const QString& p : percorsi) {
        const QFileInfo info(p);
        const QString cartella = QDir::toNativeSeparators(info.absolutePath());
        if (!nomi.contains(cartella))
            cartelle << cartella;
        nomi[cartella] << info.fileName();
    }
    QString riga;
    for (const QString& cartella : cartelle)
        riga += kACapo + QStringLiteral("File nella cartella <") + cartella +
                QStringLiteral(">: ") + nomi[cartella].join(QStringLiteral(", "));
    return riga;
}

// Callers ask for the final path and write where this sends them. A path in another folder, or a
// name not declared for the run, comes back as it is and is written directly, outside the
// protection of the run.
QString ConsegnaFile::percorso(const QString& finale) const {
    const QFileInfo info(finale);
    const QString cartella = QDir::cleanPath(info.absolutePath());
    if (cartella != QDir::cleanPath(QFileInfo(destinazione_.cartella).absoluteFilePath()))
        return finale;
    for (const File& f : file_)
        if (f.nome == info.fileName())
            return QDir(destinazione_.cartella).filePath(f.temporaneo);
    return finale;
}

// To be called inside the caller's transaction, just before its commit, with the entries added
// since the last one. The new values wait in inAttesa and vociInAttesa_ until confermata or
// annullata tells how the commit went.
std::optional<Fallimento> ConsegnaFile::registra(Db& db, qint64 voci) {
    const QDir cartella(destinazione_.cartella);
    bool nuovi = false;
    for (File& f : file_) {
        const QString temporaneo = cartella.filePath(f.temporaneo);
        // A negative length, as for a file not yet written, counts as 0.
        f.inAttesa = std::max<qint64>(lunghezzaFile(temporaneo), 0);
        if (f.inAttesa == f.registrata)
            continue;
        // The bytes go to disk before their length is recorded. In the other order a crash after
        // the commit could leave a file shorter than the table says.
        if (auto e = sincronizzaFile(temporaneo))
            return fallimentoFile(*e);
        nuovi = nuovi || f.registrata == 0;
        const auto scritta = db.esegui(QStringLiteral("UPDATE ") + kTabella +
                                           QStringLiteral(" SET lunghezza = ? WHERE id_corsa = ? "
                                                          "AND nome_file = ?"),
                                       {f.inAttesa, id_, f.nome});
        if (!scritta.ok())
            return Fallimento{kRoutine, scritta.errore};
    }
    // For a file recorded for the first time, its name in the folder must be durable as well as
    // its content.
    if (nuovi)
        if (auto e = sincronizzaCartella(destinazione_.cartella))
            return fallimentoFile(*e);
    // With 100 entries confirmed and 20 more passed in, 120 is pending: confermata makes it the
    // confirmed count, annullata goes back to 100.
    vociInAttesa_ = voci_ + voci;
    if (voci != 0) {
        const auto scritta = db.esegui(QStringLiteral("UPDATE ") + kTabella +
                                           QStringLiteral(" SET voci = ? WHERE id_corsa = ?"),
                                       {vociInAttesa_, id_});
        if (!scritta.ok())
            return Fallimento{kRoutine, scritta.errore};
    }
    avvisa(Punto::PrimaDelCommit);
    return std::nullopt;
}

// Call it only after the commit has succeeded: from here on these lengths are what concludi keeps
// of the files.
void ConsegnaFile::confermata() {
    for (File& f : file_)
        f.registrata = f.inAttesa;
    voci_ = vociInAttesa_;
    avvisa(Punto::DopoIlCommit);
}

// After a rollback the files may hold more than the confirmed lengths. The surplus stays on disk
// for now and is not cut here.
void ConsegnaFile::annullata() {
    for (File& f : file_)
        f.inAttesa = f.registrata;
    vociInAttesa_ = voci_;
}

std::optional<Fallimento> ConsegnaFile::rinuncia() {
    if (concluso_)
        return std::nullopt;
    // Committed data can no longer be given up, since the database counts it as sent, so the run
    // is delivered instead.
    if (voci_ > 0 ||
        std::any_of(file_.begin(), file_.end(), [](const File& f) { return f.registrata > 0; }))
        return concludi();
    const QDir cartella(destinazione_.cartella);
    for (File& f : file_) {
        // Files dealt with by an earlier call that failed halfway are skipped, so the call can be
        // repeated.
        if (f.consegnato)
            continue;
        const QString temporaneo = cartella.filePath(f.temporaneo);
        bool esiste = false;
        if (auto e = esisteFile(temporaneo, esiste))
            return fallimentoFile(*e);
        if (esiste)
            if (auto e = eliminaFile(temporaneo))
                return fallimentoFile(*e);
        f.consegnato = true;
    }
    if (auto e = sincronizzaCartella(destinazione_.cartella))
        return fallimentoFile(*e);
    // The rows outlive the temporary files: if a removal fails above, they remain and a later
    // recovery can finish the work.
    const auto tolta = db_.esegui(
        QStringLiteral("DELETE FROM ") + kTabella + QStringLiteral(" WHERE id_corsa = ?"), {id_});
    if (!tolta.ok())
        return Fallimento{kRoutine, tolta.errore};
    concluso_ = true;
    consegnati_.clear();
    // The lock is released after the rows are gone. Released earlier, it would let another
    // workstation take this run for an interrupted one.
    blocco_.reset();
    return std::nullopt;
}

std::optional<Fallimento> ConsegnaFile::concludi() {
    if (concluso_)
        return std::nullopt;
    const QDir cartella(destinazione_.cartella);
    // All files are cut and synced before the first rename, so a failure in this pass leaves every
    // final name as it was.
    for (File& f : file_) {
        const QString temporaneo = cartella.filePath(f.temporaneo);
        const qint64 lunghezza = lunghezzaFile(temporaneo);
        if (lunghezza < 0)
            continue;
        // With marks, only the committed part is kept, and a file with nothing committed becomes
        // empty. Without them, everything written is delivered.
        if (destinazione_.conMarche) {
            if (auto e = accorciaFile(temporaneo, f.registrata))
                return fallimentoFile(*e);
        }
        if (auto e = sincronizzaFile(temporaneo))
            return fallimentoFile(*e);
    }
    QStringList consegnati;
    int rinominati = 0;
    for (File& f : file_) {
        const QString finale = cartella.filePath(f.nome);
        // Matters when the call is repeated after a failure: a file already renamed has no
        // temporary, and without this test the branch below would delete the file just delivered.
        // scritto keeps it in the list of delivered files.
        if (f.consegnato) {
            if (f.scritto)
                consegnati << finale;
            continue;
        }
        const QString temporaneo = cartella.filePath(f.temporaneo);
        bool esiste = false;
        if (auto e = esisteFile(temporaneo, esiste))
            return fallimentoFile(*e);
        if (esiste) {
            if (auto e = sostituisciFile(temporaneo, finale))
                return fallimentoFile(*e);
            consegnati << finale;
        } else if (auto e = eliminaFile(finale)) {
            // Not written by this run: gone, as a run starts by removing its files.
            return fallimentoFile(*e);
        }
        f.consegnato = true;
        f.scritto = esiste;
        if (esiste)
            avvisa(Punto::DopoUnaRinomina, ++rinominati);
    }
    // The renames must be durable before the rows go, because afterwards nothing would tell a
    // recovery to complete them.
    if (auto e = sincronizzaCartella(destinazione_.cartella))
        return fallimentoFile(*e);
    avvisa(Punto::DopoLeRinomine);
    const auto tolta = db_.esegui(
        QStringLiteral("DELETE FROM ") + kTabella + QStringLiteral(" WHERE id_corsa = ?"), {id_});
    if (!tolta.ok())
        return Fallimento{kRoutine, tolta.errore};
    // Set only once the rows are deleted. Until then the run counts as open, and a further call,
    // or the destructor, tries again.
    concluso_ = true;
    consegnati_ = consegnati;
    blocco_.reset();
    return std::nullopt;
}
