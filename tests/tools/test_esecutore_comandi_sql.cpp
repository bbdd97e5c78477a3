/*
 * Checks the runner of SQL command files from the single line up to the whole run. The first tests
 * give lines to the classifier and codes to the function that names the databases. The others
 * write or copy a command file into a temporary folder, prepare the answer to the opening
 * question, run the file on small SQLite databases, and then compare the result's counters, the
 * table's rows, the recorded messages and the files left on disk. Each test builds its own
 * environment, so no row or message passes from one to another.
 */
#include "AmbienteComandi.h"
#include "support/FileIlleggibile.h"

#include "core/ConnessioneSistema.h"
#include "support/SqlServerDiProva.h"
#include "tools/EsecutoreComandiSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// Given to the runner when it is built, and expected back as the title of its closing message.
const QString kTitolo = QStringLiteral("Esecuzione Comandi SQL su Data Base di q/");

using Tipo = RigaComandi::Tipo;

// One line of a command file with the type and database code it must give; codice is empty for any
// type but Database.
struct CasoRiga {
    const char* riga;
    Tipo tipo;
    const char* codice;
};

// True only if the file opens and takes every byte, so a test cannot go on with a fixture cut
// short.
bool scriviFile(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(contenuto) == contenuto.size();
}

// GoogleTest finds this by argument-dependent lookup and shows the line itself as the parameter,
// where it would otherwise print the bytes of the structure.
void PrintTo(const CasoRiga& caso, std::ostream* os) {
    *os << '"' << caso.riga << '"';
}

class ClassificaRiga : public testing::TestWithParam<CasoRiga> {};

TEST_P(ClassificaRiga, TipoECodice) {
    const CasoRiga& caso = GetParam();
    const RigaComandi r = classificaRigaComandi(QString::fromUtf8(caso.riga));
    EXPECT_EQ(r.tipo, caso.tipo) << caso.riga;
    EXPECT_EQ(r.codice, QString::fromUtf8(caso.codice)) << caso.riga;
}

// The near misses matter most here. A blank after the asterisk turns the removal directive into a
// comment, and without the asterisk the same word is a statement. A database code is cut to three
// letters, so COMUNE gives COM, while XYZ, FIS and a value that starts with a blank all fall back
// to AZI.
INSTANTIATE_TEST_SUITE_P(Righe, ClassificaRiga,
                         testing::Values(CasoRiga{"   ", Tipo::Vuota, ""},
                                         CasoRiga{"*RIMUOVI", Tipo::Rimuovi, ""},
                                         CasoRiga{"  -rimuovi il file", Tipo::Rimuovi, ""},
                                         CasoRiga{"* RIMUOVI", Tipo::Commento, ""},
                                         CasoRiga{"RIMUOVI", Tipo::Istruzione, ""},
                                         CasoRiga{"*database=sys", Tipo::Database, "SYS"},
                                         CasoRiga{"-DATABASE=COMUNE", Tipo::Database, "COM"},
                                         CasoRiga{"*DATABASE=XYZ", Tipo::Database, "AZI"},
                                         CasoRiga{"*DATABASE= COM", Tipo::Database, "AZI"},
                                         CasoRiga{"*DATABASE=FIS", Tipo::Database, "AZI"},
                                         CasoRiga{"*DATABASE=STO", Tipo::Database, "STO"},
                                         CasoRiga{"-- nota", Tipo::Commento, ""},
                                         CasoRiga{"copy a.txt b c.txt", Tipo::Copia, ""},
                                         CasoRiga{"  UPDATE t SET x = 1  ", Tipo::Istruzione, ""}));

// The first blank after the source ends it, and the rest of the line is the destination, inner
// blanks included: here "/a/b.txt" and "/c/d e.txt". With a single path the destination stays
// empty, which the runner must refuse.
TEST(ClassificaRigaCopia, SorgenteFinoAlPrimoBlank) {
    const RigaComandi r = classificaRigaComandi(QStringLiteral(" Copy   /a/b.txt  /c/d e.txt "));
    EXPECT_EQ(r.sorgente, QStringLiteral("/a/b.txt"));
    EXPECT_EQ(r.destinazione, QStringLiteral("/c/d e.txt"));
    EXPECT_TRUE(classificaRigaComandi(QStringLiteral("COPY /a/b.txt")).destinazione.isEmpty());
}

