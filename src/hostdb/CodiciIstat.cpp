/*
 * Runs two updates on the common archives: municipality codes for localities and parties, and
 * country codes. Each run asks for confirmation, opens a log, reads its text file from the program
 * folder and checks the whole of it before writing inside a single transaction. The row routines
 * hand their failures back instead of showing them, and inUnaTransazione shows them once the
 * transaction is over. The run then closes the log and, unless bad content or the database stopped
 * it, shows a summary and passes the log to the opener.
 */
#include "hostdb/CodiciIstat.h"

#include "core/FileUtente.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "hostdb/RiportoEsecuzione.h"
#include "hostdb/ValoriHost.h"
#include "platform/Cp1252.h"
#include "platform/FileIntero.h"
#include "platform/FileLog.h"
#include "platform/ProgramFolder.h"
#include "platform/RiportoFallimenti.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QSqlRecord>

#include <functional>
#include <variant>

using namespace ValoriHost;

namespace {

// Stages of the runs, as their error reports number them.
constexpr int kFaseLog = 20;
constexpr int kFaseLettura = 50;
constexpr int kFaseRecord = 60;
// Shared by the failures that close a run: the transaction's start or commit, the read of the
// parties, and the log's lines or closing.
constexpr int kFaseFine = 80;

// recordComuni counts its offsets from this tag: six characters and one separator put the province
// code at position 7. A tag of another length would shift the fields.
const QString kTagComune = QStringLiteral("istatc");

// The summary texts already end in a blank, so 12 is shown after two blanks.
QString conSpazio(int numero) {
    return u' ' + QString::number(numero);
}

// Gives a rejected piece of a file the type that erroreEsecuzione takes for database errors, so
// that both are shown in the same form.
DbError erroreFormato(const QString& descrizione) {
    return DbError::proprio(descrizione);
}

// The log of a run, created anew (never through a link left in a shared folder). When it
// cannot be created its lines are dropped; why it could not, and a line or the closing that
// failed, are given back for the run to show.
class LogEsecuzione {
public:
    // The folder is made inside the initializer because log_ needs it when it is constructed.
    // cartellaCreata hands back the string it was given.
    LogEsecuzione(const AmbienteCodici& ambiente, const QString& nome)
        : log_(cartellaCreata(ambiente.cartellaLog), nome) {}

    const std::optional<ErroreFile>& erroreCreazione() const { return log_.erroreCreazione(); }
    void scrivi(const QString& riga) { log_.scrivi(riga); }
    std::optional<ErroreFile> chiudi() { return log_.chiudi(); }
    QString percorso() const { return QDir::toNativeSeparators(log_.percorso()); }
    // The path as the opener gets it; percorso() gives the same path with the platform's
    // separators, for the message texts.
    const QString& file() const { return log_.percorso(); }

private:
    // A folder that cannot be made shows in the log's creation.
    static const QString& cartellaCreata(const QString& cartella) {
        QDir().mkpath(cartella);
        return cartella;
    }

