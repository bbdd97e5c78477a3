/*
 * Covers print definitions, first as values and then as rows of XX_PAR_STAMPE. A definition packs
 * its column codes and widths into strings of two-digit groups and its optional price lists into
 * groups of three, and the value tests check how these strings are cut. The database tests write,
 * list, read and delete definitions by a key made of the family and the name. Write errors and
 * read failures are returned to the caller, and the tests confirm that no dialog was shown.
 */
#include "suitedb/DefinizioneStampa.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"

namespace {

TEST(DefinizioneStampa, ColonneLarghezzeECodiciCercati) {
    // The codes split into 05, 42, x1, 05 and 52, and the widths into 07, 30, 00 and 01. The group
    // that is no number gives code -1, and the fifth column, which has no width left in the
    // string, gets 0.
    const DefinizioneStampa d{"X", "0542x10552", "07300001", std::nullopt};
    EXPECT_EQ(d.numeroColonne(), 5);
    const struct {
        int k;
        int codice;
        int larghezza;
    } colonne[] = {{0, 5, 7}, {1, 42, 30}, {2, -1, 0}, {3, 5, 1}, {4, 52, 0}};
    for (const auto& c : colonne) {
        EXPECT_EQ(d.codice(c.k), c.codice) << c.k;
        EXPECT_EQ(d.larghezza(c.k), c.larghezza) << c.k;
    }
    // Code 5 stands in columns 0 and 3; the first one is returned.
    EXPECT_EQ(d.colonnaDi(5), 0);
    EXPECT_EQ(d.colonnaDi(52), 4);
    EXPECT_FALSE(d.contiene(10)); // "x1" and "05" are columns, "10" straddles them
    EXPECT_TRUE(d.contieneTra(50, 59));
    // The third argument limits the search to that many leading columns. Code 52 is in column 4,
    // so looking at the first four misses it, just as 42 in column 1 is found with a limit of 2
    // and missed with 1.
    EXPECT_FALSE(d.contieneTra(50, 59, 4));
    EXPECT_TRUE(d.contieneTra(40, 45, 2));
    EXPECT_FALSE(d.contieneTra(40, 45, 1));
}

TEST(DefinizioneStampa, ListiniACinqueGruppiDiTre) {
    // Missing lists, empty text and short text are all accepted. "0010" is cut into "001" and "0",
    // and the remaining groups are empty, whereas twelve zeros give four real "000" groups.
    const struct {
        std::optional<QString> riga_fil;
        std::array<QString, 5> listini;
    } casi[] = {
        {std::nullopt, {"", "", "", "", ""}},
        {QString(), {"", "", "", "", ""}},
        {"001" + QString(12, '0'), {"001", "000", "000", "000", "000"}},
        {"001002003004005", {"001", "002", "003", "004", "005"}},
        {"0010", {"001", "0", "", "", ""}},
    };
    for (const auto& caso : casi) {
        const DefinizioneStampa d{"X", "01", "15", caso.riga_fil};
        EXPECT_EQ(d.listini(), caso.listini) << caso.riga_fil.value_or("Null").toStdString();
    }
    EXPECT_EQ(dueCifre(7), "07");
    EXPECT_EQ(dueCifre(42), "42");
}

class DefinizioniStampaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0); }
    // The insert names no columns, so it depends on the table's order: family, name, codes,
    // widths, lists. Without the last argument the lists are stored as Null.
    void inserisci(const QString& tip, const QString& des, const QVariant& fil = QVariant()) {
        a.esegui("INSERT INTO XX_PAR_STAMPE VALUES (?, ?, '0102', '0315', ?)", {tip, des, fil});
    }
    QVariant colonna(const QString& col, const QString& tip, const QString& des) {
        // A column name cannot be a bound parameter, so it is put into the text, while the key is
        // bound. When no row matches, the result is a null value, which one test uses to prove
        // that a row is absent.
        return a.valore(
            QStringLiteral("SELECT %1 FROM XX_PAR_STAMPE WHERE tip_sta = ? AND des_sta = ?")
                .arg(col),
            {tip, des});
    }

    AmbienteSuite a;
};

