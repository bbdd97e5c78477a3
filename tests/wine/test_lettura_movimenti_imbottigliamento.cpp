/*
 * Checks that scorriMovimentiImbottigliamento walks the bottling movements of a period and hands
 * each one to a callback with its header, rows and lot. The fixture writes headers and rows
 * straight into the company database, and leggi collects what the callback receives for March
 * 2024. The callback steers the walk: true asks for the next movement, false ends it. A database
 * failure comes back as a DbError, without a dialog.
 */
#include "support/AmbienteTools.h"
#include "wine/bottling/LetturaMovimentiImbottigliamento.h"

#include <QDate>

namespace {

class LetturaMovimentiImb : public testing::Test {
protected:
    AmbienteTools a;

    void testata(int prg, const QString& data, const QString& ora) {
        // The document date is fixed at 1 March while the movement date varies, so selecting by
        // the wrong date would let headers 1 and 2 in. The year is 2024 here and 2023 on the rows,
        // which shows where num_esercizio is read from.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, sig_serie_doc, "
                 "Dat_Doc, dat_movimento, ora_movimento, num_esercizio, cod_dep_mov) VALUES (?, "
                 "'IMBO', ?, NULL, '2024-03-01', ?, ?, 2024, '001')",
                 {prg, QString::number(prg), data, ora});
    }
    void riga(int prg, int prgRiga, int numRiga, const QString& art) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, cod_dep_mov, num_esercizio, "
                 "des_campo_libero6) VALUES (?, ?, ?, 'A', ?, NULL, '001', 2023, NULL)",
                 {prg, prgRiga, numRiga, art});
    }
    QList<MovimentoImbottigliamento> leggi(int fermaDopo = 0) {
        QList<MovimentoImbottigliamento> letti;
        const DbError e =
            scorriMovimentiImbottigliamento(a.azienda, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                            [&](const MovimentoImbottigliamento& m) {
                                                letti << m;
                                                // Zero means no stop. With fermaDopo 1 the first
                                                // movement brings the size to 1, 1 < 1 is false and
                                                // the walk ends.
                                                return fermaDopo == 0 || letti.size() < fermaDopo;
                                            });
        // A walk cut short by the callback still counts as a success.
        EXPECT_TRUE(e.ok()) << e.descrizione.toStdString();
        return letti;
    }
};

TEST_F(LetturaMovimentiImb, HeadsOfThePeriodInDateTimeAndNumberOrderWithTheirRowsAndLots) {
    // Headers 1 and 2 miss the period by one day at either end. The others are inserted out of
    // order: 9 leads at 08:00, 3 and 8 tie at 11:00 and go by number, 5 closes on 31 March.
    testata(1, "2024-02-29", "23:00");
    testata(2, "2024-04-01", "00:00");
    testata(5, "2024-03-31", "09:00");
    testata(3, "2024-03-01", "11:00");
    testata(9, "2024-03-01", "08:00");
    testata(8, "2024-03-01", "11:00");
    riga(1, 1, 1, "ART1");
    riga(5, 1, 2, "ART1");
    riga(5, 2, 1, "LOT1");
    riga(9, 1, 1, "LOT1");
    // Row 1 of movement 9 gets two lots, L30 before L24. The third lot points at row 2 of movement
    // 5 but names another article.
    a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_art, prg_movimento, prg_movimento_riga, "
             "Cod_Lotto) VALUES ('{G1}', 'LOT1', 9, 1, 'L30'), ('{G2}', 'LOT1', 9, 1, 'L24'), "
             "('{G3}', 'ALTRO', 5, 2, 'L01')");
    // Both articles own a lot L24, so its description must be looked up by article and lot
    // together.
    a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto) VALUES ('LOT1', 'L24', "
             "'Vendemmia'), ('ALTRO', 'L24', 'Altro articolo')");

    const auto letti = leggi();
    QList<qint32> teste;
    for (const auto& m : letti)
        teste << m.testa.prg_movimento;
    ASSERT_EQ(teste, (QList<qint32>{9, 3, 8, 5}));

    const MovimentoImbottigliamento& primo = letti[0];
    EXPECT_EQ(primo.dat_movimento, QDate(2024, 3, 1));
    EXPECT_EQ(primo.testa.cod_tipodoc, "IMBO");
    EXPECT_EQ(primo.testa.Des_Num_Doc.toString(), "9");
    EXPECT_TRUE(primo.testa.sig_serie_doc.isNull());
    // Two matching lots must not double the row.
    ASSERT_EQ(primo.righe.size(), 1u);
    const RigaMovimentoImb& conLotto = primo.righe[0];
    EXPECT_EQ(conLotto.num_esercizio, 2023);
    EXPECT_EQ(conLotto.riga.Cod_Art, "LOT1");
    EXPECT_TRUE(conLotto.riga.Qta_Merce.isNull());
    EXPECT_TRUE(conLotto.riga.des_campo_libero6.isNull());
    ASSERT_TRUE(conLotto.riga.lotto.has_value());
    EXPECT_EQ(conLotto.riga.lotto->Cod_Lotto.toString(), "L24");
    EXPECT_EQ(conLotto.riga.lotto->Des_Lotto.toString(), "Vendemmia");

    EXPECT_TRUE(letti[1].righe.empty());
    EXPECT_TRUE(letti[2].righe.empty());

    const auto& righe = letti[3].righe;
    ASSERT_EQ(righe.size(), 2u);
    // Rows follow num_riga, which here runs against prg_movimento_riga.
    EXPECT_EQ(righe[0].riga.prg_movimento_riga, 2);
    EXPECT_EQ(righe[1].riga.prg_movimento_riga, 1);
    // A lot row of another article is not the row's lot.
    ASSERT_TRUE(righe[0].riga.lotto.has_value());
    // The optional is filled although no lot matched, so a reader has to test Cod_Lotto for null
    // as well as has_value().
    EXPECT_TRUE(righe[0].riga.lotto->Cod_Lotto.isNull());
}

TEST_F(LetturaMovimentiImb, TheLastDayCountsWholeAndTheCallerCanStop) {
    // This date carries a time; an upper bound taken at midnight of 31 March would lose the
    // movement.
    testata(4, "2024-03-31 18:30:00", "18:30");
    testata(6, "2024-03-02", "10:00");
    riga(4, 1, 1, "ART1");
    const auto tutti = leggi();
    ASSERT_EQ(tutti.size(), 2);
    EXPECT_EQ(tutti[1].testa.prg_movimento, 4);
    EXPECT_EQ(tutti[1].righe.size(), 1u);

    const auto primo = leggi(1);
    ASSERT_EQ(primo.size(), 1);
    EXPECT_EQ(primo[0].testa.prg_movimento, 6);
}

TEST_F(LetturaMovimentiImb, ADatabaseErrorIsReturnedNotReported) {
    // The lots belong to the same read, so losing their table must fail the call even though this
    // test inserts no movement.
    a.esegui("DROP TABLE MG_LOTTI_RIG");
    bool chiamato = false;
    const DbError e = scorriMovimentiImbottigliamento(
        a.azienda, QDate(2024, 3, 1), QDate(2024, 3, 31), [&](const MovimentoImbottigliamento&) {
            chiamato = true;
            return true;
        });
    EXPECT_FALSE(e.ok());
    EXPECT_FALSE(chiamato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