    FileLog log_;
};

// The lines of a file of the program folder, or why it could not be read.
std::variant<QStringList, ErroreFile> leggiFile(const AmbienteCodici& ambiente,
                                                const QString& nome) {
    const FileIntero file = FileIntero::leggi(QDir(ambiente.cartellaProgramma).filePath(nome));
    if (file.errore)
        return *file.errore;
    return righeTesto(file.contenuto);
}

// Shows why a file of the program folder could not be read: seMancante when it is not there,
// else the system's error.
void riportaLettura(Dialoghi& dialoghi, const AmbienteCodici& ambiente, const ErroreFile& errore,
                    const QString& seMancante) {
    if (errore.tipo == ErroreFile::Tipo::NonTrovato)
        dialoghi.critico(seMancante, ambiente.titolo);
    else
        erroreEsecuzione(dialoghi, errore, kFaseLettura, ambiente.titolo);
}

// Shows why the log could not be created, or why its lines or its closing failed.
void riportaLog(Dialoghi& dialoghi, const AmbienteCodici& ambiente,
                const std::optional<ErroreFile>& errore, int fase) {
    if (errore)
        erroreEsecuzione(dialoghi, *errore, fase, ambiente.titolo);
}

void apriLog(const AmbienteCodici& ambiente, const LogEsecuzione& log) {
    // Calling an empty std::function throws, so an environment without an opener skips this step.
    if (ambiente.apriLog)
        ambiente.apriLog(log.file());
}

struct LocalitaTrovata {
    QString codice;
    QString provincia;
    QString codicePostale;
};

// The localities whose column equals the key.
Risultato<QList<QSqlRecord>> localita(const ContestoHost& contesto, const QString& colonna,
                                      const QString& chiave) {
    // Only the key is bound as a parameter. The column name is joined into the SQL text, so it
    // must be a fixed name from the code; Aggiorna_CA_LOCALITA passes one of two literals.
    return contesto.archiviComuni().righe(
        QStringLiteral("SELECT cod_localita, sig_istat_loc, sig_prov, Cod_Cap FROM %1 WHERE ")
                .arg(contesto.tabellaComune(QStringLiteral("CA_LOCALITA"))) +
            colonna + QStringLiteral(" = ? ORDER BY cod_localita"),
        {chiave});
}

// A name as the archive's NOCASE collation compares it: only A-Z fold.
QString chiaveNocase(const QString& testo) {
    // "ROMA" and "Roma" both become "roma", while "FORLÌ" becomes "forlÌ" and stays different from
    // "forlì". A full toLower() would match names that the collation keeps apart.
    QString chiave = testo;
    for (QChar& c : chiave) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return chiave;
}

// The localities by name, read once for the scan of the parties, which writes none of them;
// each name keeps its rows in code order.
class LocalitaPerNome {
public:
    // Keeps references to both arguments, so both must outlive this object.
    LocalitaPerNome(const ContestoHost& contesto, std::optional<Fallimento>& fallimento)
        : contesto_(contesto), fallimento_(fallimento) {}

    // nullopt after a database error, its failure left in fallimento.
    std::optional<QList<QSqlRecord>> trova(const QString& nome) {
        // The table is read at the first search, so a scan that meets no incomplete party does not
        // read it. An unknown name gives an empty list, not nullopt: the scan goes on after the
        // first and stops at the second.
        if (!perNome_ && !leggi())
            return std::nullopt;
        return perNome_->value(chiaveNocase(nome));
    }

private:
    bool leggi() {
        const auto righe = contesto_.archiviComuni().righe(
            QStringLiteral("SELECT cod_localita, sig_istat_loc, sig_prov, Cod_Cap, des_localita "
                           "FROM %1 ORDER BY cod_localita")
                .arg(contesto_.tabellaComune(QStringLiteral("CA_LOCALITA"))));
        if (!righe.ok()) {
            fallimento_ = Fallimento{QStringLiteral("Leggi_CA_LOCALITA"), righe.errore};
            return false;
        }
        // Set after a good read, even when the table has no rows, so that a value here means
        // "already read" and an empty table is not queried again.
        perNome_.emplace();
        for (const QSqlRecord& r : righe.valore) {
            const QVariant nome = r.value(QStringLiteral("des_localita"));
            // A null name would turn into the empty string and match a party whose locality name
            // is blank.
            if (!nome.isNull())
                (*perNome_)[chiaveNocase(nome.toString())].append(r);
        }
        return true;
    }

