/*
 * Checks how stored yearly totals are looked up by option, code, deposit and year, turned into
 * text for editing, and written back. Values travel as an array of texts: cercaChiaveTotali or
 * leggiTotali fills it from the table row, a test changes some places, and scriviTotali parses
 * them and updates the row. Options 1, 2 and 8 stand for tables with different columns and
 * different rules on the description. These functions open no dialog; a failure comes back as a
 * value, and a message appears once riporta is called on it.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"
#include "support/RoutineDeiFallimenti.h"
#include "support/SqlServerDiProva.h"

#include "registers/CorrezioneTotali.h"

#include <QSqlRecord>

namespace {

// The text is the same whether the value arrives as a number or as database text: "100.00000"
// loses its trailing zeros and becomes "100", while 1234567.12345 keeps its five decimals and gets
// no grouping. Null reads as "0", so an empty column can't be told from a zero one in the text.
TEST(TestoTotale, VirgolaDecimaleSenzaMigliaiaNullZero) {
    EXPECT_EQ(testoTotale(QVariant()), QStringLiteral("0"));
    EXPECT_EQ(testoTotale(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(testoTotale(1234567.12345), QStringLiteral("1234567,12345"));
    EXPECT_EQ(testoTotale(QStringLiteral("100.00000")), QStringLiteral("100"));
    EXPECT_EQ(testoTotale(0), QStringLiteral("0"));
}

class Totali : public testing::Test {
protected:
    // Must stay declared before contesto, whose initializer uses a.azienda and a.dialoghi.
    AmbienteTools a;
    ContestoSuite contesto{a.azienda, a.dialoghi};

    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. After a
    // failed read or a missing row the caller gets an empty record, whose values read as 0.0, but
    // the test is already marked as failed.
    QSqlRecord riga(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.primaRiga(sql);
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QSqlRecord());
    }
};

TEST_F(Totali, CategoriaVinoLettaCorrettaERiletta) {
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('DOC', "
                            "'Vino DOC')"));
    // The 2023 row has the same code and deposit, so it shows whether the later write also filters
    // on the year.
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi) VALUES ('DOC', '001', 2024, 150.25, 40), "
                            "('DOC', '001', 2023, 1, 1)"));
    ValoriTotali valori;
    valori.fill(QStringLiteral("0"));
    const ChiaveTotali chiave = cercaChiaveTotali(contesto, 1, "DOC", "001", 2024, valori);
    EXPECT_TRUE(chiave.letta);
    EXPECT_EQ(chiave.descrizione, QStringLiteral("Vino DOC"));
    EXPECT_EQ(valori[0], QStringLiteral("150,25"));
    EXPECT_EQ(valori[1], QStringLiteral("40"));
    EXPECT_EQ(valori[2], QStringLiteral("0")); // not a column of this table

    valori[0] = QStringLiteral("200,5");
    // An empty box is accepted and stored as zero: it comes back as "0" below.
    valori[1] = QString();
    EXPECT_TRUE(scriviTotali(contesto, *tabellaTotali(1), "DOC", "001", 2024, valori).valore);
    // A fresh array, so the values compared come from the table and not from the ones just
    // written.
    ValoriTotali riletti;
    EXPECT_TRUE(leggiTotali(contesto, *tabellaTotali(1), "DOC", "001", 2024, riletti).trovato());
    EXPECT_EQ(riletti[0], QStringLiteral("200,5"));
    EXPECT_EQ(riletti[1], QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(riga("SELECT qta_carichi FROM XX_PRO_CATVINO WHERE num_esercizio = 2023")
                         .value(0)
                         .toDouble(),
                     1.0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// For option 1 the description is optional: the totals are found and the text stays empty. What
// decides letta is the totals row, so the same code under deposit 002 gives false.
TEST_F(Totali, CategoriaSenzaAnagraficaSenzaDescrizione) {
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi) VALUES ('XYZ', '001', 2024, 1, 2)"));
    ValoriTotali valori;
    const ChiaveTotali chiave = cercaChiaveTotali(contesto, 1, "XYZ", "001", 2024, valori);
    EXPECT_TRUE(chiave.letta);
    EXPECT_TRUE(chiave.descrizione.isEmpty());
    EXPECT_FALSE(cercaChiaveTotali(contesto, 1, "XYZ", "002", 2024, valori).letta);
}

// Option 8 is stricter than option 1: with the totals row present but the code absent from
// XX_TAB_ORIGINE, the key counts as not read. Adding the origin alone makes the same lookup
// succeed.
TEST_F(Totali, OrigineOlioMancanteNonSiCorregge) {
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                            "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                            "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, "
                            "qta_carichi_olive, qta_scarichi_olive) VALUES "
                            "('ITA', '001', 2024, 1, 2, 3, 4, 5, 6, 7, 8)"));
    ValoriTotali valori;
    EXPECT_FALSE(cercaChiaveTotali(contesto, 8, "ITA", "001", 2024, valori).letta);

    a.esegui(QStringLiteral("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
                            "VALUES ('ITA', 'IT', 'NO', 'Italia')"));
    const ChiaveTotali chiave = cercaChiaveTotali(contesto, 8, "ITA", "001", 2024, valori);
    EXPECT_TRUE(chiave.letta);
    EXPECT_EQ(chiave.descrizione, QStringLiteral("Italia"));
    // The places don't follow the column order of the INSERT: each group is loads, unloads, waste.
    // The loose waste 5 therefore comes third, before the packaged 3 and 4, and the packaged waste
    // 6 follows them. The last place is the olive waste, left out of the INSERT, so its Null shows
    // as "0".
    EXPECT_EQ(valori, (ValoriTotali{"1", "2", "5", "3", "4", "6", "7", "8", "0"}));

    // A box that holds no number (or no finite one) is reported and nothing is written.
    for (const char* nonNumero : {"abc", "nan", "inf", "-Inf"}) {
        a.dialoghi.svuota();
        valori[0] = QString::fromUtf8(nonNumero);
        // A valid number with a leading sign, next to the bad one. It must not reach the table
        // either: the row keeps 2 here, and 9.5 is stored only by the write after the loop.
        valori[1] = QStringLiteral("+9,5");
        const Lettura<bool> scritti =
            scriviTotali(contesto, *tabellaTotali(8), "ITA", "001", 2024, valori);
        ASSERT_TRUE(scritti.errore()) << nonNumero;
        EXPECT_FALSE(scritti.valore) << nonNumero;
        EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << nonNumero;
        riporta(a.dialoghi, scritti.fallimento);
        const QSqlRecord r = riga("SELECT qta_carichi_sfuso, qta_scarichi_sfuso, qta_sfridi_olive "
                                  "FROM XX_PRO_CATOLIO");
        EXPECT_DOUBLE_EQ(r.value(0).toDouble(), 1.0) << nonNumero;
        EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 2.0) << nonNumero;
        // The olive waste place holds "0", so a write that got through would have turned this Null
        // into 0.
        EXPECT_TRUE(r.value(2).isNull()) << nonNumero;
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << nonNumero;
        EXPECT_TRUE(
            a.dialoghi.voci().at(0).testo.contains(QStringLiteral("Scrive_su_XX_PRO_CATOLIO")));
    }

    // All numbers: all written, the Null olive waste as 0.
    valori[0] = QStringLiteral("12");
    EXPECT_TRUE(scriviTotali(contesto, *tabellaTotali(8), "ITA", "001", 2024, valori).valore);
    const QSqlRecord r = riga("SELECT qta_carichi_sfuso, qta_scarichi_sfuso, qta_sfridi_olive "
                              "FROM XX_PRO_CATOLIO");
    EXPECT_DOUBLE_EQ(r.value(0).toDouble(), 12.0);
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), 9.5);
    // Needed beside the next check, because a Null also converts to 0.0.
    EXPECT_FALSE(r.value(2).isNull());
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 0.0);
}

// A failed read counts as a key without totals; the failures come back in their order, and
// nothing is shown: the window shows them.
TEST(TotaliIllegibili, LettureFalliteRestituiteInOrdineSenzaMostrarle) {
    struct Caso {
        int opzione;
        QString chiave;
        QStringList tabelle; // dropped before the lookup
        bool letta;
        QStringList routine;
    };
    // With option 1 a failed description read doesn't stop the lookup: the second case still finds
    // the totals, and the third reports both failures, description first.
    const std::vector<Caso> casi{
        {1, "DOC", {"XX_PRO_CATVINO"}, false, {"Leggi_XX_PRO_CATVINO"}},
        {1, "DOC", {"XX_TAB_CATVINO"}, true, {"Leggi_XX_TAB_CATVINO_DES"}},
        {1,
         "DOC",
         {"XX_TAB_CATVINO", "XX_PRO_CATVINO"},
         false,
         {"Leggi_XX_TAB_CATVINO_DES", "Leggi_XX_PRO_CATVINO"}},
        {2, "075", {"XX_PRO_FORMATI"}, false, {"Leggi_XX_PRO_FORMATI"}},
        {8, "ITA", {"XX_TAB_ORIGINE"}, false, {"Leggi_XX_TAB_ORIGINE"}},
    };
    for (const Caso& caso : casi) {
        // A new environment for each case, since the dropped tables would be missing from the next
        // one.
        AmbienteTools b;
        ContestoSuite suite{b.azienda, b.dialoghi};
        b.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                                "qta_carichi, qta_scarichi) VALUES ('DOC', '001', 2024, 1, 2)"));
        for (const QString& tabella : caso.tabelle)
            b.esegui(QStringLiteral("DROP TABLE ") + tabella);
        SCOPED_TRACE(caso.tabelle.join(", ").toStdString());
        ValoriTotali valori;
        const ChiaveTotali chiave =
            cercaChiaveTotali(suite, caso.opzione, caso.chiave, "001", 2024, valori);
        EXPECT_EQ(chiave.letta, caso.letta);
        EXPECT_EQ(routineDei(chiave.fallimenti), caso.routine);
        EXPECT_TRUE(chiave.descrizione.isEmpty());
        EXPECT_TRUE(b.dialoghi.voci().isEmpty());
    }
}

TEST_F(Totali, FormatiSenzaDescrizioneESenzaRigaPerAltroDeposito) {
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi, qta_sfridi) VALUES ('075', '001', 2024, "
                            "10, 8, 0.5)"));
    ValoriTotali valori;
    const ChiaveTotali chiave = cercaChiaveTotali(contesto, 2, "075", "001", 2024, valori);
    EXPECT_TRUE(chiave.letta);
    EXPECT_TRUE(chiave.descrizione.isEmpty());
    EXPECT_EQ(valori[2], QStringLiteral("0,5"));
    // An option without a table gives a null pointer, so the result may be dereferenced directly
    // only for options known to have one, as the tests here do with 1, 2 and 8.
    EXPECT_EQ(tabellaTotali(6), nullptr);
}

TEST_F(Totali, FormatiCorrettiSoloNellaRigaDellaChiaveEErroreSottoIlNomeDelloScrittore) {
    // The two extra rows each differ from the target in one part of the key, the deposit or the
    // year. The comma belongs to the code, which is matched as text.
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi, qta_sfridi) VALUES ('000,75000', '001', "
                            "2024, 10, 8, 0.5), ('000,75000', '002', 2024, 3, 2, 1), "
                            "('000,75000', '001', 2023, 4, 4, 4)"));
    ValoriTotali valori{"1200", "", "1,25"};
    EXPECT_TRUE(scriviTotali(contesto, *tabellaTotali(2), "000,75000", "001", 2024, valori).valore);
    ValoriTotali riletti;
    ASSERT_TRUE(
        leggiTotali(contesto, *tabellaTotali(2), "000,75000", "001", 2024, riletti).trovato());
    EXPECT_EQ(riletti[0], QStringLiteral("1200"));
    EXPECT_EQ(riletti[1], QStringLiteral("0"));
    EXPECT_EQ(riletti[2], QStringLiteral("1,25"));
    // Sums over the two other rows: 3 + 4 = 7, 2 + 4 = 6, 1 + 4 = 5. An update that ignored the
    // year would turn the 2023 loads into 1200 and the first sum into 1203.
    const QSqlRecord altre = riga("SELECT SUM(qta_carichi), SUM(qta_scarichi), SUM(qta_sfridi) "
                                  "FROM XX_PRO_FORMATI WHERE NOT (cod_dep = '001' AND "
                                  "num_esercizio = 2024)");
    EXPECT_DOUBLE_EQ(altre.value(0).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(altre.value(1).toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(altre.value(2).toDouble(), 5.0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // Makes the database itself refuse the update, so this failure comes after the texts were
    // accepted as numbers, unlike the "abc" case of option 8.
    a.esegui(QStringLiteral("CREATE TRIGGER blocco BEFORE UPDATE ON XX_PRO_FORMATI BEGIN SELECT "
                            "RAISE(ABORT, 'scrittura rifiutata'); END"));
    valori[0] = QStringLiteral("5");
    const Lettura<bool> rifiutati =
        scriviTotali(contesto, *tabellaTotali(2), "000,75000", "001", 2024, valori);
    ASSERT_TRUE(rifiutati.errore());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.dialoghi, rifiutati.fallimento);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().at(0).testo.contains(QStringLiteral("Scrive_su_XX_PRO_FORMATI")));
    EXPECT_DOUBLE_EQ(riga("SELECT qta_carichi FROM XX_PRO_FORMATI WHERE cod_dep = '001' AND "
                          "num_esercizio = 2024")
                         .value(0)
                         .toDouble(),
                     1200.0);
}

} // namespace
