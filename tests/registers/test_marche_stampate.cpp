#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include "registers/MarcheStampate.h"
#include "registers/ProgressiviFormati.h"

#include <QSqlRecord>

#include <limits>
#include <vector>

namespace {

class MarcheStampateTest : public testing::Test {
protected:
    AmbienteTools a;

    void riga(int prg, int n, const QVariant& flags, const QVariant& riferimento = QVariant()) {
        a.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, "
                                "des_campo_libero6, des_campo_libero3) VALUES (?, ?, ?, ?)"),
                 {prg, n, flags, riferimento});
    }
    QVariant colonna(const char* nome, int prg, int n = 1) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT %1 FROM MG_MOVMAGR WHERE prg_movimento = ? AND "
                           "prg_movimento_riga = ?")
                .arg(QLatin1String(nome)),
            {prg, n});
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QVariant());
    }
    QVariant flags(int prg, int n = 1) { return colonna("des_campo_libero6", prg, n); }
    void scrivi(const MarcheStampate& marche) {
        Transazione t(a.azienda);
        ASSERT_TRUE(marche.scrivi(a.azienda).ok());
        ASSERT_TRUE(t.conferma().ok());
    }
};

// A mark sets its positions on the flags as the row holds them when written: Null and short
// flags read as "0", a longer text is cut to fifteen characters, the other positions stay.
TEST_F(MarcheStampateTest, UnSegnoTieneLeAltrePosizioni) {
    const struct {
        QVariant letti;
        int posizione;
        int quante;
        QChar segno;
        const char* scritti;
    } casi[] = {
        {QVariant(), 2, 1, u'1', "010000000000000"},
        {QString(), 1, 1, u'1', "100000000000000"},
        {QStringLiteral("000001000000000"), 9, 1, u'1', "000001001000000"},
        {QStringLiteral("1"), 6, 2, u'2', "100002200000000"},
        {QStringLiteral("12345678901234567"), 15, 1, u'X', "12345678901234X"},
        {QStringLiteral("000000000000000"), 1, 15, u'9', "999999999999999"},
    };
    MarcheStampate marche;
    int prg = 1;
    for (const auto& c : casi) {
        riga(prg, 1, c.letti);
        marche.segna(prg++, 1, c.posizione, c.segno, c.quante);
    }
    scrivi(marche);
    prg = 1;
    for (const auto& c : casi)
        EXPECT_EQ(flags(prg++).toString(), QString::fromLatin1(c.scritti)) << prg - 1;
}

// Zeros go only where the flags are still Null; the rows the run did not collect, the other
// rows of the same movement included, are left as they are.
TEST_F(MarcheStampateTest, AzzeraSoloIFlagNulliDelleRigheRaccolte) {
    riga(1, 1, QVariant());
    riga(1, 2, QVariant());
    riga(2, 1, QStringLiteral("010000000000000"));
    MarcheStampate marche;
    marche.azzera(1, 1);
    marche.azzera(2, 1);
    scrivi(marche);
    EXPECT_EQ(flags(1, 1).toString(), QString(15, u'0'));
    EXPECT_TRUE(flags(1, 2).isNull());
    EXPECT_EQ(flags(2, 1).toString(), "010000000000000");
}

// Rows with Null flags, some of them also marked: each marked one ends as its mark alone sets
// it, each of the others as zeros; a marked row is written once.
TEST_F(MarcheStampateTest, NulliAzzeratiESegnatiInsieme) {
    for (int prg = 1; prg <= 4; ++prg)
        riga(prg, 1, QVariant());
    riga(5, 1, QStringLiteral("000000000000009"));
    MarcheStampate marche;
    for (int prg = 1; prg <= 4; ++prg)
        marche.azzera(prg, 1);
    marche.segna(2, 1, 3, u'1');
    marche.segna(4, 1, 1, u'2', 2);
    marche.segna(5, 1, 3, u'1');
    const auto scritte = [this] {
        const SqlServerDiProva::DellaProva dellaProva;
        return a.azienda.scalare(QStringLiteral("SELECT total_changes()"))
            .valore.value_or(0)
            .toInt();
    };
    const int prima = scritte();
    scrivi(marche);
    // The zeros of rows 1 and 3, the marks of rows 2, 4 and 5.
    EXPECT_EQ(scritte() - prima, 5);
    EXPECT_EQ(flags(1).toString(), QString(15, u'0'));
    EXPECT_EQ(flags(2).toString(), "001000000000000");
    EXPECT_EQ(flags(3).toString(), QString(15, u'0'));
    EXPECT_EQ(flags(4).toString(), "220000000000000");
    EXPECT_EQ(flags(5).toString(), "001000000000009");
}

