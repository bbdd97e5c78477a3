/*
 * Checks the steps that bring a company up to the wine release: scripts filling the MIPAAF tables,
 * recoding of document types, conversion of categories, operation masks, moving of alcohol degrees
 * and captions of free fields. The fixture creates the wine and parameter tables, then a test
 * inserts rows, calls one step and reads the tables back. Steps return their messages in avvisi,
 * and mostrato() plays them into the scripted dialogs for comparison. Triggers that raise an error
 * make chosen writes fail, to show what is undone, what stays and what a second run picks up.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteAnagrafiche.h"
#include "support/FileIlleggibile.h"

#include "suitedb/AggiornamentoVino.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "support/CartelleProva.h"
#include "support/SqlServerDiProva.h"

#include <QFile>
#include <QMap>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cerrno>

namespace {

// A company with the wine tables and the parameter records, and a program folder of its own.
struct AggiornamentoVino : ::testing::Test {
    AmbienteAnagrafiche a;
    QTemporaryDir programma;
    ContestoHost host = a.contesto();
    // Initialised from host and programma, so these three must keep their declaration order. Some
    // tests later point cartellaProgramma at the delivered resources instead.
    ContestoAggiornamento contesto{host, programma.path(), "Titolo"};

    void SetUp() override {
        ContestoSuite suite = contesto.suite();
        // The steps under test read and write these tables, so a creation that fails ends the test
        // at once.
        ASSERT_EQ(Crea_Tabelle_Vino(suite).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(suite).esito, 0);
    }

    void scriviScript(const QString& nome, const QByteArray& testo) {
        QFile f(programma.filePath(nome));
        // Opened without Text mode, so the \r\n endings reach the step as written. The file is
        // flushed and closed when f goes out of scope, before the step opens it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    void azienda(const QString& sql) { AmbienteAnagrafiche::esegui(a.azienda, sql); }
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        return AmbienteAnagrafiche::valore(a.azienda, sql, p);
    }
    // Reads the field that the recoding fills. It returns the QVariant and not a string, so that a
    // test can tell NULL from an empty text.
    QVariant operazione(const QString& tipo) {
        return valore("SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = ?", {tipo});
    }
};

// A step's outcome, what it gave back shown as the run shows it once the step has returned.
template <class Esito> Esito mostrato(Esito esito, Dialoghi& dialoghi) {
    esito.avvisi.riporta(dialoghi);
    return esito;
}

TEST(CodiceOperazione, ByTypeCodeAndSignOfTheCause) {
    struct Caso {
        const char* tipo;
        const char* segno;
        const char* codice;
    };
    // The sign decides along with the type: IMB gives IMBO with "+" but USSD with "-", and PIN
    // gives CASD or PERD. The match is case-sensitive, so "imb" falls to CASD like a type with no
    // code of its own. XYZ with "*" gives USSD.
    for (const Caso& c :
         {Caso{"IMB", "+", "IMBO"}, Caso{"CON", "+", "ETIC"}, Caso{"CAP", "+", "CERT"},
          Caso{"CMI", "+", "TAGL"}, Caso{"CRI", "+", "DERI"}, Caso{"001", "+", "GIIN"},
          Caso{"CTR", "+", "TRSO"}, Caso{"PIN", "+", "CASD"}, Caso{"imb", "+", "CASD"},
          Caso{"IMB", "-", "USSD"}, Caso{"PIN", "-", "PERD"}, Caso{"PCO", "-", "PERD"},
          Caso{"SIM", "-", "ZZZZ"}, Caso{"STR", "-", "ZZZZ"}, Caso{"SDE", "*", "ZZZZ"},
          Caso{"XYZ", "*", "USSD"}})
        EXPECT_EQ(codiceOperazionePerTipo(c.tipo, c.segno), c.codice) << c.tipo << c.segno;
}

TEST_F(AggiornamentoVino, ScriptCountsOnlyStatementsRunAndRecodesDocumentTypes) {
    // One cause for each case of the sign: plus, minus, asterisk and NULL. The causes live in the
    // common database, the document types in the company's, so the recoding has to read both.
    AmbienteAnagrafiche::esegui(a.comune,
                                "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                                "('CAR', '+'), ('SCA', '-'), ('STR', '*'), ('NOS', NULL)");
    // Each row is one case. Those with a NULL field and a signed cause get a code. EMP (empty
    // text) and OLD (own text) are already filled and stay; NOC has no cause, MIS names one that
    // does not exist and NSG one without a sign, so they stay NULL.
    azienda("INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, des_campo_libero2) VALUES "
            "('IMB', 'CAR', NULL), ('PIN', 'SCA', NULL), ('SIM', 'SCA', NULL), "
            "('VEN', 'SCA', NULL), ('XYZ', 'CAR', NULL), ('EMP', 'CAR', ''), "
            "('NOC', NULL, NULL), ('MIS', 'NOPE', NULL), ('NSG', 'NOS', NULL), "
            "('ODD', 'STR', NULL), ('OLD', 'CAR', 'Stampa DDT')");
    // Comment lines, an indented one included, the blank line and the asterisk line are passed
    // over. The second INSERT has blanks around it and must still run, which makes 2 statements
    // out of six lines.
    scriviScript("T_PROVA.sql",
                 "-- commento\r\n\r\n   -- rientrato\r\n* asterisco\r\n"
                 "INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES ('002', '21', "
                 "'Vino')\r\n"
                 "  INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES ('002', '22', "
                 "'Mosto')  \r\n");
    auto esito = mostrato(Popola_Tab_MIPAAF(contesto, "T_PROVA.sql"), a.dialoghi);
    EXPECT_EQ(esito.conteggio, 2);
    EXPECT_EQ(esito.esito, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    EXPECT_EQ(operazione("IMB").toString(), "IMBO");
    EXPECT_EQ(operazione("PIN").toString(), "PERD");
    EXPECT_EQ(operazione("SIM").toString(), "ZZZZ");
    EXPECT_EQ(operazione("VEN").toString(), "USSD");
    EXPECT_EQ(operazione("XYZ").toString(), "CASD");
    EXPECT_EQ(operazione("ODD").toString(), "USSD");
    EXPECT_EQ(operazione("EMP").toString(), "");
    // toString() gives "" for NULL too, so this check is the one that shows the empty text was
    // left alone.
    EXPECT_FALSE(operazione("EMP").isNull());
    EXPECT_TRUE(operazione("NOC").isNull());
    EXPECT_TRUE(operazione("MIS").isNull());
    EXPECT_TRUE(operazione("NSG").isNull());
    EXPECT_EQ(operazione("OLD").toString(), "Stampa DDT");

    // Run again: the rows are there, the statements fail silently and are not counted.
    esito = mostrato(Popola_Tab_MIPAAF(contesto, "T_PROVA.sql"), a.dialoghi);
    EXPECT_EQ(esito.conteggio, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// The marker type of a script exists only when all of the script is in: any failure other
// than a row already there undoes the script, and is reported once it is undone.
TEST_F(AggiornamentoVino, AnyOtherFailureUndoesTheWholeScript) {
    scriviScript("T_PROVA.sql",
                 "-- uno\r\nINSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('GIIN', "
                 "'Giacenza')\r\nINSERT INTO NON_ESISTE VALUES (1)\r\n"
                 "INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                 "('002', '21', 'Vino')\r\n");
    // Each message notes whether the company connection was in a transaction.
    ScriptedDialoghi dialoghi;
    QList<bool> inTransazione;
    dialoghi.allaVoce([&] { inTransazione << a.azienda.inTransazione(); });
    // Same databases as the fixture's, but with the local dialogs, so that the callback sees each
    // message of this run.
    const ContestoHost conDialoghi{a.azienda, a.comune,  a.nomeDbAzienda, a.nomeDbComune,
                                   "001",     QString(), dialoghi};
    const ContestoAggiornamento contestoScript{conDialoghi, programma.path(), "Titolo"};

    // The lambda is called on the spot so that the guard ends with the script and does not cover
    // the checks that follow.
    const auto esito = [&] {
        // The script's lines are the test's, one of them on purpose on no table.
        const SqlServerDiProva::DellaProva dellaProva;
        return mostrato(Popola_Tab_MIPAAF(contestoScript, "T_PROVA.sql"), dialoghi);
    }();
    EXPECT_EQ(esito.conteggio, 0);
    EXPECT_EQ(esito.esito, 1);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi()[0].startsWith("Si è verificato l'errore "));
    EXPECT_TRUE(dialoghi.testi()[0].endsWith("nella esecuzione del comando alla riga 3"));
    // One entry, false: a single message, shown with no transaction open on the company
    // connection.
    EXPECT_EQ(inTransazione, QList<bool>{false});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_TIPODOC WHERE cod_tipodoc = 'GIIN'").toInt(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF").toInt(), 0);
}

TEST_F(AggiornamentoVino, MissingScriptNamesItsFullPathAndStillRecodes) {
    AmbienteAnagrafiche::esegui(a.comune,
                                "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                                "('CAR', '+')");
    // The recoding does not depend on the script: this type must get its code even though no
    // script file exists.
    azienda("INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag) VALUES ('IMB', 'CAR')");
    const auto esito = mostrato(Popola_Tab_MIPAAF(contesto, "T_MIPAAF.sql"), a.dialoghi);
    EXPECT_EQ(esito.esito, 1);
    EXPECT_EQ(esito.conteggio, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // The path is shown with the platform's own separators, so the expected text is converted the
    // same way.
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Non è stato trovato lo script per la creazione dei tipi documento di <Q_Lutem> (" +
                  QDir::toNativeSeparators(programma.filePath("T_MIPAAF.sql")) +
                  "); pertanto questi non verranno creati nella tabella MG_TIPODOC");
    EXPECT_EQ(operazione("IMB").toString(), "IMBO");
}

TEST_F(AggiornamentoVino, UnreadableScriptGivesTheSystemsErrorAndStillRecodes) {
    AmbienteAnagrafiche::esegui(a.comune,
                                "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                                "('CAR', '+')");
    // A directory bearing the script's name exists but cannot be read as a file, which gives
    // EISDIR; the linked file of the second case gives EIO.
    ASSERT_TRUE(QDir().mkpath(programma.filePath("T_MIPAAF.sql")));
    ASSERT_TRUE(collegaFileIlleggibile(programma.filePath("T_MIPAAF2.sql")));
    const struct {
        const char* script;
        int numero;
    } casi[] = {{"T_MIPAAF.sql", EISDIR}, {"T_MIPAAF2.sql", EIO}};
    azienda("INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag) VALUES ('IMB', 'CAR')");
    for (const auto& caso : casi) {
        // Recoding fills a NULL field and leaves a filled one, so the field is emptied each round;
        // otherwise the second script would pass on the IMBO left by the first.
        azienda("UPDATE MG_TIPODOC SET des_campo_libero2 = NULL WHERE cod_tipodoc = 'IMB'");
        a.dialoghi.svuota();
        const auto esito = mostrato(Popola_Tab_MIPAAF(contesto, caso.script), a.dialoghi);
        EXPECT_EQ(esito.esito, 1) << caso.script;
        EXPECT_EQ(esito.conteggio, 0) << caso.script;
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << caso.script;
        EXPECT_EQ(a.dialoghi.voci()[0].testo,
                  "Si è verificato l'errore " +
                      erroreDiSistema(caso.numero, programma.filePath(caso.script)) +
                      "\n\rnella esecuzione del comando alla riga 50");
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_EQ(operazione("IMB").toString(), "IMBO") << caso.script;
    }
}

TEST_F(AggiornamentoVino, DeliveredScriptsRunWholeOnTheEmbeddedEngine) {
    // Uses the delivered scripts in place of the empty temporary folder.
    contesto.cartellaProgramma = CartelleProva::risorse();
    const auto primo = mostrato(Popola_Tab_MIPAAF(contesto, "T_MIPAAF.sql"), a.dialoghi);
    EXPECT_EQ(primo.esito, 0);
    EXPECT_GT(primo.conteggio, 40);
    // Runs on the tables the first script has just filled, and adds exactly two statements.
    const auto secondo = mostrato(Popola_Tab_MIPAAF(contesto, "T_MIPAAF2.sql"), a.dialoghi);
    EXPECT_EQ(secondo.conteggio, 2);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    for (const char* tipo : {"GIIN", "CSVI", "APRT"})
        EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_TIPODOC WHERE cod_tipodoc = ?", {tipo}).toInt(),
                  1)
            << tipo;
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF WHERE Cod_Tab = '001'").toInt(), 16);
    // Des_Tab2 holds a mask of 80 characters, the same length that the mask test below expects.
    EXPECT_EQ(valore("SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'APRT'").toString().size(),
              80);
}

TEST_F(AggiornamentoVino, ProductionCategoriesBecomeWineCategories) {
    // The conversion ends by running the delivered scripts, so it needs the folder that holds
    // them.
    contesto.cartellaProgramma = CartelleProva::risorse();
    // C1 has blanks around its description, C2 is obsolete and has no year, C3 has no description
    // and cannot be converted.
    azienda("INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz, dat_obsoleto) "
            "VALUES ('C1', '  Rosso 2015  ', NULL), ('C2', 'Bianco frizzante', '2019-06-30'), "
            "('C3', NULL, NULL)");
    const auto esito = mostrato(Conversione_CatVino_a_Rel3(contesto), a.dialoghi);
    EXPECT_EQ(esito.categorie, 2);

    const auto r = a.azienda.righe("SELECT * FROM XX_TAB_CATVINO ORDER BY Cod_Cat");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.valore.size(), 2);
    const QSqlRecord& c1 = r.valore[0];
    // The description is trimmed, and the vintage is taken from it: "  Rosso 2015  " gives "Rosso
    // 2015" and 2015.
    EXPECT_EQ(c1.value("Des_Cat").toString(), "Rosso 2015");
    EXPECT_EQ(c1.value("Annata").toString(), "2015");
    EXPECT_TRUE(c1.value("Obs_Cat").isNull());
    EXPECT_EQ(c1.value("Fl_Default").toString(), "0");
    // Values that the source row does not supply. The "C2" of Zon_Vin_04 is one of them and not a
    // category code: this is the row of C1.
    const QMap<QString, QString> fissi = {
        {"Cat_Vin_02", "21"}, {"Pra_Eno_03", "00"}, {"Zon_Vin_04", "C2"}, {"Colore_06", "2"},
        {"Proven_10", "01"},  {"Obb_Der_14", "0"},  {"Tb_Liber1", "380"}, {"Perc_Igp", "100"}};
    for (auto it = fissi.cbegin(); it != fissi.cend(); ++it)
        EXPECT_EQ(c1.value(it.key()).toString(), it.value()) << it.key().toStdString();
    // These columns must be NULL, not empty text.
    for (const char* vuota : {"Classif_05", "Men_Tra_07", "Alco_Tot", "Alco_Eff", "Nota_Rec"})
        EXPECT_TRUE(c1.value(vuota).isNull()) << vuota;
    const QSqlRecord& c2 = r.valore[1];
    // "Bianco frizzante" contains no "20", so the vintage is NULL.
    EXPECT_TRUE(c2.value("Annata").isNull());
    EXPECT_EQ(Db::data(c2.value("Obs_Cat")), QDate(2019, 6, 30));

    // the category without a description is reported, then the summary
    const auto& voci = a.dialoghi.voci();
    // C3 yields one message and the summary another; the summary counts the two categories
    // written, not the three read.
    ASSERT_EQ(voci.size(), 2);
    EXPECT_TRUE(voci[0].testo.contains("Conversione_CatVino_a_Rel3"));
    EXPECT_EQ(voci[1].testo, "Sono state convertite n.< 2> Categorie di Vino\n\rSono stati "
                             "caricati n.< " +
                                 QString::number(esito.record) + "> Record nelle tabelle MIPAAF");
    EXPECT_EQ(voci[1].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(voci[1].titolo, "Titolo");
}

// The four characters start at the first "20" and are not checked to be a number: "Cuvee 20 a"
// gives "20 a". Blanks are trimmed afterwards, so "Lotto 20  " gives "20", and a text without "20"
// gives an empty string.
TEST(AnnataDaDescrizione, FourCharactersFromTheFirstTwenty) {
    EXPECT_EQ(annataDaDescrizione("Rosso 2015"), "2015");
    EXPECT_EQ(annataDaDescrizione("Bianco"), "");
    EXPECT_EQ(annataDaDescrizione("Cuvee 20 a"), "20 a");
    EXPECT_EQ(annataDaDescrizione("Lotto 20  "), "20");
}

TEST_F(AggiornamentoVino, MasksOfTheOperationCodes) {
    // AUCO and CERT of table 001 get a mask, CERT even over its old "x". ZZZZ and QQQQ keep their
    // text, and the AUCO of table 002 must stay untouched because the step is called for 001.
    azienda("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2) VALUES "
            "('001', 'AUCO', 'a', NULL), ('001', 'CERT', 'c', 'x'), ('001', 'ZZZZ', 'z', 'zz'), "
            "('001', 'QQQQ', 'q', 'qq'), ('002', 'AUCO', 'b', 'bb')");
    ContestoSuite suite = contesto.suite();
    // The step returns a failure if there is one, so no value means success.
    EXPECT_FALSE(Aggiorna_Campi_Obbligatori_su_Causali(suite, "001").has_value());
    const auto maschera = [&](const char* tab, const char* codice) {
        return valore("SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Cod_Tab = ? AND Codice = ?",
                      {tab, codice})
            .toString();
    };
    // Three characters and 77 zeros make the 80 of a mask; the one here stands for field 3.
    EXPECT_EQ(maschera("001", "AUCO"), "001" + QString(77, '0'));
    const QString cert = maschera("001", "CERT");
    ASSERT_EQ(cert.size(), 80);
    // Fields count from 1 and the string from 0, so field 22 is at index 21.
    for (int campo : {3, 4, 5, 22, 25, 26})
        EXPECT_EQ(cert[campo - 1], '1') << campo;
    // The second half of the mask starts at index 40 and repeats the numbering: field 22 is at 40
    // + 22 - 1 = 61.
    for (int campo : {3, 4, 5, 22})
        EXPECT_EQ(cert[40 + campo - 1], '1') << campo;
    // Six fields in the first half and four in the second: the total shows that no other position
    // is set.
    EXPECT_EQ(cert.count('1'), 10);
    EXPECT_EQ(maschera("001", "ZZZZ"), "zz");
    EXPECT_EQ(maschera("001", "QQQQ"), "qq");
    EXPECT_EQ(maschera("002", "AUCO"), "bb");
}

// The result has a decimal comma and two decimals whatever the input used: "12.5" and "12,5" both
// give "12,50". Outer blanks and a closing degree sign are dropped. Empty text and contents such
// as "P12/30" give no value, so they cannot be taken for a degree.
TEST(GradoAlcolico, CommaOrPointKeepTheDecimals) {
    EXPECT_EQ(gradoAlcolico("12,5"), "12,50");
    EXPECT_EQ(gradoAlcolico("12.5"), "12,50");
    EXPECT_EQ(gradoAlcolico(" 13 "), "13,00");
    EXPECT_EQ(gradoAlcolico("11,75°"), "11,75");
    EXPECT_EQ(gradoAlcolico(""), std::nullopt);
    EXPECT_EQ(gradoAlcolico("P12/30"), std::nullopt);
}

TEST_F(AggiornamentoVino, DegreesMoveOnceAndArticlesOfMissingCategoriesAreSkipped) {
    // NULL and "0,00" both count as no degree yet, while the "11,00" of C3 is already set and must
    // win over the articles.
    azienda("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Alco_Tot) VALUES ('C1', 'a', NULL), "
            "('C2', 'b', '0,00'), ('C3', 'c', '11,00')");
    // A1 has a blank after its category code and must still match C1. A2 and A7 come second for
    // their category, A5 names a category that does not exist, and A6 has no category at all.
    azienda("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3, des_campo_libero6) VALUES "
            "('A1', 'C1 ', '12,5'), ('A2', 'C1', '13'), ('A3', 'C2', '14.5'), "
            "('A4', 'C3', '9'), ('A5', 'MANCA', '10'), ('A6', NULL, 'x'), ('A7', 'C2', '15'), "
            "('A8', 'C1', NULL)");
    const auto esito = mostrato(Sposta_Gradi_Vino_Su_Categorie(contesto), a.dialoghi);
    EXPECT_TRUE(esito.eseguito);
    EXPECT_EQ(esito.saltati, 1);
    const auto alco = [&](const char* cat) {
        return valore("SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = ?", {cat}).toString();
    };
    // The first article with a degree sets the category: A1 gives C1 12,50 and the 13 of A2 does
    // not replace it; likewise 14,50 from A3 stays against the 15 of A7.
    EXPECT_EQ(alco("C1"), "12,50");
    EXPECT_EQ(alco("C2"), "14,50");
    EXPECT_EQ(alco("C3"), "11,00");
    // The field is emptied on the articles handled, A4 and A6 included, although their values were
    // not used. A5 keeps its 10 and is the one article counted in saltati.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_ARTBASE WHERE des_campo_libero6 IS NOT NULL").toInt(),
              1);
    EXPECT_EQ(valore("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE Cod_Art = 'A5'").toString(),
              "10");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("n.< 1> Articoli"));

    // Once done, never again: the release-3 contents of the field stay.
    azienda("UPDATE MG_ARTBASE SET des_campo_libero6 = 'P7/120' WHERE Cod_Art = 'A1'");
    const auto ancora = mostrato(Sposta_Gradi_Vino_Su_Categorie(contesto), a.dialoghi);
    EXPECT_FALSE(ancora.eseguito);
    EXPECT_EQ(valore("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE Cod_Art = 'A1'").toString(),
              "P7/120");
    ContestoSuite suite = contesto.suite();
    VettoreParametri registro;
    QString densita;
    // The parameter record kRecordGradiSpostati is there after the move; it is what marks the step
    // as done, even with A5 skipped.
    EXPECT_EQ(Leggi_XX_PAR_REGLUTEM(suite, kRecordGradiSpostati, registro, densita).esito, 0);
}

// A conversion that did not end is taken up again: the categories already converted stay as
// they are, and the script (type "GIIN") runs only once every category is in.
TEST_F(AggiornamentoVino, ConversionTakenUpAgainAfterAFailure) {
    contesto.cartellaProgramma = CartelleProva::risorse();
    azienda("INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES "
            "('C1', 'Rosso 2015'), ('C2', 'Bianco 2016')");
    // C1 is already converted, with a description unlike the one the conversion would write, so an
    // overwrite would show.
    azienda("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Alco_Tot) VALUES ('C1', 'Rosso', "
            "'12,00')");
    // Refuses C2 alone. The trigger is in SQLite syntax, so this test relies on the embedded
    // engine.
    azienda("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_TAB_CATVINO WHEN NEW.Cod_Cat = 'C2' "
            "BEGIN SELECT RAISE(ABORT, 'categoria rifiutata'); END");
    const auto giin = [&] {
        return valore("SELECT COUNT(*) FROM MG_TIPODOC WHERE cod_tipodoc = 'GIIN'").toInt();
    };

    auto esito = mostrato(Conversione_CatVino_a_Rel3(contesto), a.dialoghi);
    // C1 is passed over and C2 refused, so nothing is counted, and record stays 0 because the
    // scripts have not run.
    EXPECT_EQ(esito.categorie, 0);
    EXPECT_EQ(esito.record, 0);
    EXPECT_EQ(giin(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 2); // the writer's report, then the summary
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_XX_TAB_CATVINO"));

    azienda("DROP TRIGGER rifiuta");
    a.dialoghi.svuota();
    esito = mostrato(Conversione_CatVino_a_Rel3(contesto), a.dialoghi);
    // Counts C2 alone: a category found in place is not counted again.
    EXPECT_EQ(esito.categorie, 1);
    EXPECT_GT(esito.record, 40);
    EXPECT_EQ(giin(), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith("Sono state convertite n.< 1>"));
    // Still "Rosso" and not "Rosso 2015": the earlier row was left as it was.
    EXPECT_EQ(valore("SELECT Des_Cat FROM XX_TAB_CATVINO WHERE Cod_Cat = 'C1'").toString(),
              "Rosso");
    EXPECT_EQ(valore("SELECT Annata FROM XX_TAB_CATVINO WHERE Cod_Cat = 'C2'").toString(), "2016");
}

// The masks go in all together: the mask of AUCO, which tells that the step is done, is never
// left written beside masks that failed.
TEST_F(AggiornamentoVino, MasksAllOrNone) {
    azienda("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2) VALUES "
            "('001', 'AUCO', 'a', NULL), ('001', 'CERT', 'c', NULL)");
    // Lets the mask of AUCO through and refuses that of CERT, so a write that has succeeded is
    // there to be undone.
    azienda("CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_TAB_MIPAAF WHEN NEW.Codice = 'CERT' "
            "BEGIN SELECT RAISE(ABORT, 'maschera rifiutata'); END");
    // Each message notes whether the company connection was in a transaction.
    ScriptedDialoghi dialoghi;
    QList<bool> inTransazione;
    dialoghi.allaVoce([&] { inTransazione << a.azienda.inTransazione(); });
    ContestoSuite suite{a.azienda, dialoghi};
    const auto fallimento = Aggiorna_Campi_Obbligatori_su_Causali(suite, "001");
    ASSERT_TRUE(fallimento.has_value());
    // The step hands its failure back without showing it; the test reports it, and the callback
    // notes that the transaction is over by then.
    riporta(dialoghi, *fallimento);
    EXPECT_TRUE(valore("SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'AUCO'").isNull());
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi()[0].contains("Aggiorna_Campi_Obbligatori_su_Causali"));
    EXPECT_EQ(inTransazione, QList<bool>{false});

    azienda("DROP TRIGGER rifiuta");
    // With the trigger gone the same call completes, since the failed run left both masks as they
    // were.
    EXPECT_FALSE(Aggiorna_Campi_Obbligatori_su_Causali(suite, "001").has_value());
    EXPECT_EQ(valore("SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'AUCO'").toString(),
              "001" + QString(77, '0'));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF WHERE Des_Tab2 IS NULL").toInt(), 0);
}

// A failed write leaves record "V3G" unwritten: the next run moves what is left.
TEST_F(AggiornamentoVino, DegreesRecordedOnlyWhenEveryWriteSucceeded) {
    azienda("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('C1', 'a'), ('C2', 'b')");
    azienda("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3, des_campo_libero6) VALUES "
            "('A1', 'C1', '12,5'), ('A2', 'C2', '13')");
    // Makes the clearing of the field fail on A2, while A1 can be written.
    azienda("CREATE TRIGGER rifiuta BEFORE UPDATE ON MG_ARTBASE WHEN OLD.Cod_Art = 'A2' "
            "BEGIN SELECT RAISE(ABORT, 'articolo rifiutato'); END");
    ContestoSuite suite = contesto.suite();
    EXPECT_FALSE(mostrato(Sposta_Gradi_Vino_Su_Categorie(contesto), a.dialoghi).eseguito);
    // The missing record is what lets the next run try again; had it been written, the degree of
    // A2 would never be moved.
    EXPECT_EQ(esisteRecordGradi(suite).esito, Esito::kNonTrovato);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Sposta_Gradi_Vino_Su_Categorie"));

    azienda("DROP TRIGGER rifiuta");
    EXPECT_TRUE(mostrato(Sposta_Gradi_Vino_Su_Categorie(contesto), a.dialoghi).eseguito);
    EXPECT_EQ(esisteRecordGradi(suite).esito, Esito::kTrovato);
    // Both degrees are in place after the second run, whichever run moved them, and no article
    // keeps its old value.
    EXPECT_EQ(valore("SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = 'C1'").toString(),
              "12,50");
    EXPECT_EQ(valore("SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = 'C2'").toString(),
              "13,00");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_ARTBASE WHERE des_campo_libero6 IS NOT NULL").toInt(),
              0);
}

// A plain test without the fixture, so neither of the two table creators has run. The missing
// table must read as "not found", with no message, and not as an error.
TEST(EsisteRecordGradi, WithoutTheParameterTableTheDegreesAreNotMoved) {
    AmbienteAnagrafiche a;
    ContestoSuite suite{a.azienda, a.dialoghi};
    EXPECT_EQ(esisteRecordGradi(suite).esito, Esito::kNonTrovato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Captions kept in memory; a field named in rifiutate is not written, one named in illeggibili
// cannot be read.
struct DidascalieInMemoria final : DidascalieCampi {
    QMap<QString, QString> righe;
    QStringList rifiutate;
    QStringList illeggibili;
    // Table, field and database together: the same field name may occur in more than one table or
    // database without clashing.
    static QString chiave(const DidascaliaCampo& c) {
        return c.codTabella + '|' + c.codCampo + '|' + c.desDatabase;
    }
    DidascaliaLetta leggi(const DidascaliaCampo& c) override {
        if (illeggibili.contains(c.codCampo))
            return {std::nullopt, MessaggioAggiornamento{"illeggibile " + c.codCampo, "T"}};
        // A caption that is not there is an empty text without a message, which differs from the
        // unreadable case above, where there is a message and no value.
        return {righe.value(chiave(c), QString("")), std::nullopt};
    }
    // An empty result means written. A refusal leaves righe as it was, so a test can compare what
    // was reported with what was stored.
    std::optional<Fallimento> scrivi(const DidascaliaCampo& c) override {
        if (rifiutate.contains(c.codCampo))
            return Fallimento::proprio("Scrivi_TS_CAMPILIBERI", "rifiutata " + c.codCampo);
        righe[chiave(c)] = c.desLabel;
        return std::nullopt;
    }
};

TEST_F(AggiornamentoVino, CaptionsAreWrittenWhereMissingOnly) {
    DidascalieInMemoria didascalie;
    didascalie.righe["MG_ARTBASE|des_campo_libero4|AZI_001"] = "Formato";
    const EsitoDidascalie esito = Intesta_Campi_Liberi(contesto, didascalie);
    // The caption set beforehand is not counted, and once these 14 are in, the second call below
    // finds nothing to write.
    EXPECT_EQ(esito.scritte, 14);
    EXPECT_TRUE(esito.avvisi.vuoti());
    // The last part of the key is the database: COM_001 for this table, AZI_001 for the articles.
    EXPECT_EQ(didascalie.righe.value("CA_ANAGRAFICHE|val_campo_libero9|COM_001"),
              "Flag Inviato a MIPAAF");
    EXPECT_EQ(didascalie.righe.value("MG_ARTBASE|des_campo_libero6|AZI_001"), "Partita e gg. Inv.");
    EXPECT_EQ(Intesta_Campi_Liberi(contesto, didascalie).scritte, 0);
}

// A refused write does not stop the captions after it; a caption that cannot be read stops the
// step. Both come back in the order they happened, shown by the run.
TEST_F(AggiornamentoVino, CaptionFailuresComeBackInOrder) {
    DidascalieInMemoria didascalie;
    didascalie.rifiutate = {"val_campo_libero9"};
    didascalie.illeggibili = {"des_campo_libero3"};
    const EsitoDidascalie esito = mostrato(Intesta_Campi_Liberi(contesto, didascalie), a.dialoghi);
    // MG_TIPODOC, CA_ANAGRAFICHE (refused), MG_MOVMAGR's first: the fourth cannot be read.
    EXPECT_EQ(esito.scritte, 3);
    // The refused caption is among the 3 in scritte but never reached the map, so 2 are stored.
    EXPECT_EQ(didascalie.righe.size(), 2);
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2) << testi.join(" / ").toStdString();
    // The refusal is a failure formatted with its routine name, while the unreadable caption is a
    // ready message shown as it is; their order is that of the fields.
    EXPECT_EQ(testi[0],
              testoErroreSub("Scrivi_TS_CAMPILIBERI", "0", "rifiutata val_campo_libero9"));
    EXPECT_EQ(testi[1], "illeggibile des_campo_libero3");
}

} // namespace
