/*
 * Exercises the summary of formats against a test database: stored loads, unloads and waste per
 * format, depot and year are combined with period totals gathered in memory. The fixture stores
 * rows, the tests fill totali by hand, and the printing, checking or write-back functions then
 * work on both. Printed lines go through a callback into righe, where they are compared character
 * by character. The summary prints only formats that were put in the list of totali.
 */
#include "registers/ProgressiviFormati.h"
#include "support/AmbienteTools.h"
#include "wine/bottling/RiepilogoFormati.h"

namespace {

const QString k075 = QStringLiteral("000,75000");
const QString k150 = QStringLiteral("001,50000");

class RiepilogoFormati : public testing::Test {
protected:
    AmbienteTools a;
    TotaliFormati totali;
    // Codes and widths are read in pairs of digits: 00 is 15 wide, 01 is 30, 02 is 04, and so on,
    // with the bar closing a column.
    OpzioniRiepilogoFormati o{2024, false, false, "001", "0001020304050607", "1530041515151515",
                              u'|'};
    QStringList righe;

    // The writer keeps a pointer to the fixture, so its lines land in righe, which it never
    // empties.
    ScriviRigaFormati scrivi() {
        return [this](const QString& r) {
            righe << r;
            return true;
        };
    }
    void memorizza(const QString& formato, const QString& deposito, const RigaFormato& r) {
        ASSERT_TRUE(Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {formato, deposito, 2024}, r).ok());
    }
    RigaFormato letta(const QString& formato, const QString& deposito) {
        const auto r = Leggi_XX_PRO_FORMATI(a.azienda, {formato, deposito, 2024});
        EXPECT_FALSE(r.errore());
        EXPECT_TRUE(r.trovato()) << formato.toStdString() << deposito.toStdString();
        // A missing row comes back as -1 in all three cells, so the caller's comparison fails too
        // instead of matching zeros.
        return r.trovato() ? r.valore : RigaFormato{-1, -1, -1};
    }
    bool riepilogo() {
        DbError errore;
        const bool ok =
            Stampa_Totali_Formati(a.azienda, a.dialoghi, totali, o, "----", scrivi(), errore);
        EXPECT_TRUE(errore.ok()) << errore.descrizione.toStdString();
        return ok;
    }
    std::optional<qint16> controllo() {
        DbError errore;
        const auto esito =
            Stampa_Totali_Da_Controllo(a.azienda, a.dialoghi, totali, o, "----", scrivi(), errore);
        EXPECT_TRUE(errore.ok()) << errore.descrizione.toStdString();
        return esito;
    }
};

TEST_F(RiepilogoFormati, FormatLineInTheDefaultLayout) {
    // New stock is the stored 1000 plus loads 600 less unloads 200, that is 1400; the waste of
    // 1,25 stays out of it.
    const QString riga =
        Prepara_Riga_Riepilogo(o, false, k075, "001", 1000, {600, 200, 1.25}, a.dialoghi);
    EXPECT_EQ(riga, "000,75000      |Formato da Litri 0,75         |001 |           1000|"
                    "            600|            200|           1400|          1,250|");
}

TEST_F(RiepilogoFormati, WasteNeverLowersTheNewStock) {
    o.campi = "030607";
    o.lunghezze = "101010";
    EXPECT_EQ(Prepara_Riga_Riepilogo(o, false, k075, "001", 100, {0, 0, 5}, a.dialoghi),
              "       100|       100|     5,000|");
}

TEST_F(RiepilogoFormati, GroupedSummaryGivesOneLinePerFormatWithTheSums) {
    o.tuttiDepositi = true;
    o.sommaPerFormato = true;
    o.campi = "00020304050607";
    o.lunghezze = "10041010101010";
    memorizza(k075, "001", {100, 0, 0});
    memorizza(k075, "002", {50, 10, 0});
    memorizza(k075, "003", {0, 0, 0});
    memorizza(k150, "001", {20, 0, 0});
    totali.Aggiuge_Formato_Alla_Lista(k150);
    totali.Aggiuge_Formato_Alla_Lista(k075);
    totali.aggiungi("001", k075, {10, 0, 0});
    totali.aggiungi("003", k075, {5, 2, 1});
    // Stock before the period is 100 + (50 - 10) + 0 = 140 for 0,75, and 140 + 15 - 2 gives 153.
    // The depot column stays blank since a line joins several depots, and lines come out by format
    // code although 1,50 was listed first.
    ASSERT_TRUE(riepilogo());
    EXPECT_EQ(righe, QStringList({"000,75000 |    |       140|        15|         2|       153|"
                                  "     1,000|",
                                  "001,50000 |    |        20|         0|         0|        20|"
                                  "     0,000|",
                                  "----",
                                  "          |    |       160|        15|         2|       173|"
                                  "     1,000|"}));
}

TEST_F(RiepilogoFormati, SummarySkipsUnlistedFormatsAndZeroLinesAndKeepsEachDepotApart) {
    o.tuttiDepositi = true;
    o.campi = "000203";
    o.lunghezze = "100410";
    memorizza(k075, "001", {100, 0, 0});
    memorizza(k075, "002", {30, 0, 0});  // a depot out of the register's list
    memorizza(k075, "003", {0, 0, 0});   // nothing at all: no line
    memorizza(k150, "001", {500, 0, 0}); // not met since the window opened
    totali.Aggiuge_Formato_Alla_Lista(k075);
    // The total is 100 + 30; the 500 of the unlisted format stays out of it.
    ASSERT_TRUE(riepilogo());
    EXPECT_EQ(righe, QStringList({"000,75000 |001 |       100|", "000,75000 |002 |        30|",
                                  "----", "          |    |       130|"}));
}