// Hundreds of rows go in batches of keys: every collected row is marked, no other one, and
// the register reference reaches its own row only.
TEST_F(MarcheStampateTest, MoltiRigheInLottiConIlRiferimentoDiOgnuna) {
    constexpr int kRighe = 450;
    for (int prg = 1; prg <= kRighe + 1; ++prg)
        riga(prg, 1, QVariant());
    MarcheStampate marche;
    for (int prg = kRighe; prg >= 1; --prg) {
        marche.azzera(prg, 1);
        marche.segna(prg, 1, 6, u'1');
        if (prg % 3 == 0)
            marche.riferimento(prg, 1, QStringLiteral("2024P%1").arg(prg));
    }
    const quint64 prima = a.azienda.istruzioniEseguite();
    scrivi(marche);
    EXPECT_LT(a.azienda.istruzioniEseguite() - prima, 20u + kRighe / 3);
    const auto conteggio = a.azienda.scalare(QStringLiteral(
        "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = '000001000000000'"));
    ASSERT_TRUE(conteggio.ok());
    EXPECT_EQ(conteggio.valore.value_or(0).toInt(), kRighe);
    EXPECT_TRUE(flags(kRighe + 1).isNull());
    EXPECT_EQ(colonna("des_campo_libero3", 3).toString(), "2024P3");
    EXPECT_TRUE(colonna("des_campo_libero3", 4).isNull());
}

// Rows of many movements and row numbers, collected in no order: each collected row gets its
// own mark, over more movements of one row number than a statement takes and over a movement of
// hundreds of rows; the uncollected rows beside them (same movement, or same row number) stay
// as they are.
TEST_F(MarcheStampateTest, RigheDiPiuNumeriEMovimentiSegnateSoloLoro) {
    constexpr int kMovimenti = 230;
    for (int prg = 1; prg <= kMovimenti; ++prg)
        for (int n = 1; n <= 3; ++n)
            riga(prg, n, QVariant());
    riga(5, 7, QStringLiteral("100000000000000"));
    // One movement of many rows: each row number alone.
    constexpr int kRigheLungo = 260;
    for (int n = 10; n <= kRigheLungo + 1; ++n)
        riga(999, n, QVariant());
    const auto raccolta = [](int prg, int n) {
        return n == 1 || (n == 2 && prg % 2 == 0);
    };
    MarcheStampate marche;
    for (int n = 3; n >= 1; --n)
        for (int prg = kMovimenti; prg >= 1; --prg)
            if (raccolta(prg, n))
                marche.segna(prg, n, 2, u'1');
    marche.segna(5, 7, 3, u'2');
    for (int n = kRigheLungo; n >= 10; --n)
        marche.segna(999, n, 15, u'3');
    marche.segna(5, 7, 3, u'2');
    scrivi(marche);
    for (int prg = 1; prg <= kMovimenti; ++prg)
        for (int n = 1; n <= 3; ++n) {
            if (raccolta(prg, n))
                EXPECT_EQ(flags(prg, n).toString(), "010000000000000") << prg << '/' << n;
            else
                EXPECT_TRUE(flags(prg, n).isNull()) << prg << '/' << n;
        }
    EXPECT_EQ(flags(5, 7).toString(), "102000000000000");
    for (int n = 10; n <= kRigheLungo; ++n)
        EXPECT_EQ(flags(999, n).toString(), "000000000000003") << n;
    EXPECT_TRUE(flags(999, kRigheLungo + 1).isNull());
}

// Rows on consecutive movements go as ranges of movements: a range stops at a movement the run
// did not collect (its row stays as it is) and at the last movement; a short run is marked as
// well, and a range may end on the last number an int holds.
TEST_F(MarcheStampateTest, MovimentiConsecutiviPerIntervalliSoloLoro) {
    constexpr int kUltimo = std::numeric_limits<qint32>::max();
    std::vector<int> movimenti;
    for (int prg = 1; prg <= 100; ++prg)
        movimenti.push_back(prg);
    for (int prg = kUltimo - 19; prg < kUltimo; ++prg)
        movimenti.push_back(prg);
    movimenti.push_back(kUltimo);
    for (const int prg : movimenti)
        for (int n = 1; n <= 2; ++n)
            riga(prg, n, QVariant());
    const auto raccolta = [](int prg, int n) {
        if (n == 1)
            return prg != 40 && prg != kUltimo - 15;
        return (prg >= 10 && prg <= 14) || (prg >= 60 && prg <= 90);
    };
    MarcheStampate marche;
    for (auto p = movimenti.crbegin(); p != movimenti.crend(); ++p)
        for (int n = 1; n <= 2; ++n)
            if (raccolta(*p, n))
                marche.segna(*p, n, 4, u'1');
    const quint64 prima = a.azienda.istruzioniEseguite();
    scrivi(marche);
    // Row 1 on 1-39, 41-100 and the top fifteen movements; row 2 on 60-90; the nine rows left
    // in one list.
    EXPECT_EQ(a.azienda.istruzioniEseguite() - prima, 5u);
    for (const int prg : movimenti)
        for (int n = 1; n <= 2; ++n) {
            if (raccolta(prg, n))
                EXPECT_EQ(flags(prg, n).toString(), "000100000000000") << prg << '/' << n;
            else
                EXPECT_TRUE(flags(prg, n).isNull()) << prg << '/' << n;
        }
}

