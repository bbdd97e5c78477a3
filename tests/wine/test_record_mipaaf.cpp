/*
 * Checks how values become the text of a MIPAAF record: single fields through
 * Formatta_Campo_Mipaaf, and whole lines through RecordMipaaf, which cleans the fields it is given
 * and puts the separator between them. Numbers are compared both with fixed texts and with a
 * reference computed here through double. Composite fields are compared with their parts cleaned
 * one by one and then joined.
 */
#include "wine/telematic/RecordMipaaf.h"

#include "core/Formattazione.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The number field read as a double and rounded at fifteen significant digits, the form every
// number field must keep whatever way it is written.
QString numeroAttesoMipaaf(const QString& valore, int decimali) {
    QString testo = valore.trimmed().isEmpty() ? QStringLiteral("0") : valore.trimmed();
    // Just the first dot turns into a comma, so 1.234,5 ends with two commas and becomes 0 below.
    const qsizetype punto = testo.indexOf(u'.');
    if (punto >= 0)
        testo[punto] = u',';
    if (testo.count(u',') > 1)
        return QStringLiteral("0");
    bool ok = false;
    const double numero = QString(testo).replace(u',', u'.').toDouble(&ok);
    // Text that is no number gives a bare 0, unlike an empty field, which was read as 0 and gets
    // its decimals: 0,000 at three.
    if (!ok || !std::isfinite(numero))
        return QStringLiteral("0");
    const QString cifre = cifreArrotondate(numero, decimali).replace(u'.', u',');
    // The minus is dropped when rounding leaves nothing but zeros: -000,01 gives 0 at no decimals
    // and -0,01 at two.
    const bool zero = !cifre.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return numero < 0 && !zero ? u'-' + cifre : cifre;
}

TEST(RecordMipaaf, NumeroComeLaConversioneGenerale) {
    QStringList valori = {
        QStringLiteral("5,"),
        QStringLiteral(",5"),
        QStringLiteral("-,5"),
        QStringLiteral("+5"),
        QStringLiteral("-0"),
        QStringLiteral("-0,000"),
        QStringLiteral("007,5"),
        QStringLiteral("0000"),
        QStringLiteral("000,000"),
        QStringLiteral("-000,01"),
        QStringLiteral("0,0001"),
        QStringLiteral("123456789012345"),
        QStringLiteral("1234567890123456"),
        QStringLiteral("99999999999,9999"),
        QStringLiteral("999999999999,999"),
        QStringLiteral("12,3456"),
        QStringLiteral("12.34"),
        QStringLiteral("+0,5"),
        QStringLiteral("1,9999"),
        QStringLiteral("0,00005"),
    };
    // The fixed seed repeats the same values in every run. They have up to 13 whole and 5 decimal
    // digits, so they can pass fifteen significant digits, and they can also be empty, a bare sign
    // or a bare comma.
    QRandomGenerator casuale(53);
    for (int i = 0; i < 2000; ++i) {
        QString v = casuale.bounded(4) == 0 ? QStringLiteral("-") : QString();
        const int intere = casuale.bounded(14);
        for (int k = 0; k < intere; ++k)
            v += QChar(u'0' + casuale.bounded(10));
        if (casuale.bounded(3) != 0) {
            v += casuale.bounded(2) == 0 ? u',' : u'.';
            const int decimali = casuale.bounded(6);
            for (int k = 0; k < decimali; ++k)
                v += QChar(u'0' + casuale.bounded(10));
        }
        valori << v;
    }
    for (const QString& v : valori)
        for (qint16 decimali : {0, 2, 3, 4})
            EXPECT_EQ(Formatta_Campo_Mipaaf(2, 7, decimali, v), numeroAttesoMipaaf(v, decimali))
                << v.toStdString() << " " << decimali;
}