// The company code enters only the name of the history database: STO with 007 gives AZI_007_STO.
// AZI and COM give an empty name.
TEST(DatabaseDelCodice, NomiDegliArchivi) {
    EXPECT_EQ(databaseDelCodice(QStringLiteral("SYS"), "001"), QStringLiteral("qSYS"));
    EXPECT_EQ(databaseDelCodice(QStringLiteral("SES"), "001"), QStringLiteral("qSESSIONI"));
    EXPECT_EQ(databaseDelCodice(QStringLiteral("CON"), "001"), QStringLiteral("qCONNESSIONI"));
    EXPECT_EQ(databaseDelCodice(QStringLiteral("STO"), "007"), QStringLiteral("AZI_007_STO"));
    EXPECT_TRUE(databaseDelCodice(QStringLiteral("AZI"), "001").isEmpty());
    EXPECT_TRUE(databaseDelCodice(QStringLiteral("COM"), "001").isEmpty());
}

// The environment is declared before the runner because the runner is built on its state; members
// are constructed in order of declaration and destroyed in reverse.
class Esecutore : public testing::Test {
protected:
    AmbienteComandi a;
    EsecutoreComandiSql esecutore{a.stato, kTitolo};

    // The statements of the files are the test's, some of them on purpose on no table.
    EsecutoreComandiSql::Esito esegui(const QString& nome) {
        // Has to be a named local: it lives until the function returns and so covers the whole
        // run.
        const SqlServerDiProva::DellaProva dellaProva;
        // The yes must be ready before the run, which puts its question before it executes
        // anything.
        a.dialoghi.rispondi(true);
        return esecutore.esegui(a.cartella(), nome);
    }
};

// Calls the runner directly rather than through esegui(), to pass the callback that collects the
// panel's texts. The 7 lines read include directives and comments; only the 2 statements count as
// executed.
TEST_F(Esecutore, DirettiveCommentiERimozione) {
    const QString nome = a.copiaFixture(QStringLiteral("directive.sql"));
    QStringList pannello;
    a.dialoghi.rispondi(true);
    const auto esito =
        esecutore.esegui(a.cartella(), nome, [&](const QString& t) { pannello << t; });

    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    EXPECT_EQ(esito.righe, 7);
    EXPECT_EQ(esito.eseguite, 2);
    EXPECT_EQ(a.testi("QAZI001"), QStringList{"azienda"});
    EXPECT_EQ(a.testi("QCOMUNE"), QStringList{"comune"});
    EXPECT_FALSE(QFileInfo::exists(a.cartella() + nome));
    // The last database chosen stays selected when the run is over.
    EXPECT_EQ(esecutore.codiceDatabase(), QStringLiteral("COM"));
    // The panel's text has no blank between the line number and the statement.
    EXPECT_TRUE(pannello.contains(
        QStringLiteral("Esecuzione comando riga 4INSERT INTO Prova (codice, testo) VALUES (1, "
                       "'azienda')")));

    // The question and the closing message are the only two: statements that succeed show nothing.
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    const auto& domanda = a.dialoghi.voci().at(0);
    EXPECT_TRUE(domanda.domanda);
    EXPECT_EQ(domanda.titolo, QStringLiteral("Attenzione!"));
    EXPECT_EQ(domanda.icona, Dialoghi::Icona::Nessuna);
    const auto& chiusura = a.dialoghi.voci().at(1);
    // The number is printed with a blank before it, so 2 appears as "< 2>". The sentence about the
    // file's removal is there because this file asks for it.
    EXPECT_EQ(chiusura.testo, QStringLiteral("L'esecuzione del comando è terminato.\n\r Il file "
                                             "comandi <directive.sql> verrà eliminato dalla "
                                             "lista.\n\r Totale righe comando eseguite < 2>."));
    EXPECT_EQ(chiusura.titolo, kTitolo);
    EXPECT_EQ(chiusura.icona, Dialoghi::Icona::Informazione);
}

// A duplicate key is not treated as an error: of 3 statements one inserts its row and 2 are
// refused, yet all 3 count as executed and no error message appears between the question and the
// closing.
TEST_F(Esecutore, ChiaviDoppieContateComeGiaPresenti) {
    const auto esito = esegui(a.copiaFixture(QStringLiteral("doppi.sql")));
    EXPECT_EQ(esito.eseguite, 3);
    EXPECT_EQ(esito.giaPresenti, 2);
    EXPECT_EQ(a.testi("QAZI001"), QStringList{"primo"});
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci().at(1).testo.endsWith(QStringLiteral(
        "\n\r Totale righe comando eseguite < 3>.\n\rdi cui N. < 2> già presenti.")));
    EXPECT_TRUE(QFileInfo::exists(a.cartella() + "doppi.sql"));
}