    const ContestoHost& contesto_;
    std::optional<Fallimento>& fallimento_;
    std::optional<QHash<QString, QList<QSqlRecord>>> perNome_;
};

// Rows changed so far, for the summary; corsaComuni clears them when the transaction is not kept.
struct Conteggi {
    int localita = 0;
    int anagrafiche = 0;
};

// false at the first database error, its failure left in fallimento.
bool aggiornaLocalita(const ContestoHost& contesto, const QList<RecordComune>& record,
                      LogEsecuzione& log, Conteggi& conteggi,
                      std::optional<Fallimento>& fallimento) {
    for (const RecordComune& r : record) {
        // A postal code whose last three digits read as 100 marks a chief town: "10100" gives 1,
        // while "10015" gives "015" and so 0.
        const qint16 capoluogo = numeroIniziale(r.codicePostale.right(3)) == 100.0 ? 1 : 0;
        auto esito = Aggiorna_CA_LOCALITA(contesto, kPerNome, r.nome.toUpper(), r.provincia,
                                          r.comune, capoluogo);
        // The postal code is tried just when no locality bears the name. An ambiguous name is not
        // searched again and goes to the log as ambiguous.
        if (esito.esito == kLocalitaNonTrovata)
            esito = Aggiorna_CA_LOCALITA(contesto, kPerCodicePostale, r.codicePostale, r.provincia,
                                         r.comune, capoluogo);
        // One test covers both searches, because the second result replaces the first.
        if (esito.errore()) {
            fallimento = esito.fallimento;
            return false;
        }
        const QString comune = QStringLiteral("Il Comune di <") + inColonnaFissa(r.nome, 30) +
                               QStringLiteral("> Con codice Comune <") + r.comune +
                               QStringLiteral("> e cod. Provincia <") + r.provincia;
        // A locality that already has its code matches none of these branches: it is neither
        // counted nor logged, so running the same file again stays quiet about it.
        if (esito.esito == kLocalitaAggiornata)
            ++conteggi.localita;
        else if (esito.esito == kLocalitaNonTrovata)
            log.scrivi(comune + QStringLiteral("> Non è presente su q/"));
        else if (esito.esito == kLocalitaAmbigua)
            log.scrivi(comune +
                       QStringLiteral("> corrisponde a più Località su q/: non aggiornato"));
    }
    return true;
}

// Exact length and ASCII digits: with quante 3, "001" passes while "1", "0011" and "00a" fail.
// QChar::isDigit() would also let through the digits of other scripts.
bool soloCifre(const QString& testo, qsizetype quante) {
    if (testo.size() != quante)
        return false;
    for (const QChar c : testo) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Every municipality record of the file, or nullopt with the first bad record in nonValido:
// a bad file writes nothing.
std::optional<QList<RecordComune>> recordDelFile(const QStringList& righe, QString& nonValido) {
    // A line that does not start with the tag adds nothing. A file without records therefore gives
    // an empty list, not nullopt, and the run still goes on to the parties.
    QList<RecordComune> tutti;
    for (const QString& riga : righe) {
        const QList<RecordComune> record = recordComuni(riga, &nonValido);
        // nonValido must be empty on entry. A rejected record starts with the tag and so is never
        // empty, which makes this test enough.
        if (!nonValido.isEmpty())
            return std::nullopt;
        for (const RecordComune& r : record) {
            // recordComuni has checked the layout; this checks the contents. The two codes need
            // exactly three digits each because a chief town stores them joined, and
            // Aggiorna_CA_LOCALITA takes six characters as the complete form.
            if (!soloCifre(r.provincia, 3) || !soloCifre(r.comune, 3) || taglia(r.nome).isEmpty() ||
                !soloCifre(taglia(r.codicePostale), 5)) {
                // Rebuilt from the four fields kept, so the report lacks the section between
                // municipality code and name that recordComuni drops.
                nonValido = QStringLiteral("istatc") + r.provincia + u'|' + r.comune + u'|' +
                            r.nome + u'|' + r.codicePostale;
                return std::nullopt;
            }
        }
        tutti += record;
    }
    return tutti;
}

// Picks the parties worth a lookup: an Italian country code, some residence data lacking, and a
// locality name to search by. A null country is not taken as Italian.
bool anagraficaIncompleta(const QSqlRecord& r) {
    const QVariant nazione = r.value(QStringLiteral("Cod_naz"));
    if (nullo(nazione))
        return false;
    const QString codiceNazione = taglia(nazione.toString()).toUpper();
    if (codiceNazione != QStringLiteral("000") && codiceNazione != QStringLiteral("IT"))
        return false;
    const QVariant provincia = r.value(QStringLiteral("sig_prov_res"));
    // The province also counts as lacking when it holds only blanks; the locality code and the
    // postal code are tested with nullo alone.
    const bool incompleta = nullo(provincia) || taglia(provincia.toString()).isEmpty() ||
                            nullo(r.value(QStringLiteral("cod_localita_res"))) ||
                            nullo(r.value(QStringLiteral("cod_cap_res")));
    if (!incompleta)
        return false;
    const QVariant nome = r.value(QStringLiteral("des_localita_res"));
    // Names with an apostrophe or a small accented vowel are left out before the lookup, so they
    // produce no log line either: "Forlì" is passed over, "Milano" goes on.
    return !nullo(nome) && Verifica_Car_Accentati(nome.toString()) == 0;
}

// Gives a party the code, postal code and province of its locality, as residence and as
// tax address.
DbError scriviLocalitaAnagrafica(const ContestoHost& contesto, const QString& codice,
                                 const QSqlRecord& loc) {
    const QString codiceLocalita = testoItaliano(loc.value(QStringLiteral("cod_localita")));
    const QString cap = taglia(testoItaliano(loc.value(QStringLiteral("Cod_Cap"))));
    const QString provincia = taglia(testoItaliano(loc.value(QStringLiteral("sig_prov"))));
    // The locality code is written in any case. Postal code and province join the statement only
    // when the locality has them, so a blank does not overwrite what the party holds.
    QString sql = QStringLiteral("UPDATE %1 SET cod_localita_res = ?, cod_localita_fis = ?")
                      .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE")));
    // The placeholders are positional: each pair of values must be appended in step with its piece
    // of SQL, and cod_anagra must come last. With both optional pieces there are seven values,
    // with neither there are three.
    Parametri valori{codiceLocalita, codiceLocalita};
    if (!cap.isEmpty()) {
        sql += QStringLiteral(", cod_cap_res = ?, cod_cap_fis = ?");
        valori << cap << cap;
    }
    if (!provincia.isEmpty()) {
        sql += QStringLiteral(", sig_prov_res = ?, sig_prov_fis = ?");
        valori << provincia << provincia;
    }
    sql += QStringLiteral(" WHERE cod_anagra = ?");
    valori << codice;
    return contesto.archiviComuni().esegui(sql, valori).errore;
}

// false at the first database error: a routine's failure left in fallimento, or the parties'
// read, which the run tells in its own form, in erroreRun.
bool aggiornaAnagrafiche(const ContestoHost& contesto, LogEsecuzione& log, Conteggi& conteggi,
                         std::optional<Fallimento>& fallimento, DbError& erroreRun) {
    const QString routine = QStringLiteral("Aggiorna_Codici_Istat");
    Db& db = contesto.archiviComuni();
    // The rows are all in memory before the loop starts, so the updates of the same table below do
    // not disturb the reading.
    const auto anagrafiche =
        db.righe(QStringLiteral("SELECT cod_anagra, Cod_naz, des_localita_res, cod_localita_res, "
                                "cod_cap_res, sig_prov_res FROM %1 ORDER BY cod_anagra")
                     .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"))));
    if (!anagrafiche.ok()) {
        erroreRun = anagrafiche.errore;
        return false;
    }
    LocalitaPerNome localitaPerNome(contesto, fallimento);
    for (const QSqlRecord& r : anagrafiche.valore) {
        if (!anagraficaIncompleta(r))
            continue;
        const QString codice = testoItaliano(r.value(QStringLiteral("cod_anagra")));
        const QString nome = testoItaliano(r.value(QStringLiteral("des_localita_res")));
        const auto trovate = localitaPerNome.trova(taglia(nome).toUpper());
        // trova has already left the failure in fallimento, through the reference given to its
        // constructor.
        if (!trovate)
            return false;
        const QString anagrafica = QStringLiteral("L'anagrafica del Cli/For <") + codice;
        if (trovate->isEmpty()) {
            log.scrivi(anagrafica +
                       QStringLiteral("> ha una Località non conosciuta dal Sistema (") + nome +
                       QStringLiteral("). Controllare."));
            continue;
        }
        // The name alone cannot tell which of several localities is meant, so the party is logged
        // and left as it is; only a single match is written.
        if (trovate->size() > 1) {
            log.scrivi(anagrafica +
                       QStringLiteral("> ha una Località presente più volte nel Sistema (") + nome +
                       QStringLiteral("): non aggiornata. Controllare."));
            continue;
        }
        if (const DbError scritto = scriviLocalitaAnagrafica(contesto, codice, trovate->first());
            !scritto.ok()) {
            fallimento = Fallimento{routine, scritto};
            return false;
        }
        ++conteggi.anagrafiche;
    }
    return true;
}

// The hourglass pointer while a run works.
class Clessidra {
public:
    // The cast gives null when there is no application object or it is not a GUI one, and the
    // pointer is then left alone. Qt stacks override cursors, so each one set here needs its
    // restore.
    Clessidra() : attiva_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (attiva_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Clessidra() {
        if (attiva_)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore a second time and take away a cursor set by other code.
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;

private:
    bool attiva_;
};

} // namespace

qint16 Verifica_Car_Accentati(const QString& testo) {
    static const QString kSegni = QStringLiteral("'èéìòàù");
    // Only small vowels are listed: "Forlì" gives 1 and "FORLÌ" gives 0. A name must therefore be
    // tested before it is turned into capitals.
    for (const QChar c : testo) {
        if (kSegni.contains(c))
            return 1;
    }
    return 0;
}

Lettura<bool> Aggiorna_CA_LOCALITA(const ContestoHost& contesto, qint16 modoRicerca,
                                   const QString& chiave, const QString& codiceProvincia,
                                   const QString& codiceComune, qint16 capoluogo) {
    // A mode other than kPerNome searches by postal code.
    const auto trovate = localita(contesto,
                                  modoRicerca == kPerNome ? QStringLiteral("des_localita")
                                                          : QStringLiteral("Cod_Cap"),
                                  chiave);
    if (!trovate.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, trovate.errore, false);
    if (trovate.valore.isEmpty())
        return esitoLettura(kLocalitaNonTrovata);
    if (trovate.valore.size() > 1)
        return esitoLettura(kLocalitaAmbigua);
    const QSqlRecord& loc = trovate.valore.first();
    const QString codice = testoItaliano(loc.value(QStringLiteral("cod_localita")));
    const QVariant istat = loc.value(QStringLiteral("sig_istat_loc"));
    const QString tabellaLocalita = contesto.tabellaComune(QStringLiteral("CA_LOCALITA"));
    Risultato<int> scritto;
    // With municipality 272 and province 001, a chief town without a code gets "272001" and
    // flg_provincia 1, another locality gets "272". Both statements set flg_agg_release to 0.
    if (nullo(istat)) {
        if (capoluogo == 1)
            scritto = contesto.archiviComuni().esegui(
                QStringLiteral("UPDATE %1 SET sig_istat_loc = ?, flg_provincia = 1, "
                               "flg_agg_release = 0 WHERE cod_localita = ?")
                    .arg(tabellaLocalita),
                {codiceComune + codiceProvincia, codice});
        else
            scritto = contesto.archiviComuni().esegui(
                QStringLiteral("UPDATE %1 SET sig_istat_loc = ?, flg_agg_release = 0 "
                               "WHERE cod_localita = ?")
                    .arg(tabellaLocalita),
                {codiceComune, codice});
    } else if (capoluogo == 1 && istat.toString().size() < 6) {
        // A chief town that holds the short form, such as "272", is completed to "272001", and its
        // flags stay as they are. Once the code has six characters the branch below applies, so a
        // second run leaves it alone.
        scritto = contesto.archiviComuni().esegui(
            QStringLiteral("UPDATE %1 SET sig_istat_loc = ? WHERE cod_localita = ?")
                .arg(tabellaLocalita),
            {codiceComune + codiceProvincia, codice});
    } else {
        // Leaves before the check of scritto, since nothing has been executed on this path.
        return esitoLettura(kLocalitaGiaCodificata);
    }
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaLocalita, scritto.errore, false);
    return esitoLettura(kLocalitaAggiornata);
}

Lettura<bool> Aggiorna_CA_NAZIONI(const ContestoHost& contesto, const QString& nome,
                                  const QString& codice) {
    // All countries with this name are changed, and the number of rows written decides between
    // found and not found. The name is bound as given; corsaStati passes it in capitals.
    const auto scritto = contesto.archiviComuni().esegui(
        QStringLiteral("UPDATE %1 SET cod_pae_uic = ? WHERE des_naz = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_NAZIONI"))),
        {codice, nome});
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaNazioni, scritto.errore, false);
    return esitoLettura(scritto.valore > 0 ? Esito::kTrovato : Esito::kNonTrovato);
}

