/*
 * Checks the set-up that follows the choice of a company: the suite's tables are created, the
 * choice is saved and, after a question, movement causes and document types are loaded from two
 * SQL scripts. Impostazione supplies a temporary program folder with copies of the scripts and the
 * databases, and conferma() stands for the OK button. Some tests go through that whole path,
 * others call a loader directly with a script of their own. Dialog answers must be queued before
 * the call that asks, and the messages are then checked in order.
 */
#include "support/AmbienteShell.h"
#include "support/FileIlleggibile.h"
#include "support/SqlServerDiProva.h"

#include "core/ConnessioneSistema.h"
#include "shell/ImpostazioneAzienda.h"
#include "shell/Sce_Azi.h"
#include "support/CartelleProva.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Returns -1 when the query yields no value, so a failed query cannot pass for a count of zero.
int conta(Db& db, const QString& sql) {
    const SqlServerDiProva::DellaProva dellaProva;
    const auto r = db.scalare(sql);
    EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    return r.valore ? r.valore->toInt() : -1;
}

// The program folder with the suite's scripts, and the demo company ready to be confirmed.
struct Impostazione {
    AmbienteShell a;
    QTemporaryDir programma;

    explicit Impostazione(const QString& dbComune = QStringLiteral("QCOMUNE")) {
        // Points the program at the temporary folder before any test looks for a script there. The
        // destructor removes the variable, so later tests do not inherit a folder that has been
        // deleted.
        qputenv("QLUTEM_HOME", programma.path().toUtf8());
        // Copies, so that tests can overwrite or delete a script without touching the shared
        // resources.
        for (const char* nome : {"Lis_DoOl.sql", "Lis_TpCM.sql"})
            QFile::copy(CartelleProva::risorse() + u'/' + nome,
                        programma.filePath(QString::fromLatin1(nome)));
        a.database.crea("qSYS", {"sistema"}, true);
        // Two layouts are possible. By default the company tables are in QAZI001 and the common
        // ones in QCOMUNE; when dbComune is QAZI001, that database gets both schemas and no second
        // one is created.
        a.database.crea("QAZI001",
                        dbComune == "QAZI001" ? QStringList{"comune", "azienda"}
                                              : QStringList{"azienda"},
                        true);
        if (dbComune != "QAZI001")
            a.database.crea(dbComune, {"comune"}, true);
        Db sistema = a.database.apri("qSYS");
        // The company's record in qSYS must name the same common database as the parameters set
        // below.
        sistema.esegui("UPDATE TS_AZIENDE SET des_database_com = ? WHERE cod_azienda = '001'",
                       {dbComune});

        ParametriGenerali& p = a.stato.parametri;
        p.Nome_Server = a.database.server();
        p.Tipo_Connessione = 0;
        p.Azienda_Sel = "001";
        p.Nome_Db_Azienda = "QAZI001";
        p.Nome_Db_Comune = dbComune;
    }
    ~Impostazione() { qunsetenv("QLUTEM_HOME"); }

    // The suite's own tables are in the company database.
    bool tabelleSuite() {
        // Both names have to be found: a count of 1 would mean that the set-up stopped halfway.
        Db db = a.database.apri("QAZI001");
        return conta(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('XX_PAR_REGLUTEM', 'XX_PRO_REGLUTEM')") == 2;
    }

    // As the company window does, with the system database open while it is shown.
    void conferma() {
        const ConnessioneSistema finestra(a.stato);
        CmdOk_Su_Sce_Azi(a.stato, "Scelta Azienda");
    }
    int tipi() {
        Db db = a.database.apri("QAZI001");
        return conta(db, "SELECT COUNT(*) FROM MG_TIPODOC");
    }
    int causali(const QString& nomeDb = QStringLiteral("QCOMUNE")) {
        Db db = a.database.apri(nomeDb);
        return conta(db, "SELECT COUNT(*) FROM CA_CAUMAG");
    }
};

const QString kDomanda = QString::fromUtf8(
    "Attenzione !!!!\n\rNon Esistono alcuni Tipi di Documento Consigliati per la gestione delle "
    "operazioni di Magazzino\n\rper per il modulo <Registri Olio>.\n\rVuoi Creare i Tipi "
    "documenti di <q/lutem> nella tabella <MG_TIPODOC> ?");

} // namespace