// The failed statement still counts as executed, which gives 3 with only two rows inserted, but it
// does not count as already present. The rows on either side of it show that the run neither stops
// nor rolls back.
TEST_F(Esecutore, IstruzioneErrataMostraLaRigaEProsegue) {
    const auto esito = esegui(a.copiaFixture(QStringLiteral("errore.sql")));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    EXPECT_EQ(esito.eseguite, 3);
    EXPECT_EQ(esito.giaPresenti, 0);
    EXPECT_EQ(a.testi("QAZI001"), (QStringList{"prima", "dopo"}));
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    const auto& errore = a.dialoghi.voci().at(1);
    EXPECT_EQ(errore.icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(errore.testo.startsWith(QStringLiteral("Si è verificato l'errore ")))
        << errore.testo.toStdString();
    // The message ends with the line's number in the file and the statement as written, so the
    // user can find it.
    EXPECT_TRUE(errore.testo.endsWith(
        QStringLiteral("\n\rnella esecuzione del seguente comando della riga 2: INSERT INTO "
                       "TabellaCheNonCe (codice) VALUES (1)")))
        << errore.testo.toStdString();
    // With no duplicates the closing message leaves out their sentence altogether, rather than
    // showing a zero.
    EXPECT_FALSE(a.dialoghi.voci().at(2).testo.contains(QStringLiteral("già presenti")));
}

// The choice of database belongs to the runner, not to the run: directive.sql ends on COM, so the
// next file, which has no directive, writes to QCOMUNE.
TEST_F(Esecutore, IlDatabaseSceltoValeAncheNellaCorsaSeguente) {
    const QString senza = a.copiaFixture(QStringLiteral("senza_direttiva.sql"));
    esegui(a.copiaFixture(QStringLiteral("directive.sql")));
    esegui(senza);
    EXPECT_EQ(a.testi("QCOMUNE"), (QStringList{"comune", "senza direttiva"}));
    EXPECT_EQ(a.testi("QAZI001"), QStringList{"azienda"});

    // A new runner starts on the company database.
    EsecutoreComandiSql nuovo(a.stato, kTitolo);
    // The helper esegui() works on the fixture's runner only, so the answer for this one is
    // prepared here.
    a.dialoghi.rispondi(true);
    a.scrivi(QStringLiteral("altro.sql"),
             {QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (31, 'nuovo')")});
    nuovo.esegui(a.cartella(), QStringLiteral("altro.sql"));
    EXPECT_EQ(a.testi("QAZI001"), (QStringList{"azienda", "nuovo"}));
}

// The key 1 goes into both qSYS and the history without a clash, as each directive moves the run
// to another database. The 4 executed are the two rows inserted, the duplicate and the statement
// on a table that does not exist; only the duplicate counts as already present.
TEST_F(Esecutore, DatabaseConNomeSuConnessioneProprietaChiusaDopo) {
    const QString nome =
        a.scrivi(QStringLiteral("sys.sql"),
                 {QStringLiteral("*database=sys"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'sistema')"),
                  QStringLiteral("-DATABASE=STO"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'storico')"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'doppio')"),
                  QStringLiteral("INSERT INTO Manca (codice) VALUES (1)")});
    const auto esito = esegui(nome);
    EXPECT_EQ(esito.eseguite, 4);
    EXPECT_EQ(esito.giaPresenti, 1);
    EXPECT_EQ(a.testi("qSYS"), QStringList{"sistema"});
    EXPECT_EQ(a.testi("AZI_001_STO"), QStringList{"storico"});
    // The connection opened for the named databases must not outlive the run.
    EXPECT_FALSE(a.stato.connessioni.terzaAperta());
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    // On a database opened by name a failed statement is reported with a different opening from
    // the one used on the company's database.
    EXPECT_TRUE(a.dialoghi.voci().at(1).testo.startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Tasto_Esecuzione_Comando :")));
}

// The destination has blanks in its name on purpose, as it takes the rest of the line. The source
// ends at the first blank, so the temporary folder's path must have none.
TEST_F(Esecutore, CopiaInMinuscoloContaComeEseguita) {
    const QString sorgente = a.cartella() + QStringLiteral("origine.txt");
    ASSERT_TRUE(scriviFile(sorgente, "contenuto"));
    const QString destinazione = a.cartella() + QStringLiteral("copia di origine.txt");
    const auto esito = esegui(a.scrivi(QStringLiteral("copia.sql"),
                                       {QStringLiteral("copy ") + sorgente + u' ' + destinazione}));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    EXPECT_EQ(esito.eseguite, 1);
    QFile copia(destinazione);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("contenuto"));
    EXPECT_EQ(a.dialoghi.voci().size(), 2);
}

// The destination differs from the source as text ("./origine.txt"), so comparing the two strings
// would not reveal that they are one file. Unlike a copy that fails, this one ends the run: the
// INSERT after it must not reach the table.
TEST_F(Esecutore, CopiaSuSeStessaRifiutataEFileIntatto) {
    const QString sorgente = a.cartella() + QStringLiteral("origine.txt");
    ASSERT_TRUE(scriviFile(sorgente, "contenuto"));
    // The same file named through another path.
    const auto esito = esegui(a.scrivi(
        QStringLiteral("copia.sql"),
        {QStringLiteral("COPY ") + sorgente + u' ' + a.cartella() + QStringLiteral("./origine.txt"),
         QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'mai')")}));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Interrotta);
    EXPECT_TRUE(a.testi("QAZI001").isEmpty());
    QFile f(sorgente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("contenuto"));
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci().at(1).icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(
        a.dialoghi.voci().at(1).testo.startsWith(QStringLiteral("Si è verificato l'errore ")));
    // An error that ends the run is reported in the short form, without the line's number and
    // text.
    EXPECT_FALSE(a.dialoghi.voci().at(1).testo.contains(QStringLiteral("della riga")));
}

// A copy that cannot read its source is an error of that line only: the run reaches its end and
// the old destination keeps its content.
TEST_F(Esecutore, CopiaFallitaLasciaLaDestinazione) {
    const QString cartellaSorgente = a.cartella() + QStringLiteral("illeggibile");
    ASSERT_TRUE(QDir().mkpath(cartellaSorgente)); // a folder: exists but cannot be read as a file
    const QString destinazione = a.cartella() + QStringLiteral("destinazione.txt");
    ASSERT_TRUE(scriviFile(destinazione, "vecchio"));
    const auto esito =
        esegui(a.scrivi(QStringLiteral("copia.sql"),
                        {QStringLiteral("COPY ") + cartellaSorgente + u' ' + destinazione}));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    QFile d(destinazione);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), QByteArray("vecchio"));
    // QDir::Files leaves out the folder used as source, so exactly these two names must remain.
    EXPECT_EQ(QDir(a.cartella()).entryList(QDir::Files),
              (QStringList{"copia.sql", "destinazione.txt"})); // no temporary left behind
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_TRUE(a.dialoghi.voci().at(1).testo.contains(QStringLiteral("della riga")));
}

// The message must name the path that failed, the source in the first two cases and the
// destination in the other two, with the system's own error for it.
TEST_F(Esecutore, CopiaFallitaRiportaLErroreDelSistema) {
    const QString origine = a.cartella() + QStringLiteral("origine.txt");
    ASSERT_TRUE(scriviFile(origine, "contenuto"));
    const QString cartella = a.cartella() + QStringLiteral("cartella");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString mancante = a.cartella() + QStringLiteral("manca/copia.txt");
    // A folder in place of a file gives EISDIR; a path inside a folder that does not exist gives
    // ENOENT.
    const struct {
        QString sorgente;
        QString destinazione;
        QString fallito;
        int numero;
    } casi[] = {
        {cartella, a.cartella() + QStringLiteral("copia.txt"), cartella, EISDIR},
        {mancante, a.cartella() + QStringLiteral("copia.txt"), mancante, ENOENT},
        {origine, cartella, cartella, EISDIR},
        {origine, mancante, mancante, ENOENT},
    };
    for (const auto& caso : casi) {
        const QString riga = QStringLiteral("COPY ") + caso.sorgente + u' ' + caso.destinazione;
        // Messages pile up across runs; emptied here, each case counts its own 3: question, error
        // and closing.
        a.dialoghi.svuota();
        const auto esito = esegui(a.scrivi(QStringLiteral("copia.sql"), {riga}));
        EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
        ASSERT_EQ(a.dialoghi.voci().size(), 3) << riga.toStdString();
        EXPECT_EQ(a.dialoghi.voci().at(1).testo,
                  QStringLiteral("Si è verificato l'errore ") +
                      erroreDiSistema(caso.numero, caso.fallito) +
                      QStringLiteral("\n\rnella esecuzione del seguente comando della riga 1: ") +
                      riga);
    }
}

// Both files pass the check that they exist and fail only when they are read, after the user has
// said yes. That ends the run with the short error and no closing message.
TEST_F(Esecutore, FileDiComandiIlleggibileFinisceLaCorsa) {
    const QString sostituito =
        a.scrivi(QStringLiteral("sostituito.sql"),
                 {QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'mai')")});
    const QString illeggibile = QStringLiteral("illeggibile.sql");
    ASSERT_TRUE(collegaFileIlleggibile(a.cartella() + illeggibile));
    // While the question is on screen the file gives way to a folder of its name.
    a.dialoghi.allaVoce([&] {
        const QString percorso = a.cartella() + sostituito;
        // The callback also runs for the later messages and for the second case, when the path is
        // already a folder; the check makes the exchange happen once. A failed ASSERT here leaves
        // the callback, not the test.
        if (QFileInfo(percorso).isFile()) {
            ASSERT_TRUE(QFile::remove(percorso) && QDir().mkpath(percorso));
        }
    });
    // The folder fails with EISDIR, the linked file with a read error, EIO.
    const std::pair<QString, int> casi[] = {{sostituito, EISDIR}, {illeggibile, EIO}};
    for (const auto& [nome, numero] : casi) {
        a.dialoghi.svuota();
        const auto esito = esegui(nome);
        EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Interrotta);
        ASSERT_EQ(a.dialoghi.voci().size(), 2) << nome.toStdString();
        EXPECT_EQ(a.dialoghi.voci().at(1).testo, QStringLiteral("Si è verificato l'errore ") +
                                                     erroreDiSistema(numero, a.cartella() + nome));
        EXPECT_EQ(a.dialoghi.voci().at(1).icona, Dialoghi::Icona::Critico);
    }
    EXPECT_TRUE(a.testi("QAZI001").isEmpty());
}

// The file is removed after the closing message, so a failure there comes as a third message and
// the run still counts as finished.
TEST_F(Esecutore, RimozioneFallitaRiportaLErroreDelSistema) {
    const QString nome = a.scrivi(QStringLiteral("rimuovi.sql"), {QStringLiteral("*RIMUOVI")});
    const QString percorso = a.cartella() + nome;
    // While the closing message is on screen the file gives way to a folder of its name.
    a.dialoghi.allaVoce([&] {
        // Waits for a message that is not a question. Exchanged during the opening question, the
        // file could not even be read and the run would end before its removal.
        if (!a.dialoghi.voci().isEmpty() && !a.dialoghi.voci().back().domanda &&
            QFileInfo(percorso).isFile()) {
            ASSERT_TRUE(QFile::remove(percorso) && QDir().mkpath(percorso));
        }
    });
    const auto esito = esegui(nome);
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(a.dialoghi.voci().at(2).testo,
              QStringLiteral("Si è verificato il seguente errore nella Sub "
                             "Tasto_Esecuzione_Comando :\n\r") +
                  erroreDiSistema(EISDIR, percorso));
}

// A COPY without a destination ends the run at once: the INSERT is not executed, and the removal
// asked for on the third line does not happen either.
TEST_F(Esecutore, CopiaSenzaDestinazioneFinisceLaCorsa) {
    const QString nome =
        a.scrivi(QStringLiteral("copia.sql"),
                 {QStringLiteral("COPY ") + a.cartella() + QStringLiteral("origine.txt"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'mai')"),
                  QStringLiteral("*RIMUOVI")});
    const auto esito = esegui(nome);
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Interrotta);
    EXPECT_TRUE(a.testi("QAZI001").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a.cartella() + nome));
    ASSERT_EQ(a.dialoghi.voci().size(), 2); // the question and the short error, no closing
    const auto& errore = a.dialoghi.voci().at(1);
    EXPECT_EQ(errore.icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(errore.testo.startsWith(QStringLiteral("Si è verificato l'errore ")));
    EXPECT_FALSE(errore.testo.contains(QStringLiteral("della riga")));
}

// A comment, an empty line and a directive are not statements, so the count is 0. The closing
// comes right after the question: choosing SYS shows no message of its own.
TEST_F(Esecutore, SoloCommentiNessunaRigaGiaPresente) {
    const auto esito =
        esegui(a.scrivi(QStringLiteral("note.sql"),
                        {QStringLiteral("* nota"), QString(), QStringLiteral("-DATABASE=SYS")}));
    EXPECT_EQ(esito.eseguite, 0);
    EXPECT_EQ(a.dialoghi.voci().at(1).testo,
              QStringLiteral("L'esecuzione del comando è terminato.\n\r Totale righe comando "
                             "eseguite < 0>."));
}

// 32767 is the largest signed 16-bit number; a counter of that size would show 32770 as -32766.
// Every line inserts the same key, so the first succeeds and the other 32769 are duplicates.
TEST_F(Esecutore, FileOltreLe32767RigheContatoriInteri) {
    QStringList righe(32770, QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'x')"));
    const auto esito = esegui(a.scrivi(QStringLiteral("lungo.sql"), righe));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    EXPECT_EQ(esito.righe, 32770);
    EXPECT_EQ(esito.eseguite, 32770);
    EXPECT_EQ(esito.giaPresenti, 32769);
    EXPECT_TRUE(a.dialoghi.voci().back().testo.contains(QStringLiteral("di cui N. < 32769>")));
}

// No answer is prepared for the missing file, because its absence is reported before any question
// is put.
TEST_F(Esecutore, FileMancanteORispostaNoNonEseguonoNulla) {
    const auto mancante = esecutore.esegui(a.cartella(), QStringLiteral("nessuno.sql"));
    EXPECT_EQ(mancante.fine, EsecutoreComandiSql::Esito::Fine::FileMancante);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().at(0).testo,
              QStringLiteral("Il file di comandi richiamato nel percorso ") + a.cartella() +
                  QStringLiteral("nessuno.sql non esiste. Impossibile proseguire"));
    EXPECT_FALSE(a.dialoghi.voci().at(0).domanda);

    // Emptied so that the last check counts the second run alone, where the question is the only
    // message.
    a.dialoghi.svuota();
    const QString nome = a.copiaFixture(QStringLiteral("directive.sql"));
    // After a no the file must stay where it is, even though its own directive asks for its
    // removal.
    a.dialoghi.rispondi(false);
    const auto annullata = esecutore.esegui(a.cartella(), nome);
    EXPECT_EQ(annullata.fine, EsecutoreComandiSql::Esito::Fine::Annullata);
    EXPECT_TRUE(a.testi("QAZI001").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a.cartella() + nome));
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

} // namespace

