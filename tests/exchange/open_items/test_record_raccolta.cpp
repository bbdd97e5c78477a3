/*
 * Pins the fixed-width layout of the export records and of the parameter lists without a database,
 * by calling the functions that build them directly. The scripted dialogs collect what those
 * functions would show, so a test can require silence or one exact message. Lengths and offsets
 * matter because the fields are found by position.
 */
#include "exchange/open_items/ParametriRaccolta.h"
#include "exchange/open_items/RecordRaccolta.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

const TestataRaccolta kTestataProva{7, QStringLiteral("12"), QStringLiteral("01/03/2026"),
                                    QStringLiteral("001"), std::nullopt};

struct CasoImporto {
    const char* importo;
    const char* campo9;
};

class ImportoMovimento : public testing::TestWithParam<CasoImporto> {};

TEST_P(ImportoMovimento, Campo9) {
    ScriptedDialoghi d;
    // The empty date still fills its column with ten blanks, which puts the amount at index 1
    // after the split.
    const QString riga = Prepara_Record_SCAD("D", "", QString::fromLatin1(GetParam().importo),
                                             kTestataProva, "|", d);
    EXPECT_EQ(riga.split(u'|').at(1), QString::fromLatin1(GetParam().campo9));
    EXPECT_EQ(riga.left(11), QString(10, u' ') + "|");
}

// Comma and point both serve as decimal mark, and the result is hundredths in 13 characters.
// 12,345 gives 1234, the half not being rounded up; -5,25 gives -525 with the zeros placed before
// the sign.
INSTANTIATE_TEST_SUITE_P(Casi, ImportoMovimento,
                         testing::Values(CasoImporto{"1234,5", "0000000123450"},
                                         CasoImporto{"1234.5", "0000000123450"},
                                         CasoImporto{"12,345", "0000000001234"},
                                         CasoImporto{"-5,25", "000000000-525"},
                                         CasoImporto{"", "0000000000000"}));

TEST(RecordRaccolta, LunghezzeECampiVuoti) {
    ScriptedDialoghi d;
    ClienteRaccolta cliente;
    cliente.ragioneSociale = QStringLiteral("Città srl");
    // The separator is passed with blanks around it, yet the record keeps its 200 characters and a
    // bare bar between fields.
    const QString cli = Prepara_Record_CliFor("c12", cliente, " | ", d);
    EXPECT_EQ(cli.size(), 200);
    EXPECT_TRUE(cli.startsWith("C12   |CITTÀ SRL"));
    EXPECT_EQ(cli.mid(104, 6), "00000|");
    cliente.cap = QString();
    EXPECT_EQ(Prepara_Record_CliFor("c12", cliente, "|", d).mid(104, 6), "00000|");
    // A movement is two parts joined by the caller: 76 characters of head and 48 of due date, line
    // end included.
    const QString mov = Prepara_Record_di_TESTA("000101", 10, "", "", kTestataProva, "|", d) +
                        Prepara_Record_SCAD("A", "", "1", kTestataProva, "|", d);
    EXPECT_EQ(mov.size(), 124);
    EXPECT_EQ(mov.mid(7, 16), QString(15, u' ') + "|");
    EXPECT_EQ(mov.mid(23, 11), QString(10, u' ') + "|");
    EXPECT_TRUE(mov.endsWith("\r\n"));
    EXPECT_EQ(Prepara_Record_Pagame("R30", std::nullopt, "|", d).size(), 67);
    const QString cau = Prepara_Record_Caucon("001", QStringLiteral("x"), std::nullopt,
                                              std::nullopt, std::nullopt, "|", d);
    // One more than the 42 by which the tests of a whole run read CAUCON.
    EXPECT_EQ(cau.size(), 43);
    EXPECT_TRUE(d.testi().isEmpty());
}

TEST(RecordRaccolta, ColonnaNullaDellaTestataERroreDiCampo) {
    ScriptedDialoghi d;
    TestataRaccolta t = kTestataProva;
    t.numRegistrazione.reset();
    const QString testa = Prepara_Record_di_TESTA("000101", 10, "N1", "01/01/2026", t, "|", d);
    // The head's sixth field starts at 7 + 16 + 11 + 9 + 11 = 54. A null column leaves it blank at
    // full width, so the later fields keep their places, and the fault is told once with the
    // field's number.
    EXPECT_EQ(testa.mid(54, 11), QString(10, u' ') + "|");
    ASSERT_EQ(d.testi().size(), 1);
    EXPECT_TRUE(d.testi()[0].startsWith("Si è verificato un errore sul campo  6 della Sub "
                                        "Prepara_Record_di_TESTA.L'elaboraz.ne riprende"));
}

TEST(ParametriRaccoltaCodifica, ListeDiTrentaCaratteri) {
    ParametriRaccolta p;
    // Clears any default countries, since the encoded list is compared whole.
    p.nazioni = {};
    p.nazioni[0] = QStringLiteral("IT");
    p.apertura[2] = QStringLiteral("ABCD");
    VettoreParametri v{};
    p.codifica(v);
    EXPECT_EQ(v[9], "IT" + QString(28, u' '));
    // Ten slots of three characters: index 2 starts at character 6, and ABCD is cut to ABC so that
    // it cannot run into the next slot.
    EXPECT_EQ(v[10], QString(6, u' ') + "ABC" + QString(21, u' '));
    EXPECT_EQ(v[11], QString(30, u' '));
    v[9] = QStringLiteral("IT    DE"); // as the reader gives it, trailing blanks dropped
    const ParametriRaccolta letti = ParametriRaccolta::decodifica(v);
    // Decoding pads each code back to three characters, and slots beyond the end of the shortened
    // text come back as three blanks.
    EXPECT_EQ(letti.nazioni[0], "IT ");
    EXPECT_EQ(letti.nazioni[2], "DE ");
    EXPECT_EQ(letti.nazioni[9], "   ");
}

} // namespace