TEST(ImpostazioneAzienda, CompanyWithTheMarkerTypeAsksNothing) {
    Impostazione i;
    {
        Db db = i.a.database.apri("QAZI001");
        db.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('T0B', 'x')");
    }
    // Counted after the marker type went in, so an equal count later means that the set-up added
    // no type itself.
    const int tipiPrima = i.tipi();
    i.conferma();
    EXPECT_TRUE(i.a.dialoghi.voci().isEmpty());
    EXPECT_EQ(i.tipi(), tipiPrima);
    EXPECT_TRUE(i.tabelleSuite());
    EXPECT_EQ(i.a.leggi("Azienda_Sel"), "001");
    EXPECT_EQ(i.a.leggi("Nome_Db_Azienda"), "QAZI001");
    EXPECT_EQ(i.a.leggi("Nome_Db_Comune"), "QCOMUNE");
    // The set-up opens connections of its own and must leave none of them open behind it.
    EXPECT_FALSE(i.a.stato.connessioni.azienda().aperta());
    EXPECT_FALSE(i.a.stato.connessioni.terzaAperta());
}

TEST(ImpostazioneAzienda, YesLoadsCausesFirstThenTypesAndTellsTheCount) {
    Impostazione i;
    const int tipiPrima = i.tipi();
    const int causaliPrima = i.causali();
    i.a.dialoghi.rispondi(true);
    i.conferma();
    ASSERT_EQ(i.a.dialoghi.voci().size(), 2);
    EXPECT_EQ(i.a.dialoghi.voci()[0].testo, kDomanda);
    EXPECT_EQ(i.a.dialoghi.voci()[0].titolo, "Creazione Tipi Documento");
    EXPECT_TRUE(i.a.dialoghi.voci()[0].domanda);
    // Taken from the table rather than written as a fixed number, so the script can grow without
    // breaking the test. The message checked next must tell this same number.
    const int creati = i.tipi() - tipiPrima;
    EXPECT_GE(creati, 3);
    EXPECT_EQ(i.a.dialoghi.voci()[1].testo,
              QStringLiteral("Sono stati Creati n.%1 nuovi Tipi di Documenti per gestire le "
                             "operazioni di Magazzino.")
                  .arg(creati));
    EXPECT_EQ(i.a.dialoghi.voci()[1].titolo, "Scelta Azienda");
    EXPECT_GT(i.causali(), causaliPrima);

    Db azienda = i.a.database.apri("QAZI001");
    for (const char* tipo : {"T0A", "T0B", "B3"}) {
        const auto r = azienda.primaRiga(
            "SELECT Cod_Caumag, des_campo_libero1 FROM MG_TIPODOC WHERE cod_tipodoc = ?",
            {QString::fromLatin1(tipo)});
        ASSERT_TRUE(r.ok() && r.valore) << tipo;
        // The cell has a fixed width of 66 characters. The first three hold the type code, padded
        // when shorter, so B3 takes a trailing blank that trimmed() removes; the fourth, at index
        // 3, holds the sign of the operation.
        const QString cella = Db::testo(r.valore->value(1));
        EXPECT_EQ(cella.size(), 66) << tipo;
        EXPECT_EQ(cella.left(3).trimmed(), QString::fromLatin1(tipo));
        // The type's cause exists and has the operation's sign.
        Db comune = i.a.database.apri("QCOMUNE");
        // The type is in the company database and its cause in the common one. No value here would
        // mean that the type refers to a cause that was not loaded.
        const auto segno = comune.scalare(
            "SELECT ind_qta_esistenza FROM CA_CAUMAG WHERE Cod_Caumag = ?", {r.valore->value(0)});
        ASSERT_TRUE(segno.ok() && segno.valore) << tipo;
        EXPECT_EQ(Db::testo(*segno.valore), cella.mid(3, 1)) << tipo;
    }
}