namespace {

// The environment creates no qSESSIONI, so the SES directive cannot open its database. The
// statement under it fails but still counts, which makes 2 executed, and the next directive brings
// the run back to the company's database.
TEST_F(Esecutore, DatabaseConNomeIrraggiungibileSegnalatoELaCorsaProsegue) {
    const auto esito = esegui(
        a.scrivi(QStringLiteral("ses.sql"),
                 {QStringLiteral("-DATABASE=SES"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'sessioni')"),
                  QStringLiteral("*DATABASE=AZI"),
                  QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (2, 'azienda')")}));
    EXPECT_EQ(esito.fine, EsecutoreComandiSql::Esito::Fine::Terminata);
    EXPECT_EQ(esito.eseguite, 2);
    EXPECT_EQ(a.testi("QAZI001"), QStringList{"azienda"});
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 4); // question, opening failure, statement failure, closing
    EXPECT_TRUE(testi.at(2).startsWith(
        "Si è verificato il seguente errore nella Sub Tasto_Esecuzione_Comando"));
}

// The runner must leave alone a third connection that someone else holds. The statement meant for
// qSYS then reaches neither that database nor QCOMUNE, the one the open connection points to.
TEST_F(Esecutore, TerzaConnessioneGiaApertaNonUsataNeChiusa) {
    const ConnessioneSistema altra(a.stato, "QCOMUNE");
    ASSERT_TRUE(altra.aperta());
    esegui(a.scrivi(QStringLiteral("sys.sql"),
                    {QStringLiteral("*DATABASE=SYS"),
                     QStringLiteral("INSERT INTO Prova (codice, testo) VALUES (1, 'sistema')")}));
    // Checked while altra is still in scope, so an open connection here means that the run did not
    // close it.
    EXPECT_TRUE(a.stato.connessioni.terzaAperta());
    EXPECT_TRUE(a.testi("QCOMUNE").isEmpty());
    EXPECT_TRUE(a.testi("qSYS").isEmpty());
}

} // namespace