QStringList righeTesto(const QByteArray& contenuto) {
    const QString testoFile = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    // "a\rb\r\nc" gives the lines a, b and c. The LF right after a CR is skipped with it; other
    // LFs stay in the text because recordComuni needs them to end its records.
    for (qsizetype i = 0; i < testoFile.size(); ++i) {
        if (testoFile[i] != u'\r')
            continue;
        righe << taglia(testoFile.mid(inizio, i - inizio));
        if (i + 1 < testoFile.size() && testoFile[i + 1] == u'\n')
            ++i;
        inizio = i + 1;
    }
    // Text after the last CR still counts as a line, while a file that ends with CR or CR LF adds
    // no empty line.
    if (inizio < testoFile.size())
        righe << taglia(testoFile.mid(inizio));
    return righe;
}

QList<RecordComune> recordComuni(const QString& riga, QString* nonValido) {
    QList<RecordComune> record;
    QString resto = riga;
    // Stops without an error at text that does not start with the tag, so whatever follows the
    // last record of a line is ignored.
    while (resto.startsWith(kTagComune)) {
        const qsizetype fine = resto.indexOf(u'\n');
        const QString testoRecord = fine < 0 ? resto : resto.left(fine);
        const QString corpo = testoRecord.mid(11);
        // A record needs its LF, something after the eleven fixed characters, and three separators
        // in that rest. Records read before a bad one are still returned, so a caller that wants
        // all or nothing must look at nonValido.
        if (fine < 0 || testoRecord.size() < 12 || corpo.count(u'|') < 3) {
            if (nonValido)
                *nonValido = testoRecord;
            break;
        }
        // "istatc|001|272|x|Torino|10100" gives province "001" and the rest "272|x|Torino|10100",
        // whose sections 0, 2 and 3 are municipality, name and postal code. Section 3 runs to the
        // end, so extra separators land in the postal code, where recordDelFile rejects them.
        record << RecordComune{testoRecord.mid(7, 3), corpo.section(u'|', 0, 0),
                               corpo.section(u'|', 2, 2), corpo.section(u'|', 3)};
        resto = resto.mid(fine + 1);
    }
    return record;
}