TEST_F(RiepilogoFormati, FinalWriteBackAddsThePeriodAndInsertsAMissingRow) {
    memorizza(k075, "001", {1000, 400, 1});
    memorizza(k150, "001", {70, 7, 0});
    totali.Aggiuge_Formato_Alla_Lista(k075);
    totali.Aggiuge_Formato_Alla_Lista(k150);
    totali.Aggiuge_Formato_Alla_Lista("003,00000");
    totali.aggiungi("001", k075, {600, 200, 0.5});
    totali.aggiungi("001", "003,00000", {12, 0, 0});
    // Mode 0 adds to what is stored: 1000 + 600, 400 + 200 and 1 + 0.5. A listed format with no
    // period totals keeps its row.
    ASSERT_TRUE(Aggiorna_Totali_Formati(a.azienda, 0, totali, o).ok());
    EXPECT_EQ(letta(k075, "001"), (RigaFormato{1600, 600, 1.5}));
    EXPECT_EQ(letta(k150, "001"), (RigaFormato{70, 7, 0}));
    EXPECT_EQ(letta("003,00000", "001"), (RigaFormato{12, 0, 0}));
}

TEST_F(RiepilogoFormati, RewriteReplacesOnlyTheFormatsWithRecomputedTotals) {
    memorizza(k075, "001", {1000, 400, 1});
    memorizza(k150, "001", {70, 7, 0});
    totali.Aggiuge_Formato_Alla_Lista(k075);
    totali.Aggiuge_Formato_Alla_Lista(k150);
    totali.aggiungi("001", k075, {1000, 300, 0});
    // Mode 1 overwrites instead, so unloads go from 400 to 300 and waste from 1 to 0. Being listed
    // is not enough: 1,50 has no recomputed cell and keeps 70 and 7.
    ASSERT_TRUE(Aggiorna_Totali_Formati(a.azienda, 1, totali, o).ok());
    EXPECT_EQ(letta(k075, "001"), (RigaFormato{1000, 300, 0}));
    EXPECT_EQ(letta(k150, "001"), (RigaFormato{70, 7, 0}));
}

TEST_F(RiepilogoFormati, ScriveSuAMissingRowInsertsIt) {
    ASSERT_TRUE(Scrive_su_XX_PRO_FORMATI(a.azienda, 1, {k075, "004", 2024}, {5, 1, 0.25}).ok());
    EXPECT_EQ(letta(k075, "004"), (RigaFormato{5, 1, 0.25}));
}

TEST_F(RiepilogoFormati, ControlDifferenceAndFlag) {
    struct Caso {
        const char* nome;
        RigaFormato memorizzate;
        CelleFormato ricalcolate;
        QString differenza;
        qint16 esito;
    };
    // The difference is stored balance less recomputed balance: (1000 - 400) - (1000 - 300) =
    // -100. Waste counts at two decimals: 2.004 and 2.001 both give 2.00, while 2.006 gives 2.01
    // and turns the flag to 99 though the balances agree.
    const QList<Caso> casi{
        {"stored unloads above", {1000, 400, 0}, {1000, 300, 0}, "      -100", 99},
        {"stored balance above", {1200, 200, 0}, {1000, 100, 0}, "       100", 99},
        {"waste equal after rounding", {1000, 0, 2.004}, {1000, 0, 2.001}, "         0", 1},
        {"waste apart by 0,006", {1000, 0, 2.006}, {1000, 0, 2.0}, "         0", 99},
    };
    o.campi = "0107"; // no waste column: the flag does not depend on it
    o.lunghezze = "1510";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Stored rows, lines and totals all outlive a case, so the three are cleared before the
        // next.
        a.esegui("DELETE FROM XX_PRO_FORMATI");
        righe.clear();
        totali.svuota();
        memorizza(k075, "001", caso.memorizzate);
        totali.Aggiuge_Formato_Alla_Lista(k075);
        totali.aggiungi("001", k075, caso.ricalcolate);
        EXPECT_EQ(controllo(), caso.esito);
        ASSERT_EQ(righe.size(), 3);
        // The description is cut to its 15 places, and the total's label fills the same column.
        EXPECT_EQ(righe[0], "Formato da Litr|" + caso.differenza + "|");
        EXPECT_EQ(righe[2], "TOTALE GENERALE|" + caso.differenza + "|");
    }
}

TEST_F(RiepilogoFormati, ControlLeavesOutAFormatWithStoredWasteAlone) {
    o.campi = "000809";
    o.lunghezze = "101010";
    memorizza(k075, "001", {0, 0, 7});
    memorizza(k150, "001", {10, 0, 1});
    totali.Aggiuge_Formato_Alla_Lista(k075);
    totali.Aggiuge_Formato_Alla_Lista(k150);
    totali.aggiungi("001", k150, {10, 0, 1});
    // The stored waste of 7 has no recomputed counterpart, yet the check still agrees and the
    // total shows 1,000, not 8,000.
    EXPECT_EQ(controllo(), kControlloConcordeImb);
    EXPECT_EQ(righe, QStringList({"001,50000 |     1,000|     1,000|", "----",
                                  "          |     1,000|     1,000|"}));
}

} // namespace
