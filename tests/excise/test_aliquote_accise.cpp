/*
 * Exercises the excise-rate lookup keyed by nation, wine type and a yyyyMMdd date, over a small
 * decree table that the fixture fills before each test. The same cases go through an
 * AliquoteAccise object, which keeps what it has read, and through the free function of the same
 * name, and the two must agree. Rates are compared as whole hundred-thousandths, so 1.5 is 150000
 * and no floating-point tolerance is needed. The last test covers only the conversion of such a
 * number to text.
 */
#include "suitedb/AliquoteAccise.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "support/AmbienteTools.h"

namespace {

class AliquoteAcciseTest : public ::testing::Test {
protected:
    AmbienteTools a;
    ContestoSuite suite{a.azienda, a.dialoghi};

    void SetUp() override {
        // DE/00 has two decrees, so the date has to choose between them, while DE/01 shows that
        // the type is part of the key. The nation G'B carries a quote to prove that the lookup
        // copes with one in its key, and the French rate uses five decimals.
        a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
                 "Val_Iva) VALUES ('DE', '00', '2009-01-01', 'Germania', 0, 19), "
                 "('DE', '00', '2014-03-01', 'Germania', 1.5, 19), "
                 "('DE', '01', '2009-01-01', 'Germania', 136, 19), "
                 "('G''B', '00', '2014-03-01', 'Regno', 2.75, 20), "
                 "('FR', '00', '2012-07-01', 'Francia', 3.65432, 19.6)");
    }
};

TEST_F(AliquoteAcciseTest, StessiEsitiDelLettoreAllaData) {
    // The day before the second German decree still gives 0, and its own day already gives 150000.
    // A date before the first decree is esito 0 for DE/00 but esito 1 for G'B/00, and an empty
    // date on DE/00 is esito 0 with a zero rate.
    const struct {
        const char* naz;
        const char* tipo;
        const char* data;
        qint16 esito;
        qint64 centomillesimi;
    } casi[] = {
        {"DE", "00", "20140228", 0, 0},
        {"DE", "00", "20140301", 0, 150000},
        {"DE", "00", "20150101", 0, 150000},
        {"DE", "00", "20080615", 0, 0},
        {"DE", "00", "", 0, 0},
        {"DE", "01", "20200101", 0, 13600000},
        {"G'B", "00", "20130115", 1, 0},
        {"G'B", "00", "20140301", 0, 275000},
        {"FR", "00", "20120701", 0, 365432},
        {"FR", "01", "20140301", 1, 0},
        {"XX", "00", "20140301", 1, 0},
    };
    AliquoteAccise aliquote(suite);
    for (const auto& c : casi) {
        const auto letta = aliquote.Leggi_ID_XX_TAB_ACCISE(c.naz, c.tipo, c.data);
        const AliquotaAccisa valore = letta.valore;
        EXPECT_EQ(letta.esito, c.esito) << c.naz << " " << c.data;
        EXPECT_EQ(valore.centomillesimi(), c.centomillesimi) << c.naz << " " << c.data;
        // The free function's value passes through daValore first, so both sides are compared in
        // the same unit.
        const auto singola = Leggi_ID_XX_TAB_ACCISE(suite, c.naz, c.tipo, c.data);
        EXPECT_EQ(singola.esito, c.esito);
        EXPECT_EQ(AliquotaAccisa::daValore(singola.valore), valore) << c.naz << " " << c.data;
    }
    // Even the rows that end with esito 1 must leave no dialog behind.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(AliquoteAcciseTest, DecretiLettiUnaVoltaPerNazioneETipo) {
    AliquoteAccise aliquote(suite);
    AliquotaAccisa valore;
    ASSERT_EQ(aliquote.Leggi_ID_XX_TAB_ACCISE("DE", "00", "20240101").esito, 0);
    // A decree added during the run is not seen: the nation's decrees were read at the first
    // lookup.
    a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
             "Val_Iva) VALUES ('DE', '00', '2020-01-01', 'Germania', 9, 19)");
    const auto seconda = aliquote.Leggi_ID_XX_TAB_ACCISE("DE", "00", "20240101");
    ASSERT_EQ(seconda.esito, 0);
    valore = seconda.valore;
    EXPECT_EQ(valore.testo(), QStringLiteral("1.5"));
    // A new object starts with nothing read, so it finds the 2020 decree and gives 9 where the
    // first object still gives 1.5.
    AliquoteAccise nuovaEsecuzione(suite);
    const auto nuova = nuovaEsecuzione.Leggi_ID_XX_TAB_ACCISE("DE", "00", "20240101");
    ASSERT_EQ(nuova.esito, 0);
    valore = nuova.valore;
    EXPECT_EQ(valore.testo(), QStringLiteral("9"));
}

TEST_F(AliquoteAcciseTest, TabellaMancanteAncheAllaSecondaLettura) {
    a.esegui("DROP TABLE XX_TAB_ACCISE_2");
    AliquoteAccise aliquote(suite);
    for (int volta = 0; volta < 2; ++volta) {
        // The message as the excise runs show it on the esito.
        const auto letta = aliquote.Leggi_ID_XX_TAB_ACCISE("DE", "00", "20140301");
        // The lookup only returns the code and the caller shows the message, which is why two
        // turns leave exactly two dialog entries.
        if (letta.esito == kTabellaAcciseMancante)
            mostraTabellaAcciseMancante(suite);
        const AliquotaAccisa valore = letta.valore;
        EXPECT_EQ(letta.esito, 2);
        EXPECT_TRUE(valore.zero());
    }
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, kMessaggioTabellaAcciseMancante);
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

TEST(AliquotaAccisa, TestoACinqueDecimali) {
    // Trailing zeros and a bare decimal point are dropped, as 1250000 / 100000 reads "12.5" and
    // 10000000 reads "100". Leading zeros after the point stay, and so does the sign.
    const struct {
        qint64 centomillesimi;
        const char* testo;
    } casi[] = {
        {10000000, "100"}, {1250000, "12.5"}, {123, "0.00123"}, {0, "0"}, {-250000, "-2.5"}};
    for (const auto& c : casi)
        EXPECT_EQ(AliquotaAccisa::daCentomillesimi(c.centomillesimi).testo(),
                  QString::fromLatin1(c.testo));
}

} // namespace