namespace {

// Runs the updates of a run in one transaction on the common archives: all kept, or none.
// false when they failed or the transaction could not start or commit; the failure the updates
// gave back (a routine's, or the run's own) is shown once the transaction has been rolled back.
using AggiornamentiIstat =
    std::function<bool(std::optional<Fallimento>& fallimento, DbError& erroreRun)>;
bool inUnaTransazione(const ContestoHost& contesto, const AmbienteCodici& ambiente,
                      const AggiornamentiIstat& aggiornamenti) {
    std::optional<Fallimento> fallimento;
    DbError erroreRun;
    bool scritto = false;
    DbError errore;
    {
        // The block ends the transaction before a message is shown; otherwise it would stay open
        // for as long as the user leaves the dialog up.
        Transazione transazione(contesto.archiviComuni());
        // When the transaction cannot start, the updates are not called and errore takes the
        // reason from transazione.
        scritto = transazione.ok() && aggiornamenti(fallimento, erroreRun);
        errore = scritto ? transazione.conferma() : transazione.errore();
    }
    if (fallimento)
        riporta(contesto.dialoghi, *fallimento);
    if (erroreRun)
        erroreEsecuzione(contesto, erroreRun, kFaseFine, ambiente.titolo);
    if (!errore.ok())
        erroreEsecuzione(contesto, errore, kFaseFine, ambiente.titolo);
    // A failed commit counts as a failure even though the updates themselves succeeded.
    return scritto && errore.ok();
}

} // namespace

