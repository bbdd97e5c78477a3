/*
 * Checks the fixed-width export row of a vessel, the errors that come with it, and the name and
 * progressive of the file. Prepara_Riga_UpLoad returns row and errors separately, so a row may
 * exist together with errors.
 */
#include "vessels/RigaAnagSilo.h"

#include <gtest/gtest.h>

namespace {

// A complete vessel that yields a row without errors; the tests alter their own copy.
DatiAnagSilo silo() {
    DatiAnagSilo d;
    d.cuaa = QStringLiteral("01234567890");
    d.stabilimento = QStringLiteral("12345");
    d.Cod_Rec = QStringLiteral("S1");
    d.capacita = 1000.5;
    d.saldo = 250;
    d.dataSaldo = QStringLiteral("31/12/2026");
    d.origineIndicata = true;
    d.origine = OrigineAnagSilo{"02", "01", "", "3", "2"};
    d.Tip_Rec = QStringLiteral("03");
    return d;
}

TEST(RigaAnagSilo, RigaCompleta) {
    const RigaAnagSilo r = Prepara_Riga_UpLoad(silo());
    // Quantities are written in thousandths on 13 digits without a decimal sign: 1000.5 becomes
    // 0000001000500.
    const QString attesa =
        QStringLiteral("01234567890     ;0000012345;S1        ;0000001000500; ;") +
        QString(16, u' ') + u';' + QString(8, u' ') +
        QStringLiteral(";0000000250000;31122026;02;01;") + QString(80, u' ') +
        QStringLiteral(";X;X; ;X;3;");
    ASSERT_TRUE(r.riga);
    EXPECT_EQ(*r.riga, attesa);
    EXPECT_EQ(r.riga->size(), 201);
    EXPECT_TRUE(r.errori.isEmpty());
}

TEST(RigaAnagSilo, SaldoZeroSenzaOrigineNeErrori) {
    DatiAnagSilo d = silo();
    d.saldo = 0;
    d.origineIndicata = false;
    d.origine.reset();
    const RigaAnagSilo r = Prepara_Riga_UpLoad(d);
    ASSERT_TRUE(r.riga);
    // The balance starts at 81. The next slice, 104 to 198, stops just before the last field,
    // which is not checked here.
    EXPECT_EQ(r.riga->mid(81, 14), "0000000000000;");
    EXPECT_EQ(r.riga->mid(104, 95),
              QStringLiteral("  ;  ;") + QString(80, u' ') + QStringLiteral("; ; ; ; ;"));
    EXPECT_TRUE(r.errori.isEmpty());
}

TEST(RigaAnagSilo, SaldoSenzaOrigine) {
    DatiAnagSilo d = silo();
    d.origineIndicata = false;
    d.origine.reset();
    const RigaAnagSilo r = Prepara_Riga_UpLoad(d);
    ASSERT_TRUE(r.riga);
    // A missing origin is reported but keeps the row at its full length; only a negative balance
    // withholds it.
    EXPECT_EQ(r.riga->size(), 201);
    EXPECT_EQ(r.errori, ".Il Campo <Descrizione Categoria Olio> non è stato compilato. -"
                        ".Il Campo <Descrizione Origine Olive/Olio> non è stato compilato. -");
}

TEST(RigaAnagSilo, SaldoNegativoNessunaRiga) {
    DatiAnagSilo d = silo();
    d.saldo = -5;
    const RigaAnagSilo r = Prepara_Riga_UpLoad(d);
    EXPECT_FALSE(r.riga);
    EXPECT_EQ(r.errori, ".Il Campo <Giacenza> è negativo. -");
}

TEST(RigaAnagSilo, NomeEProgressivo) {
    EXPECT_EQ(nomeFileAnagSilo("01234567890", "15/12/2026", progressivoSuccessivo("00003")),
              "01234567890_20261215_00004_ANAGSILO.txt");
    // The progressive keeps five digits, so after 99999 it wraps to 00000.
    EXPECT_EQ(progressivoSuccessivo("99999"), "00000");
}

} // namespace