TEST(ImpostazioneAzienda, YesWithTheMarkerCauseLoadsOnlyTheTypes) {
    Impostazione i;
    {
        Db comune = i.a.database.apri("QCOMUNE");
        // SCL is the marker cause: when it is present the causes script is skipped, while the
        // types are still asked for and loaded.
        comune.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('SCL', '-')");
    }
    const int causaliPrima = i.causali();
    i.a.dialoghi.rispondi(true);
    i.conferma();
    EXPECT_EQ(i.causali(), causaliPrima);
    EXPECT_EQ(i.a.dialoghi.voci().size(), 2);
}

TEST(ImpostazioneAzienda, NoCreatesNothingAndAsksAgainNextTime) {
    Impostazione i;
    const int tipiPrima = i.tipi();
    const int causaliPrima = i.causali();
    i.a.dialoghi.rispondi(false);
    i.conferma();
    EXPECT_EQ(i.tipi(), tipiPrima);
    EXPECT_EQ(i.causali(), causaliPrima);
    // Refusing the types does not stop the rest of the set-up: the suite's own tables are created
    // all the same.
    EXPECT_TRUE(i.tabelleSuite());
    i.a.dialoghi.rispondi(false);
    i.conferma();
    // Two confirmations give two messages, one question each. The refusal is not remembered, and
    // no count is told after a No.
    EXPECT_EQ(i.a.dialoghi.voci().size(), 2);
    EXPECT_EQ(i.a.dialoghi.voci()[1].testo, kDomanda);
}

TEST(ImpostazioneAzienda, CausesScriptTwiceLeavesTheTable) {
    Impostazione i;
    const QString script = QDir(i.programma.path()).filePath("Lis_TpCM.sql");
    // The loader works on the connections held by the state, so they have to be opened before it
    // is called directly.
    i.a.stato.connessioni.Apri_Data_Base_Q(i.a.stato.parametri, i.a.dialoghi);
    Inserisci_Righe_Su_AZ_COM(i.a.stato, script);
    auto righe = [&] {
        return i.a.stato.connessioni.comune()
            .righe("SELECT * FROM CA_CAUMAG ORDER BY Cod_Caumag")
            .valore.size();
    };
    const auto dopoUna = righe();
    // Every line of the second load meets a row that is already there. The refusals must neither
    // add rows nor show a message.
    Inserisci_Righe_Su_AZ_COM(i.a.stato, script);
    EXPECT_EQ(righe(), dopoUna);
    EXPECT_TRUE(i.a.dialoghi.voci().isEmpty());
}