TEST_F(DefinizioniStampaTest, InserimentoConNomeTagliatoEListiniNull) {
    // The name has 61 characters: 58 letters, then L, an apostrophe and X. The cut at 60 drops the
    // X and leaves the apostrophe last, so the key read back shows both the cut and the handling
    // of the quote.
    const QString lungo = QString(58, 'A') + "L'X";
    const DefinizioneStampa d{lungo, "000192", "031508", std::nullopt};
    // The second argument chooses the operation: 0 inserts and 1 updates.
    ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(a.db, 0, "0", d).ok());
    const QString nome = lungo.left(60);
    EXPECT_EQ(colonna("riga_campi", "0", nome).toString(), "000192");
    EXPECT_EQ(colonna("len_campi", "0", nome).toString(), "031508");
    // Absent lists are stored as Null, not as empty text.
    EXPECT_TRUE(colonna("riga_fil", "0", nome).isNull());

    const DefinizioneStampa conListini{"CON LISTINI", "30", "07", "001000000000000"};
    ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(a.db, 0, "0", conListini).ok());
    EXPECT_EQ(colonna("riga_fil", "0", "CON LISTINI").toString(), "001000000000000");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DefinizioniStampaTest, AggiornamentoCambiaSoloLaRigaDellaChiave) {
    inserisci("0", "STAMPA", "001002003004005");
    // The same name in another family is a different record, and the checks at the end show that
    // the updates left it alone.
    inserisci("1", "STAMPA", "modello.rtf");

    // Without lists riga_fil stays; with lists it is replaced.
    ASSERT_TRUE(
        Scrive_su_XX_PAR_STAMPE(a.db, 1, "0", {"STAMPA", "4142", "0910", std::nullopt}).ok());
    EXPECT_EQ(colonna("riga_campi", "0", "STAMPA").toString(), "4142");
    EXPECT_EQ(colonna("len_campi", "0", "STAMPA").toString(), "0910");
    EXPECT_EQ(colonna("riga_fil", "0", "STAMPA").toString(), "001002003004005");

    ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(a.db, 1, "0", {"STAMPA", "30", "07", "009"}).ok());
    EXPECT_EQ(colonna("riga_fil", "0", "STAMPA").toString(), "009");
    EXPECT_EQ(colonna("riga_campi", "1", "STAMPA").toString(), "0102");
    EXPECT_EQ(colonna("riga_fil", "1", "STAMPA").toString(), "modello.rtf");
}

TEST_F(DefinizioniStampaTest, ScrittureFalliteRestituisconoLErroreSenzaMostrarlo) {
    inserisci("0", "STAMPA");
    // Inserting an existing key must fail and keep the stored row, not turn into an update.
    const DbError doppia =
        Scrive_su_XX_PAR_STAMPE(a.db, 0, "0", {"STAMPA", "99", "15", std::nullopt});
    EXPECT_EQ(doppia.tipo, DbError::Tipo::ChiaveDuplicata);
    EXPECT_EQ(colonna("riga_campi", "0", "STAMPA").toString(), "0102");

    // Updating a missing key is an error too, and it does not create the row: the count stays at
    // one.
    EXPECT_TRUE(
        Scrive_su_XX_PAR_STAMPE(a.db, 1, "0", {"MANCANTE", "99", "15", std::nullopt}).tipo !=
        DbError::Tipo::Nessuno);
    EXPECT_EQ(a.conta("XX_PAR_STAMPE"), 1);

    // The trigger makes the engine refuse an insert whose key is new, which gives a failure other
    // than a duplicate key.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    const DbError rifiutata =
        Scrive_su_XX_PAR_STAMPE(a.db, 0, "0", {"NUOVA", "01", "15", std::nullopt});
    EXPECT_FALSE(rifiutata.ok());
    EXPECT_TRUE(colonna("des_sta", "0", "NUOVA").isNull());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DefinizioniStampaTest, ListaDellaFamigliaPerNomeEPresenza) {
    inserisci("0", "ZETA");
    inserisci("0", "ALFA  ");
    inserisci("1", "BETA");
    inserisci("0", "MEDIA D'ANNO");

    const auto lista = Leggi_Lista_XX_PAR_STAMPE(a.db, "0");
    ASSERT_FALSE(lista.errore());
    // The names come back sorted and without their trailing blanks, and BETA is left out because
    // it belongs to the other family.
    EXPECT_EQ(lista.valore, (QStringList{"ALFA", "MEDIA D'ANNO", "ZETA"}));

    const struct {
        const char* famiglia;
        bool esiste;
    } casi[] = {{"0", true}, {"1", true}, {"2", false}};
    for (const auto& caso : casi) {
        const auto r = Leggi_su_XX_PAR_STAMPE_Gen(a.db, caso.famiglia);
        ASSERT_FALSE(r.errore());
        EXPECT_EQ(r.valore, caso.esiste) << caso.famiglia;
        // An empty family is a valid answer: no error, a value of false and an outcome of not
        // found.
        EXPECT_EQ(r.trovato(), caso.esiste) << caso.famiglia;
    }
    EXPECT_TRUE(Leggi_Lista_XX_PAR_STAMPE(a.db, "2").valore.isEmpty());
}