// A range stops where its row number does, even when the next row number goes on from the
// movement after its last one.
TEST_F(MarcheStampateTest, UnIntervalloSiFermaAlNumeroDiRiga) {
    for (int prg = 1; prg <= 16; ++prg)
        for (int n = 1; n <= 2; ++n)
            riga(prg, n, QVariant());
    MarcheStampate marche;
    for (int prg = 1; prg <= 8; ++prg)
        marche.segna(prg, 1, 2, u'1');
    for (int prg = 9; prg <= 16; ++prg)
        marche.segna(prg, 2, 2, u'1');
    scrivi(marche);
    for (int prg = 1; prg <= 16; ++prg) {
        const int marcata = prg <= 8 ? 1 : 2;
        EXPECT_EQ(flags(prg, marcata).toString(), "010000000000000") << prg;
        EXPECT_TRUE(flags(prg, 3 - marcata).isNull()) << prg;
    }
}

// Hundreds of rows of one row number on movements apart go in lists of two hundred keys, the
// last list shorter; the movements between them, not collected, stay as they are.
TEST_F(MarcheStampateTest, MovimentiNonConsecutiviInListeDiDuecento) {
    constexpr int kRighe = 450;
    for (int k = 1; k <= kRighe; ++k) {
        riga(3 * k, 1, QVariant());
        riga(3 * k + 1, 1, QVariant());
    }
    MarcheStampate marche;
    for (int k = kRighe; k >= 1; --k)
        marche.segna(3 * k, 1, 1, u'2');
    const quint64 prima = a.azienda.istruzioniEseguite();
    scrivi(marche);
    EXPECT_EQ(a.azienda.istruzioniEseguite() - prima, 3u);
    for (int k = 1; k <= kRighe; ++k) {
        EXPECT_EQ(flags(3 * k).toString(), "200000000000000") << 3 * k;
        EXPECT_TRUE(flags(3 * k + 1).isNull()) << 3 * k + 1;
    }
}

// The whole flags a run decided: its last decision for a row is the one written, bound.
TEST_F(MarcheStampateTest, FlagInteriUltimaDecisione) {
    riga(1, 1, QVariant());
    riga(2, 1, QStringLiteral("000000000000001"));
    MarcheStampate marche;
    marche.imposta(1, 1, QStringLiteral("110000000000000"));
    marche.imposta(1, 1, QStringLiteral("100000000000000"));
    marche.imposta(2, 1, QStringLiteral("1'; DROP TABLE MG_MOVMAGR; --"));
    scrivi(marche);
    EXPECT_EQ(flags(1).toString(), "100000000000000");
    EXPECT_EQ(flags(2).toString(), "1'; DROP TABLE MG_MOVMAGR; --");
}

// The format totals are added in the database, and a row is inserted for a missing key; the
// other depots' rows stay.
TEST(SommaFormati, AggiungeAlleRigheEInserisceLeMancanti) {
    AmbienteTools a;
    a.esegui("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, qta_carichi, "
             "qta_scarichi, qta_sfridi) VALUES ('000,75000', '001', 2024, 100, 0, 1.5), "
             "('000,75000', '002', 2024, 7, 7, 7)");
    {
        Transazione t(a.azienda);
        SommaFormati somma(a.azienda);
        ASSERT_TRUE(somma.aggiungi({"000,75000", "001", 2024}, {20, 5, 0.25}).ok());
        ASSERT_TRUE(somma.aggiungi({"001,50000", "001", 2024}, {3, 0, 0}).ok());
        ASSERT_TRUE(somma.aggiungi({"000,75000", "001", 2024}, {1, 1, 1}).ok());
        ASSERT_TRUE(t.conferma().ok());
    }
    const auto letti = Leggi_Deposito_XX_PRO_FORMATI(a.azienda, 2024, "001");
    ASSERT_FALSE(letti.errore());
    EXPECT_EQ(letti.valore.size(), 2);
    EXPECT_EQ(letti.valore.value("000,75000"), (RigaFormato{121, 6, 2.75}));
    EXPECT_EQ(letti.valore.value("001,50000"), (RigaFormato{3, 0, 0}));
    const auto altro = Leggi_XX_PRO_FORMATI(a.azienda, {"000,75000", "002", 2024});
    ASSERT_TRUE(altro.trovato());
    EXPECT_EQ(altro.valore, (RigaFormato{7, 7, 7}));
}

} // namespace
