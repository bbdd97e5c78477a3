#include "wine/telematic/RecordMipaaf.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordMipaaf, NumeroConVirgolaEDecimaliFissi) {
    struct Caso {
        const char* valore;
        qint16 decimali;
        const char* atteso;
    };
    const Caso casi[] = {
        {"12.5", 3, "12,500"},
        {"", 3, "0,000"},
        {"-0,4", 3, "-0,400"},
        {"abc", 3, "0"},
        {"1234567890", 3, "1234567890,000"},
        {"1,005", 2, "1,01"},
        {" 2,345 ", 2, "2,35"},
        {"-2,345", 2, "-2,35"},
        {"12,5", 2, "12,50"},
        {"0.12345", 4, "0,1235"},
        {"1.234,5", 2, "0"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Formatta_Campo_Mipaaf(2, 7, c.decimali, QString::fromUtf8(c.valore)),
                  QString::fromUtf8(c.atteso))
            << c.valore;
}

TEST(RecordMipaaf, TestoSoloSenzaBlanchiEsterni) {
    for (qint16 tipo : {0, 1})
        EXPECT_EQ(Formatta_Campo_Mipaaf(tipo, 0, 0, QStringLiteral("  Vino  rosso ")),
                  QStringLiteral("Vino  rosso"));
}

TEST(RecordMipaaf, SeparatoriEDaCapoDiventanoSpazi) {
    RecordMipaaf r(u';');
    r.campo(QStringLiteral("MV")).campo(QStringLiteral("Nota; prima riga\r\nseconda")).campo({});
    EXPECT_EQ(r.riga(), QStringLiteral("MV;Nota  prima riga  seconda;"));
    EXPECT_EQ(pulisciValoreMipaaf(QStringLiteral("\tA\x7f"
                                                 "B|C "),
                                  u'|'),
              QStringLiteral("A B C"));
}

TEST(RecordMipaaf, CampoCompostoTieneLeSueBarreAncheConSeparatoreBarra) {
    RecordMipaaf r(u'|');
    r.campo(QStringLiteral("Rosso|Riserva"))
        .campoComposto({QStringLiteral("SANGIOVESE"), QStringLiteral("100,00")}, u'[', u']')
        .campoComposto({QStringLiteral("LL"), QStringLiteral("0;1"), QStringLiteral("0|2")});
    EXPECT_EQ(r.riga(), QStringLiteral("Rosso Riserva|[SANGIOVESE|100,00]|LL|0;1|0 2"));
}

} // namespace