namespace {

// The locality update once confirmed: the file checked whole, then the localities and the
// parties in one transaction; each failure shown once, after its transaction.
EsitoCodici corsaComuni(const ContestoHost& contesto, const AmbienteCodici& ambiente) {
    const Clessidra clessidra;
    EsitoCodici esito = kCodiciAggiornati;
    Conteggi conteggi;
    LogEsecuzione log(ambiente, kLogComuni);
    // A log that cannot be created is reported but does not stop the run.
    riportaLog(contesto.dialoghi, ambiente, log.erroreCreazione(), kFaseLog);
    const auto letto = leggiFile(ambiente, kFileComuni);
    if (const auto* errore = std::get_if<ErroreFile>(&letto))
        riportaLettura(contesto.dialoghi, ambiente, *errore,
                       QStringLiteral("Il file dei comuni non è presente.Impossibile Proseguire"));
    const QStringList* righe = std::get_if<QStringList>(&letto);
    QString nonValido;
    const auto record = righe ? recordDelFile(*righe, nonValido) : std::nullopt;
    bool fallito = false; // a bad file or a database error: nothing written, no summary
    if (!righe) {
        // fallito stays false here: after the message about the file, the run still closes the
        // log, shows the summary for nothing updated and calls the opener.
        esito = kCodiciNonAggiornati;
    } else if (!record) {
        erroreEsecuzione(
            contesto.dialoghi,
            erroreFormato(QStringLiteral("Record dei comuni non valido (") + nonValido + u')'),
            kFaseRecord, ambiente.titolo);
        esito = kCodiciNonAggiornati;
        fallito = true;
    } else {
        const bool scritto =
            inUnaTransazione(contesto, ambiente, [&](auto& fallimento, DbError& erroreRun) {
                // A failure on the localities keeps the parties from being started, and the
                // localities already changed are rolled back with the rest.
                return aggiornaLocalita(contesto, *record, log, conteggi, fallimento) &&
                       aggiornaAnagrafiche(contesto, log, conteggi, fallimento, erroreRun);
            });
        if (!scritto) {
            // The counts were raised row by row, but the rows they stand for have been rolled
            // back.
            conteggi = {};
            esito = kCodiciNonAggiornati;
            fallito = true;
        }
    }
    // The log is closed on failures too, and before the summary and the opener, so that closing
    // errors are shown first and the user opens a finished file.
    riportaLog(contesto.dialoghi, ambiente, log.chiudi(), kFaseFine);
    if (fallito)
        return esito;

    const QString fileLog = QStringLiteral("Controllare il file di log <") + log.percorso();
    if (conteggi.localita > 0 || conteggi.anagrafiche > 0)
        contesto.dialoghi.messaggio(
            QStringLiteral("Sono state aggiornate n. ") + conSpazio(conteggi.localita) +
                QStringLiteral(" Località e n. ") + conSpazio(conteggi.anagrafiche) +
                QStringLiteral(" Anagrafiche ") + kACapo + fileLog +
                QStringLiteral("> dei comuni e delle anagrafiche non aggiornati"),
            ambiente.titolo, Dialoghi::Icona::Nessuna);
    else
        contesto.dialoghi.messaggio(
            QStringLiteral("Non ci Sono località e Anagrafiche da aggiornare.") + kACapo + fileLog +
                QStringLiteral("> dei comuni Non aggiornati perchè non presenti su q/"),
            ambiente.titolo, Dialoghi::Icona::Nessuna);
    apriLog(ambiente, log);
    return esito;
}

// The country update once confirmed, in the same way.
EsitoCodici corsaStati(const ContestoHost& contesto, const AmbienteCodici& ambiente) {
    const Clessidra clessidra;
    EsitoCodici esito = kCodiciAggiornati;
    int aggiornate = 0;
    LogEsecuzione log(ambiente, kLogStati);
    riportaLog(contesto.dialoghi, ambiente, log.erroreCreazione(), kFaseLog);
    const auto letto = leggiFile(ambiente, kFileStati);
    if (const auto* errore = std::get_if<ErroreFile>(&letto))
        riportaLettura(
            contesto.dialoghi, ambiente, *errore,
            QStringLiteral("Il file degli Stati non è presente. Impossibile Proseguire"));
    const QStringList* righe = std::get_if<QStringList>(&letto);
    // The whole file is checked first: a bad line writes nothing.
    struct Stato {
        QString codice;
        QString nome;
    };
    QList<Stato> stati;
    QString nonValida;
    if (righe) {
        for (const QString& riga : *righe) {
            // Since empty lines are passed over here, a line rejected below is never empty, and
            // nonValida alone can mark the failure.
            if (riga.isEmpty() || riga.startsWith(u'*') || riga.startsWith(u'-'))
                continue;
            const qsizetype tab = riga.indexOf(u'\t');
            // The first tab divides code from name, and later tabs stay in the name. A line
            // without a tab gives two empty strings and is rejected by the next test.
            const Stato stato{tab < 0 ? QString() : taglia(riga.left(tab)),
                              tab < 0 ? QString() : taglia(riga.mid(tab + 1))};
            if (stato.codice.isEmpty() || stato.nome.isEmpty()) {
                nonValida = riga;
                break;
            }
            stati << stato;
        }
    }
    bool fallito = false;
    if (!righe) {
        esito = kCodiciNonAggiornati;
    } else if (!nonValida.isEmpty()) {
        erroreEsecuzione(
            contesto.dialoghi,
            erroreFormato(QStringLiteral("Riga degli Stati non valida (") + nonValida + u')'),
            kFaseLettura, ambiente.titolo);
        esito = kCodiciNonAggiornati;
        fallito = true;
    } else {
        const bool scritto = inUnaTransazione(contesto, ambiente, [&](auto& fallimento, DbError&) {
            for (const Stato& stato : stati) {
                const QString nomeMaiuscolo = stato.nome.toUpper();
                // Italy and names with an apostrophe or a small accented vowel are passed over,
                // neither counted nor logged. The name is tested as read, because in capitals its
                // accented vowels would no longer be recognised.
                if (nomeMaiuscolo == QStringLiteral("ITALIA") ||
                    Verifica_Car_Accentati(stato.nome) == 1)
                    continue;
                const auto r = Aggiorna_CA_NAZIONI(contesto, nomeMaiuscolo, stato.codice);
                if (r.errore()) {
                    // Returning false makes inUnaTransazione undo the countries already updated
                    // and then show this failure.
                    fallimento = r.fallimento;
                    return false;
                }
                // A country absent from the table goes to the log and does not stop the run.
                if (r.valore)
                    ++aggiornate;
                else
                    log.scrivi(QStringLiteral("La Nazione <") + stato.codice + u'-' +
                               inColonnaFissa(nomeMaiuscolo, 30) +
                               QStringLiteral("> non è presente su q/"));
            }
            return true;
        });
        // The count needs no reset here, because the return below skips the summary.
        if (!scritto) {
            esito = kCodiciNonAggiornati;
            fallito = true;
        }
    }
    riportaLog(contesto.dialoghi, ambiente, log.chiudi(), kFaseFine);
    if (fallito)
        return esito;

    const QString fileLog = QStringLiteral("Controllare il file di log <") + log.percorso();
    if (aggiornate == 0)
        contesto.dialoghi.messaggio(QStringLiteral("Non ci Sono Nazioni da aggiornare.") + kACapo +
                                        fileLog + QStringLiteral("> delle Nazioni non aggiornate"),
                                    ambiente.titolo, Dialoghi::Icona::Nessuna);
    else
        contesto.dialoghi.messaggio(QStringLiteral("Sono state aggiornate n. ") +
                                        conSpazio(aggiornate) + QStringLiteral(" Nazioni.") +
                                        kACapo + fileLog +
                                        QStringLiteral("> delle nazioni non trovate"),
                                    ambiente.titolo, Dialoghi::Icona::Nessuna);
    apriLog(ambiente, log);
    return esito;
}

} // namespace