TEST(ImpostazioneAzienda, CausesScriptSkipsEveryIntegrityRefusalSilently) {
    Impostazione i;
    {
        Db comune = i.a.database.apri("QCOMUNE");
        // A table with a primary key, a mandatory column and a reference to the causes, so that
        // one script can provoke each kind of integrity refusal.
        ASSERT_TRUE(comune
                        .esegui("CREATE TABLE PROVA_RIF (cod int PRIMARY KEY, causale "
                                "varchar(10) NOT NULL REFERENCES CA_CAUMAG (Cod_Caumag))")
                        .ok());
    }
    QFile script(QDir(i.programma.path()).filePath("Lis_TpCM.sql"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line, starting with an asterisk, is a comment. The missing column comes before the
    // last insert, so finding ZZ3 afterwards shows that a real failure does not stop the load
    // either.
    script.write("* causali di prova\r\n"
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('ZZ1', 'prima')\r\n"
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('ZZ1', 'doppia')\r\n"
                 "INSERT INTO PROVA_RIF (cod, causale) VALUES (1, 'NESSUNA')\r\n"
                 "INSERT INTO PROVA_RIF (cod, causale) VALUES (2, NULL)\r\n"
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, colonna_mancante) VALUES ('ZZ2', 'x')\r\n"
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('ZZ3', 'ultima')\r\n");
    script.close();
    i.a.stato.connessioni.Apri_Data_Base_Q(i.a.stato.parametri, i.a.dialoghi);
    {
        // The script's lines are the test's, one of them on purpose on no column.
        const SqlServerDiProva::DellaProva dellaProva;
        Inserisci_Righe_Su_AZ_COM(i.a.stato, script.fileName());
    }
    // The duplicate, the foreign key and the NOT NULL refusals pass in silence; the missing
    // column is a real failure.
    ASSERT_EQ(i.a.dialoghi.voci().size(), 1) << i.a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(i.a.dialoghi.voci()[0].testo.contains("colonna_mancante"));
    Db comune = i.a.database.apri("QCOMUNE");
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_CAUMAG WHERE Cod_Caumag IN ('ZZ1', 'ZZ3')"),
              2);
    // The comparison inside the SELECT gives 1 when the first description survived, so the
    // duplicate was refused and did not overwrite it.
    EXPECT_EQ(conta(comune, "SELECT des_caumag = 'prima' FROM CA_CAUMAG WHERE Cod_Caumag = 'ZZ1'"),
              1);
    // Both inserts must be refused: the first names a cause that does not exist, the second has no
    // cause at all.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM PROVA_RIF"), 0);
}

TEST(ImpostazioneAzienda, OneDatabaseTakesTheCausesInTheCompanyDatabase) {
    // One database plays both parts here, so the causes must be looked for beside the company's
    // own tables.
    Impostazione i("QAZI001");
    const int causaliPrima = i.causali("QAZI001");
    i.a.dialoghi.rispondi(true);
    i.conferma();
    EXPECT_GT(i.causali("QAZI001"), causaliPrima);
    EXPECT_EQ(i.a.leggi("Nome_Db_Comune"), "QAZI001");
}

// A line that cannot be loaded is reported with its line in the script and, when the line
// names one, the document type.
TEST(ImpostazioneAzienda, RefusedTypeIsReportedWithItsLineAndNotCounted) {
    Impostazione i;
    QFile script(QDir(i.programma.path()).filePath("Lis_DoOl.sql"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("* tipi di prova\r\n"
                 "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('CAR', 'esiste')\r\n"
                 "INSERT INTO MG_TIPODOC (cod_tipodoc, colonna_mancante) VALUES ('X1', 'x')\r\n"
                 "\r\n"
                 "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES (' X2 ', 'nuovo')\r\n"
                 "INSERT INTO MG_TIPODOC (cod_tipodoc) SELECT 'X3'\r\n");
    script.close();
    i.a.stato.connessioni.Apri_Data_Base_Q(i.a.stato.parametri, i.a.dialoghi);
    const TipiDocumentoCreati carico = [&] {
        // The script's lines are the test's, one of them on purpose on no column.
        const SqlServerDiProva::DellaProva dellaProva;
        return Crea_Causali_Su_MG_TIPODOC(i.a.stato, script.fileName());
    }();
    // The loader returns its outcome and riporta() passes it to the dialogs, so the messages are
    // checked after this call.
    carico.riporta(i.a.dialoghi);
    // X2 is the one new type: neither the existing CAR nor the two failures may be counted.
    EXPECT_EQ(carico.creati, 1);
    const std::pair<const char*, const char*> attesi[] = {
        {"Si è verificato l'errore ",
         "\n\rnella esecuzione del comando alla riga 3 dello script Lis_DoOl.sql (tipo documento "
         "X1)"},
        {"Si è verificato l'errore 5-",
         "\n\rnella esecuzione del comando alla riga 6 dello script Lis_DoOl.sql"},
    };
    ASSERT_EQ(i.a.dialoghi.voci().size(), 2);
    for (int n = 0; n < 2; ++n) {
        const auto& voce = i.a.dialoghi.voci()[n];
        EXPECT_TRUE(voce.testo.startsWith(QString::fromUtf8(attesi[n].first)))
            << voce.testo.toStdString();
        EXPECT_TRUE(voce.testo.endsWith(QString::fromUtf8(attesi[n].second)))
            << voce.testo.toStdString();
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
    }
}

TEST(ImpostazioneAzienda, MissingTypesScriptIsToldAndTheSetUpGoesOn) {
    Impostazione i;
    QFile::remove(QDir(i.programma.path()).filePath("Lis_DoOl.sql"));
    i.a.dialoghi.rispondi(true);
    i.conferma();
    ASSERT_EQ(i.a.dialoghi.voci().size(), 2);
    // The message gives the full path in the platform's own notation, so the user can see where
    // the script was expected.
    EXPECT_EQ(i.a.dialoghi.voci()[1].testo,
              QString::fromUtf8("Non è stato trovato lo script per la creazione dei tipi documento "
                                "di <Q_Lutem> (") +
                  QDir::toNativeSeparators(QDir(i.programma.path()).filePath("Lis_DoOl.sql")) +
                  "); pertanto questi non verranno creati nella tabella MG_TIPODOC");
    // A missing script costs the types alone: the suite's tables and the saved choice must still
    // be there.
    EXPECT_TRUE(i.tabelleSuite());
    EXPECT_EQ(i.a.leggi("Nome_Db_Azienda"), "QAZI001");
}

// A script that exists but cannot be read: the general script message with the system's error.
TEST(ImpostazioneAzienda, UnreadableScriptGivesTheSystemsError) {
    Impostazione i;
    const QString comeCartella = i.programma.filePath("come_cartella.sql");
    // A folder bearing the script's name exists but cannot be read as a file, which gives EISDIR;
    // the second path fails with EIO instead.
    ASSERT_TRUE(QDir().mkpath(comeCartella));
    const QString illeggibile = i.programma.filePath("illeggibile.sql");
    ASSERT_TRUE(collegaFileIlleggibile(illeggibile));
    const std::pair<QString, int> casi[] = {{comeCartella, EISDIR}, {illeggibile, EIO}};
    for (const auto& [script, numero] : casi) {
        // Both cases share one fixture, so the message of the first is cleared before the second
        // is counted.
        i.a.dialoghi.svuota();
        const TipiDocumentoCreati carico = Crea_Causali_Su_MG_TIPODOC(i.a.stato, script);
        carico.riporta(i.a.dialoghi);
        EXPECT_EQ(carico.creati, 0);
        ASSERT_EQ(i.a.dialoghi.voci().size(), 1) << script.toStdString();
        // A failure of the file itself ends with the fixed "riga50", not with a line of the script
        // as a refused insert does.
        EXPECT_EQ(i.a.dialoghi.voci()[0].testo, QString::fromUtf8("Si è verificato l'errore ") +
                                                    erroreDiSistema(numero, script) +
                                                    "\n\rnella esecuzione del comando alla riga50");
        EXPECT_EQ(i.a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    }
}

TEST(ImpostazioneAzienda, TypeCodeIsTheFirstQuotedValueAfterValues) {
    // The code is the text in quotes right after VALUES, with outer blanks removed. The keyword
    // must be in capitals, a number is not a code, and a quote that is never closed gives an empty
    // result. The last case shows that a quoted name before VALUES is ignored.
    const std::pair<const char*, const char*> casi[] = {
        {"INSERT INTO T (a) VALUES ('T0B', 'x')", "T0B"},
        {"INSERT INTO T (a) VALUES (' B3 ')", "B3"},
        {"INSERT INTO T (a) values ('T0B')", ""},
        {"INSERT INTO T (a) VALUES (1)", ""},
        {"INSERT INTO T (a) VALUES ('aperto", ""},
        {"INSERT INTO T ('z') VALUES ('T1')", "T1"},
    };
    for (const auto& [riga, codice] : casi)
        EXPECT_EQ(codiceTipoDocumentoScript(QString::fromLatin1(riga)), QString::fromLatin1(codice))
            << riga;
}

TEST(ImpostazioneAzienda, CloseBoxOfTheCompanyWindowRunsTheSetUp) {
    Impostazione i;
    i.a.impostazioniComplete();
    const int tipiPrima = i.tipi();
    Sce_Azi w(i.a.stato);
    w.show();
    i.a.dialoghi.rispondi(true);
    // Closing the window must count as a confirmation, not as giving up: the question appears, the
    // types are loaded and terminaProgramma() stays false.
    w.close();
    EXPECT_FALSE(w.terminaProgramma());
    ASSERT_EQ(i.a.dialoghi.voci().size(), 2);
    EXPECT_EQ(i.a.dialoghi.voci()[0].testo, kDomanda);
    EXPECT_GT(i.tipi(), tipiPrima);
    EXPECT_TRUE(i.tabelleSuite());
}