TEST_F(DefinizioniStampaTest, LetturaEErroreSenzaTabella) {
    // With the table gone, the read must report a failure that names its routine, so it cannot be
    // mistaken for an empty family.
    a.esegui("DROP TABLE XX_PAR_STAMPE");
    const auto lista = Leggi_Lista_XX_PAR_STAMPE(a.db, "0");
    EXPECT_EQ(lista.fallimento.errore.tipo, DbError::Tipo::TabellaMancante);
    EXPECT_EQ(lista.fallimento.routine, "Leggi_Lista_XX_PAR_STAMPE");
    const auto esiste = Leggi_su_XX_PAR_STAMPE_Gen(a.db, "0");
    EXPECT_TRUE(esiste.errore());
    EXPECT_EQ(esiste.fallimento.routine, "Leggi_su_XX_PAR_STAMPE_Gen");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DefinizioniStampaTest, EliminazioneDellaSolaChiave) {
    inserisci("0", "L'UNICA");
    inserisci("1", "L'UNICA");
    inserisci("0", "ALTRA");
    ASSERT_TRUE(Elimina_da_XX_PAR_STAMPE(a.db, "0", "L'UNICA").ok());
    EXPECT_EQ(Leggi_Lista_XX_PAR_STAMPE(a.db, "0").valore, QStringList{"ALTRA"});
    EXPECT_EQ(Leggi_Lista_XX_PAR_STAMPE(a.db, "1").valore, QStringList{"L'UNICA"});
    // Deleting a name that does not exist succeeds, unlike updating one.
    EXPECT_TRUE(Elimina_da_XX_PAR_STAMPE(a.db, "0", "NESSUNA").ok());
}

TEST_F(DefinizioniStampaTest, LetturaInUnValoreProprio) {
    inserisci("0", "CON", "001002");
    inserisci("0", "SENZA");
    const auto con = leggiDefinizioneStampa(a.contesto, "0", "CON");
    EXPECT_EQ(con.esito, Esito::kTrovato);
    EXPECT_EQ(con.valore.des_sta, "CON");
    EXPECT_EQ(con.valore.riga_campi, "0102");
    EXPECT_EQ(con.valore.len_campi, "0315");
    EXPECT_EQ(con.valore.listini()[1], "002");
    const auto senza = leggiDefinizioneStampa(a.contesto, "0", "SENZA");
    // A Null in the lists column reads as five empty lists.
    EXPECT_EQ(senza.valore.listini(), (std::array<QString, 5>{}));
    // The name exists in family 0, but the family is part of the key.
    EXPECT_EQ(leggiDefinizioneStampa(a.contesto, "1", "CON").esito, Esito::kNonTrovato);
}

} // namespace