EsitoCodici Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
    const ContestoHost& contesto, const AmbienteCodici& ambiente) {
    // A refusal returns before the log is created or the file is read, with the same result as a
    // failed run.
    if (!contesto.dialoghi.domandaSiNo(
            QStringLiteral("Aggiornamento <Codici ISTAT> sulla tabella <Località> di q/ ") +
                kACapo + QStringLiteral("e <Codici località> su tabella <Anagrafiche Comuni>") +
                kACapo +
                QStringLiteral("L'aggiornamento può durare diversi minuti. Confermi "
                               "l'operazione ?"),
            QStringLiteral("Aggiornamento Codici ISTAT sulla tabella <Località> di q/ e Codici "
                           "località su tabella <Anagrafiche comuni>"),
            Dialoghi::Icona::Nessuna))
        return kCodiciNonAggiornati;

    return corsaComuni(contesto, ambiente);
}

EsitoCodici CMD_Stati(const ContestoHost& contesto, const AmbienteCodici& ambiente) {
    if (!contesto.dialoghi.domandaSiNo(
            QStringLiteral("Confermi l'operazione ?"),
            QStringLiteral("Aggiornamento del <Codice Paese> sulla tabella <Nazioni> di q/"),
            Dialoghi::Icona::Nessuna))
        return kCodiciNonAggiornati;

    return corsaStati(contesto, ambiente);
}

AmbienteCodici ambienteCodici(StatoSuite& stato) {
    AmbienteCodici ambiente;
    ambiente.cartellaProgramma = ProgramFolder::path();
    // Trimmed before the test, so a setting made only of blanks counts as not set.
    ambiente.cartellaLog = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                            kSezioneAmbiente, stato.fileImpostazioni)
                               .trimmed();
    if (ambiente.cartellaLog.isEmpty())
        ambiente.cartellaLog = QDir::tempPath();
    // The lambda holds a reference to stato, so the returned environment must not be used after
    // stato is gone.
    ambiente.apriLog = [&stato](const QString& file) {
        apriFileUtente(stato.desktop, stato.dialoghi, file);
    };
    return ambiente;
}

EsitoCodici Aggiorna_Codici_Istat(StatoSuite& stato) {
    // Both temporaries live until the call returns, which covers the references that the run's
    // helpers keep to them.
    return Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
        contestoHost(stato), ambienteCodici(stato));
}

EsitoCodici Aggiorna_Codici_Stati(StatoSuite& stato) {
    return CMD_Stati(contestoHost(stato), ambienteCodici(stato));
}
