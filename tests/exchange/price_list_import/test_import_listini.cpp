/*
 * Writes small CSV price lists into a temporary folder, runs Esamina_FILE on them and checks what
 * then stands in the database, in the run's state and among the recorded dialogs. A test sets its
 * options in stato, writes the file named by stato.file and queues the dialog answers before it
 * calls importa(), because the run uses them as it goes. The database and stato live as long as
 * the test, so a second run in the same test starts from what the first one left. The barcode
 * reader and the check of the source file are also called directly, without a run.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/price_list_import/AnagraficheListini.h"
#include "exchange/price_list_import/ImportListini.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A host company with the price list 001, the units "N." and "PZ" and the article A1 priced 4
// in it; a folder of CSV files of its own.
struct ImportListiniDb : AmbienteHost {
    // The base class is set up first because the inserts need its databases. Articles, price lists
    // and prices go to azienda, units of measure to comune.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(origine.isValid());
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('PZ', 'Pezzi')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo) VALUES ('A1', 'Olio')");
        // The discount of 3 is there to survive: an import that changes the price of A1 must leave
        // it, which the first test checks.
        esegui(azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
                        "prz_listino, prc_sconto1) VALUES ('000', 'A1', '001', 1, 4, 3)");
        // The texts of the state go by position: 0 is the price list, 4 the source folder, 6 the
        // VAT code. The folder needs its closing slash because the file name follows it directly,
        // as the path in the message of TheFileChecks shows. The VAT code is padded to three
        // characters and reaches the article as "22".
        stato.Tx_Par_Tra[0] = "001";
        stato.Tx_Par_Tra[4] = origine.path() + "/";
        stato.Tx_Par_Tra[6] = "22 ";
        stato.file = "LISTINO.CSV";
    }
    // Lines end in CRLF, the last one included, so an empty list gives a file that holds a single
    // line end. The text is stored as Windows-1252. A failed ASSERT here leaves this helper but
    // not the test that called it.
    void scriviFile(const QStringList& righe) {
        QFile f(origine.filePath(stato.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
    }
    // The date is fixed so that the text left in Tx_Par_Tra[2] can be compared: 5 March 2024
    // becomes 05/03/2024.
    bool importa() { return Esamina_FILE(contesto(), stato, {}, QDate(2024, 3, 5)); }
    int quante(const QString& sql, const Parametri& p = {}) { return conta(azienda, sql, p); }
    // A result without a value comes back as a null QVariant, just as a NULL column would look. A
    // test that expects NULL must therefore also read another column of the same row, to prove
    // that the row is there.
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? *r.valore : QVariant();
    }
    static QStringList intestazione() { return {"Codice;Descrizione;Prezzo", ""}; }

    QTemporaryDir origine;
    StatoImportListini stato;
};

// One line meets an existing article and the other a new one, and both count in Num_Articoli. A1
// keeps its single price row, updated in place, while N1 gets its rows in MG_ARTBASE,
// MG_ARTBASEUM, MG_ARTICOLI and PZ_PREZZIBASE.
TEST_F(ImportListiniDb, AStructureZeroFileUpdatesAndCreates) {
    scriviFile(intestazione() + QStringList{"A1;Olio;5,50", "N1;Dell'Orto pomodori;1.234,50"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 2);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'A1'"), 1);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'A1'").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prc_sconto1 FROM PZ_PREZZIBASE WHERE cod_art = 'A1'").toDouble(), 3);
    // The dot groups thousands and the comma starts the decimals, so "1.234,50" is stored as
    // 1234.5.
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N1'").toDouble(), 1234.5);
    // The apostrophe of the file is replaced by a space before the description is stored.
    EXPECT_EQ(valore("SELECT des_articolo FROM MG_ARTBASE WHERE cod_art = 'N1'").toString(),
              "Dell Orto pomodori");
    EXPECT_EQ(valore("SELECT cod_iva_ven FROM MG_ARTBASE WHERE cod_art = 'N1'").toString(), "22");
    EXPECT_TRUE(valore("SELECT cod_cpart_ric FROM MG_ARTBASE WHERE cod_art = 'N1'").isNull());
    EXPECT_EQ(valore("SELECT ind_new_art_diban FROM MG_ARTBASE WHERE cod_art = 'N1'").toString(),
              "S");
    // Structure 0 has no unit column, so a new article takes the unit "N.", which must exist in
    // CA_UM.
    EXPECT_EQ(valore("SELECT cod_um FROM MG_ARTBASEUM WHERE cod_art = 'N1'").toString(), "N.");
    EXPECT_EQ(valore("SELECT flg_principale FROM MG_ARTBASEUM WHERE cod_art = 'N1'").toString(),
              "0");
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = 'N1'"), 1);
    EXPECT_EQ(stato.Tx_Par_Tra[2], "05/03/2024");
    EXPECT_EQ(stato.Tx_Par_Tra[3], "LISTINO.CSV");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// Lookups shared by the articles must not be repeated for each line. The test imports two files of
// different length and expects the same number of reads of CA_UM and PZ_LISTINI for both.
TEST_F(ImportListiniDb, TheUnitAndThePriceListAreReadOnceWhateverTheArticles) {
    const QRegularExpression comuni("\\b(CA_UM|PZ_LISTINI)\\b",
                                    QRegularExpression::CaseInsensitiveOption);
    int letture = 0;
    const auto osserva = [&](const QString& sql, const Parametri&, qint64) {
        if (sql.contains(comuni))
            ++letture;
    };
    azienda.osservaLetture(osserva);
    comune.osservaLetture(osserva);
    QList<int> perFile;
    // The number runs on across both files, giving N0 and N1 and then N2 to N7. Every line thus
    // creates an article; a repeated code would take the path of an existing one and make the two
    // counts incomparable.
    int codice = 0;
    for (const int articoli : {2, 6}) {
        QStringList righe = intestazione();
        for (int i = 0; i < articoli; ++i, ++codice)
            righe << QString("N%1;Nuovo;%2,50").arg(codice).arg(i + 1);
        scriviFile(righe);
        letture = 0;
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_Articoli, articoli);
        perFile << letture;
    }
    // The observers hold references to local variables of this test, so they are removed before
    // those go out of scope.
    azienda.osservaLetture({});
    comune.osservaLetture({});
    // Without this check, two counts of zero would also be equal and the comparison below would
    // prove nothing.
    EXPECT_GT(perFile[0], 0);
    EXPECT_EQ(perFile[1], perFile[0]);
    // The two files create 2 + 6 = 8 articles, each with one unit row. The price list holds one
    // row more, the one of A1 from the set-up.
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASEUM"), 8);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_listino = '001'"), 9);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// The description of 75 characters must be cut for MG_ARTBASE and for MG_ARTICOLI alike, so that
// both rows keep the same first 60.
TEST_F(ImportListiniDb, ALongDescriptionIsCutToSixtyInBothRows) {
    const QString lunga = QString(75, u'd');
    scriviFile(intestazione() + QStringList{"N1;" + lunga + ";1"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(valore("SELECT des_articolo FROM MG_ARTBASE WHERE cod_art = 'N1'").toString(),
              lunga.left(60));
    EXPECT_EQ(valore("SELECT des_articolo FROM MG_ARTICOLI WHERE cod_art = 'N1'").toString(),
              lunga.left(60));
}

// With Conferma_Art each article is asked before it is posted, and the queued answers are used in
// order: Yes for A1, Yes for N1, Cancel for N2. Cancel ends the run without undoing what was
// posted, so importa() still returns true and N3 is never asked.
TEST_F(ImportListiniDb, CancelAtTheThirdArticleEndsTheRunWithTwo) {
    stato.Conferma_Art = true;
    scriviFile(intestazione() + QStringList{"A1;Olio;5", "N1;Uno;1", "N2;Due;2", "N3;Tre;3"});
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 2);
    ASSERT_EQ(dialoghi.voci().size(), 3);
    EXPECT_EQ(dialoghi.voci()[2].testo, "Vuoi Importale l'articolo <N2> - <Due> Prezzo <2> ?");
    EXPECT_EQ(dialoghi.voci()[2].titolo, "Conferma");
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art IN ('N2', 'N3')"), 0);
    EXPECT_EQ(stato.Tx_Par_Tra[3], "LISTINO.CSV");
}

// A price of zero brings up the question even though Conferma_Art is not set. Once Anche_prezzo_0
// is true the same file, still on disk, is imported without asking.
TEST_F(ImportListiniDb, AZeroPriceIsAskedUnlessAllowed) {
    scriviFile(intestazione() + QStringList{"N1;Uno;0,00"});
    dialoghi.rispondi(Dialoghi::Risposta::No);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 0);
    EXPECT_EQ(dialoghi.testi(), QStringList{"Vuoi Importale l'articolo <N1> - <Uno> Prezzo <0> ?"});
    // Nothing was posted, so the state does not get the date of an import.
    EXPECT_TRUE(stato.Tx_Par_Tra[2].isEmpty());
    dialoghi.svuota();
    stato.Anche_prezzo_0 = true;
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Structure 1 has no heading lines and holds code, unit, description, quantity, price and barcode.
// With Ins_Articoli off, the line of the unknown N1 is skipped without being counted. Its barcode
// must be skipped too, or 8001 would point to an article that does not exist.
TEST_F(ImportListiniDb, WithoutNewArticlesAMissingOneWritesNoAlias) {
    stato.Struttura_Sel = 1;
    stato.Ins_Articoli = false;
    stato.file = "OBU.CSV";
    scriviFile({"N1;PZ;Nuovo;1;2,50;8001", "A1;PZ;Olio;1;4,50;8002"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N1'"), 0);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLIALIAS WHERE cod_agg = '8001'"), 0);
    EXPECT_EQ(valore("SELECT cod_art FROM MG_ARTICOLIALIAS WHERE cod_agg = '8002'").toString(),
              "A1");
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'A1'").toDouble(), 4.5);
}

TEST_F(ImportListiniDb, TheRowsOfANewArticleWithItsBarcode) {
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"N1;;Nuovo;1;2,50;8001"});
    EXPECT_TRUE(importa());
    const auto alias = azienda.primaRiga(
        "SELECT cod_art, prg_art, prg_alias, cod_tipo_alias, ind_tipo_alias, qta_confezione, "
        "ind_prezzo_peso, ind_clifor FROM MG_ARTICOLIALIAS WHERE cod_agg = '8001'");
    // The row is checked before the lines below dereference it; an ASSERT is needed here because
    // an EXPECT would carry on into an empty value.
    ASSERT_TRUE(alias.ok() && alias.valore);
    EXPECT_EQ(alias.valore->value(0).toString(), "N1");
    EXPECT_EQ(alias.valore->value(1).toInt(), 1);
    EXPECT_EQ(alias.valore->value(2).toInt(), 1);
    EXPECT_EQ(alias.valore->value(3).toString(), "05");
    EXPECT_EQ(alias.valore->value(4).toString(), "A");
    EXPECT_DOUBLE_EQ(alias.valore->value(5).toDouble(), 1);
    EXPECT_EQ(alias.valore->value(6).toInt(), 0);
    EXPECT_TRUE(alias.valore->value(7).isNull());
    // An empty unit becomes "N." in both rows; the unit row has no production flag.
    EXPECT_EQ(valore("SELECT cod_um FROM MG_ARTBASE WHERE cod_art = 'N1'").toString(), "N.");
    EXPECT_EQ(valore("SELECT cod_um FROM MG_ARTBASEUM WHERE cod_art = 'N1'").toString(), "N.");
    EXPECT_TRUE(valore("SELECT flg_produzione FROM MG_ARTBASEUM WHERE cod_art = 'N1'").isNull());
    EXPECT_DOUBLE_EQ(valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N1' AND "
                            "cod_dep = '000' AND prg_listino = 1")
                         .toDouble(),
                     2.5);
}

// A barcode is looked up by itself, not together with its article. As 8001 already belongs to
// ALTRO, no alias is added for A1, but the line still counts as imported and no question is asked
// for.
TEST_F(ImportListiniDb, ABarcodeUsedByAnyArticleIsNotAddedAgain) {
    esegui(azienda, "INSERT INTO MG_ARTICOLIALIAS (cod_art, cod_agg) VALUES ('ALTRO', '8001')");
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"A1;PZ;Olio;1;4,50;8001"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLIALIAS"), 1);
}

// The reader of one barcode, for a run that holds no list of the barcodes present.
TEST_F(ImportListiniDb, ABarcodeIsFoundWhateverItsArticle) {
    esegui(azienda, "INSERT INTO MG_ARTICOLIALIAS (cod_art, cod_agg) VALUES ('ALTRO', '8001')");
    // The owner of the barcode has no row in MG_ARTBASE, which makes no difference to the search.
    // A missing barcode is reported as kNonTrovato with a false value, distinct from the outcome
    // of a found one.
    const auto presente = ImportListini::Leggi_ID_MG_ARTICOLIALIAS(contesto(), "8001");
    EXPECT_EQ(presente.esito, Esito::kTrovato);
    EXPECT_TRUE(presente.valore);
    const auto assente = ImportListini::Leggi_ID_MG_ARTICOLIALIAS(contesto(), "8002");
    EXPECT_EQ(assente.esito, Esito::kNonTrovato);
    EXPECT_FALSE(assente.valore);
}

// The trigger makes any insert into MG_ARTICOLIALIAS fail, so N1 breaks down at its barcode. Its
// article and price must then be gone as well, which requires the writes of one line to stand or
// fall together. N2 has an empty barcode, never touches the alias table and is posted after the
// answer to go on.
TEST_F(ImportListiniDb, ARefusedAliasLeavesNothingOfItsArticle) {
    esegui(azienda, "CREATE TRIGGER rifiuta_alias BEFORE INSERT ON MG_ARTICOLIALIAS BEGIN "
                    "SELECT RAISE(ABORT, 'alias rifiutato'); END");
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"N1;PZ;Nuovo;1;2,50;8001", "N2;PZ;Altro;1;3;"});
    dialoghi.rispondi(true);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N1'"), 0);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'N1'"), 0);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N2'"), 1);
    // Just the last message is compared, so others may come before it. The text has to match
    // exactly, including the line break written as \n\r.
    const QStringList testi = dialoghi.testi();
    ASSERT_FALSE(testi.isEmpty());
    EXPECT_EQ(testi.last(), "Il codice Barcode <8001> dell'articolo <N1> non è importabile in "
                            "MG_ARTICOLIALIAS\n\rProsegui con la elaborazione dell'articolo "
                            "successivo ?");
}

// The set-up knows the units "N." and "PZ" but not "KG". A unit that is given but unknown refuses
// the article, unlike an empty one, which becomes "N.". The answer No stops the run, yet importa()
// returns true.
TEST_F(ImportListiniDb, AMissingUnitRefusesTheNewArticle) {
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"N1;KG;Nuovo;1;2,50;"});
    dialoghi.rispondi(false);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 0);
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Non esiste l'unità di misura <KG>- La Anagrafica dell'articolo <N1> "
                          "non è importabile in MG_ARTBASE\n\rProsegui con la elaborazione "
                          "dell'articolo successivo ?"});
    // The one article left is A1 from the set-up.
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE"), 1);
}

TEST_F(ImportListiniDb, APriceThatIsNoNumberIsAskedAndWritesNothing) {
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"Codice;UM;Descrizione;Qta;Prezzo;Barcode", "N1;PZ;Nuovo;1;2,50;"});
    dialoghi.rispondi(true);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "La riga <1> ha il prezzo <Prezzo> che non è un numero.\n\rProsegui con la "
              "elaborazione dell'articolo successivo ?");
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'Codice'"), 0);
}

// A price past the integer digits of the host's prices refuses its line before its posting:
// neither the new article nor the price is written, an existing price stays, and the next line
// posts. No text of the file reaches a host column of known width uncut.
TEST_F(ImportListiniDb, APriceItsHostColumnWouldRefuseRefusesTheLineBeforeItsPosting) {
    struct Caso {
        QString codice;
        QString prezzo;
    };
    // Each price has more than 20 integer digits: 40 nines, then 22 digits once the grouping dots
    // are left out, then 21 digits after a minus sign. Neither dots nor sign count towards the
    // limit.
    const QList<Caso> casi{
        {"N1", QString(40, u'9')},
        {"A1", "1.000.000.000.000.000.000.000,00"},
        {"N1", "-" + QString(21, u'1') + ",5"},
    };
    // The database is kept between the passes, so N2 is created in the first and priced again in
    // the other two. Num_Articoli is 1 each time because a run counts from zero.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.prezzo.toStdString());
        scriviFile(intestazione() + QStringList{caso.codice + ";Olio nuovo;" + caso.prezzo,
                                                "N2;Due;12345678901234567,5"});
        dialoghi.svuota();
        dialoghi.rispondi(true);
        EXPECT_TRUE(importa());
        EXPECT_EQ(dialoghi.testi(),
                  QStringList{"Il file <LISTINO.CSV>, riga 3, campo Prezzo: il valore <" +
                              caso.prezzo +
                              "> non è ammesso (più di 20 cifre intere).\n\rProsegui con la "
                              "elaborazione dell'articolo successivo ?"});
        EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N1'"), 0);
        EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = 'N1'"), 0);
        EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'N1'"), 0);
        EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'N1'"), 0);
        // In the second case the refused line is the one for A1, whose price must remain the 4 of
        // the set-up.
        EXPECT_DOUBLE_EQ(
            valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'A1'").toDouble(), 4.0);
        EXPECT_EQ(stato.Num_Articoli, 1);
        // With 17 integer digits this price is within the limit. A double cannot hold the value
        // exactly, since at this size neighbouring doubles lie 2 apart, so both sides are rounded
        // and EXPECT_DOUBLE_EQ allows for a tiny difference.
        EXPECT_DOUBLE_EQ(
            valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N2'").toDouble(),
            12345678901234567.5);
    }
}

// Tx_Par_Tra[8] is put before the codes of the file without its trailing blank, so "AG " and "X1"
// give "AGX1". The empty code has to be noticed before the prefix is added: otherwise ";senza
// codice;2" would create an article "AG", which the count on 'AG%' would reveal.
TEST_F(ImportListiniDb, LinesWithoutACodeArePassedOverSilently) {
    stato.Tx_Par_Tra[8] = "AG ";
    scriviFile(intestazione() + QStringList{"", "solo testo", ";senza codice;2", "X1;Uno;1"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art LIKE 'AG%'"), 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'AGX1'"), 1);
}

// The number of reads of the three tables must not grow with the lines of the file. The word
// boundaries in the expression keep MG_ARTBASEUM from being counted as MG_ARTBASE.
TEST_F(ImportListiniDb, ArticlesPricesAndBarcodesAreReadOnceWhateverTheLines) {
    const QRegularExpression tabelle("\\b(MG_ARTBASE|PZ_PREZZIBASE|MG_ARTICOLIALIAS)\\b",
                                     QRegularExpression::CaseInsensitiveOption);
    int letture = 0;
    azienda.osservaLetture([&](const QString& sql, const Parametri&, qint64) {
        if (sql.contains(tabelle))
            ++letture;
    });
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    QList<int> perFile;
    int codice = 0;
    for (const int articoli : {2, 6}) {
        // The article A1 priced again, and new articles with their barcodes.
        QStringList righe{"A1;PZ;Olio;1;4,50;"};
        // The number stands in the code and in the barcode, so each article has a barcode of its
        // own: number 7 gives N7 and 807. N7 is the sixth new article of the second file, hence
        // its price of 6,50.
        for (int i = 0; i < articoli; ++i, ++codice)
            righe << QString("N%1;PZ;Nuovo;1;%2,50;80%1").arg(codice).arg(i + 1);
        scriviFile(righe);
        letture = 0;
        EXPECT_TRUE(importa());
        EXPECT_EQ(stato.Num_Articoli, articoli + 1);
        perFile << letture;
    }
    azienda.osservaLetture({});
    EXPECT_EQ(perFile[1], perFile[0]);
    // Eight new articles join A1, which makes nine articles and nine prices. The line of A1 has no
    // barcode, so there are just eight aliases.
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE"), 9);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLIALIAS"), 8);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_listino = '001'"), 9);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N7'").toDouble(), 6.5);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// Codes are matched without regard to case. If "a1" were taken for a new article, there would be a
// second row in both tables instead of a new price for A1.
TEST_F(ImportListiniDb, AnArticleHeldInOtherCapitalsIsPricedNotCreated) {
    scriviFile(intestazione() + QStringList{"a1;Olio;6"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE"), 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE"), 1);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'A1'").toDouble(), 6);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// The second line must find the article and the barcode that the first one added, although the
// tables are not read again for each line. Whatever the run remembers of them has to be kept up to
// date after each posting. Num_Articoli counts lines here, so one article gives 2.
TEST_F(ImportListiniDb, AnArticleTwiceIsCreatedOnceAndPricedByItsLastLine) {
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"N1;PZ;Nuovo;1;2,50;8001", "N1;PZ;Nuovo;1;3;8001"});
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 2);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N1'"), 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTICOLIALIAS WHERE cod_agg = '8001'"), 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_art = 'N1'"), 1);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N1'").toDouble(), 3);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// The first line fails at its barcode and is undone, so the run must not remember N1 as present.
// If it did, the second line would merely set a price for an article without its base and unit
// rows. That line has no barcode and so does not reach the trigger.
TEST_F(ImportListiniDb, ARefusedArticleIsCreatedByALaterLine) {
    esegui(azienda, "CREATE TRIGGER rifiuta_alias BEFORE INSERT ON MG_ARTICOLIALIAS BEGIN "
                    "SELECT RAISE(ABORT, 'alias rifiutato'); END");
    stato.Struttura_Sel = 1;
    stato.file = "OBU.CSV";
    scriviFile({"N1;PZ;Nuovo;1;2,50;8001", "N1;PZ;Nuovo;1;3;"});
    dialoghi.rispondi(true);
    EXPECT_TRUE(importa());
    EXPECT_EQ(stato.Num_Articoli, 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'N1'"), 1);
    EXPECT_EQ(quante("SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'N1'"), 1);
    EXPECT_DOUBLE_EQ(
        valore("SELECT prz_listino FROM PZ_PREZZIBASE WHERE cod_art = 'N1'").toDouble(), 3);
    ASSERT_FALSE(dialoghi.testi().isEmpty());
    EXPECT_TRUE(dialoghi.testi().last().startsWith("Il codice Barcode <8001>"));
}

// The type is checked before the existence: LISTINO.TXT is not in the folder either, yet the
// message is about its type. The extension is accepted in lower case.
TEST_F(ImportListiniDb, TheFileChecks) {
    stato.file = "LISTINO.TXT";
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
    EXPECT_EQ(dialoghi.testi(), QStringList{"Il file non è di tipo <.CSV>"});
    dialoghi.svuota();
    stato.file = "manca.csv";
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
    EXPECT_EQ(dialoghi.testi(), QStringList{"Il file " + origine.path() +
                                            "/manca.csvNon Esiste. Impossibile Proseguire"});
    // The check must look for the file without creating it.
    EXPECT_FALSE(QFile::exists(origine.filePath("manca.csv")));
    dialoghi.svuota();
    stato.file = "presente.csv";
    // A file with nothing but a line end is enough, since the content is not part of this check.
    scriviFile({});
    EXPECT_TRUE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "T"));
}

} // namespace