TEST(RecordMipaaf, CampiVuotiEBlanchiAiBordi) {
    RecordMipaaf r(u';');
    // The literal is split after \x01 because the b that follows is a hex digit and would join the
    // escape. Tabs, control characters and the separator become blanks before the ends are
    // trimmed, so the second field ends empty, yet it still counts.
    r.campo({})
        .campo(QStringLiteral(" \t; "))
        .campo(QStringLiteral(" a\x01"
                              "b "))
        .campo({});
    EXPECT_EQ(r.riga(), QStringLiteral(";;a b;"));
    EXPECT_EQ(r.campi(), 4);
    RecordMipaaf vuoto(u';');
    EXPECT_EQ(vuoto.riga(), QString());
    // The bar inside a part is blanked after the trim, so y| keeps a trailing blank.
    vuoto.campoComposto({QStringLiteral(" x "), QStringLiteral("y|")}, u'[', u']');
    EXPECT_EQ(vuoto.riga(), QStringLiteral("[x|y ]"));
}

TEST(RecordMipaaf, NumeroConVirgolaEDecimaliFissi) {
    struct Caso {
        const char* valore;
        qint16 decimali;
        const char* atteso;
    };
    // As a double, 1,005 lies just below its written value; rounding at fifteen significant digits
    // still gives 1,01. The 7 passed below does not cut long numbers: 1234567890 comes back whole.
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
    // Carriage return and line feed give one blank apiece, hence the two blanks before seconda.
    r.campo(QStringLiteral("MV")).campo(QStringLiteral("Nota; prima riga\r\nseconda")).campo({});
    EXPECT_EQ(r.riga(), QStringLiteral("MV;Nota  prima riga  seconda;"));
    EXPECT_EQ(pulisciValoreMipaaf(QStringLiteral("\tA\x7f"
                                                 "B|C "),
                                  u'|'),
              QStringLiteral("A B C"));
}

TEST(RecordMipaaf, CampoCompostoTieneLeSueBarreAncheConSeparatoreBarra) {
    RecordMipaaf r(u'|');
    // The bar in a plain field is blanked as the separator, while those that campoComposto puts
    // between parts stay. The semicolon in 0;1 survives because it is not the separator here.
    r.campo(QStringLiteral("Rosso|Riserva"))
        .campoComposto({QStringLiteral("SANGIOVESE"), QStringLiteral("100,00")}, u'[', u']')
        .campoComposto({QStringLiteral("LL"), QStringLiteral("0;1"), QStringLiteral("0|2")});
    EXPECT_EQ(r.riga(), QStringLiteral("Rosso Riserva|[SANGIOVESE|100,00]|LL|0;1|0 2"));
}

// A composite field written straight into the line reads as each part cleaned on its own, its
// "|" made blanks, and the parts joined by "|", whatever the separator.
TEST(RecordMipaaf, CampoCompostoComeLePartiPuliteEUnite) {
    const QList<QStringList> casi = {
        {},
        {QString()},
        {QStringLiteral("   ")},
        {QStringLiteral(" | ")},
        {QStringLiteral("|a|"), QStringLiteral(" b\t")},
        {QStringLiteral("\x01x;y\x7f "), QString(), QStringLiteral(" ; ")},
        {QStringLiteral("V1"), QStringLiteral("V2|V3"), QStringLiteral(" V4 ")},
    };
    for (const QChar separatore : {QChar(u';'), QChar(u'|'), QChar(u'\t')})
        for (const QStringList& parti : casi) {
            // The part " | " depends on the separator: with ; it is trimmed to a bar and then
            // blanked, giving [ ], while with | it is blanked first and trimmed to nothing, giving
            // [].
            QStringList pulite;
            for (const QString& parte : parti)
                pulite << pulisciValoreMipaaf(parte, separatore).replace(u'|', u' ');
            RecordMipaaf r(separatore);
            r.campo(QStringLiteral("PR")).campoComposto(parti, u'[', u']');
            EXPECT_EQ(r.riga(), QStringLiteral("PR") + separatore + u'[' + pulite.join(u'|') + u']')
                << parti.join(u'/').toStdString() << ' ' << int(separatore.unicode());
        }
}

} // namespace
