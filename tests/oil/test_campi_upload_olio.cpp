/*
 * Checks the calls that append oil fields and columns straight to a line against the general calls
 * that build the text first. The first test fills two telematic records from the same value and
 * compares their lines. The other two grow two strings from the same prefix, one by the general
 * path and one by the direct path. The expected side is computed on the spot rather than written
 * out, so a change that alters both paths alike does not show up here.
 */
#include "oil/register/LineaRegistroOlio.h"
#include "oil/telematic/CampiUploadOlio.h"
#include "support/ScriptedDialoghi.h"

#include "core/Formattazione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The values probe trimming, characters that can break a line or a field (semicolon, CR, LF, tab)
// and length. The thirteen digits exceed the widths 1, 2 and 10 but fit in 16, and they start with
// zeros, which a conversion to a number would lose.
const QString kValoriCampiOlio[] = {QString(),
                                    QStringLiteral(" "),
                                    QStringLiteral(";"),
                                    QStringLiteral(" ;\r\n "),
                                    QStringLiteral("  abc  "),
                                    QStringLiteral("a;b\r\nc"),
                                    QStringLiteral("\t12\n"),
                                    QStringLiteral("0012345678901"),
                                    QStringLiteral(";7;"),
                                    QStringLiteral("\u00a0Però\u00a0")};

// A text or code field appended in place is the field the general encoding builds, after a
// field before it.
TEST(CampiUploadOlio, AccodatiInPostoComeLaCodificaGenerale) {
    for (const QString& v : kValoriCampiOlio)
        for (const int larghezza : {1, 2, 10, 16}) {
            RecordTelematico atteso(CampiUploadOlio::forma());
            atteso.campo(QStringLiteral("X"))
                .campo(CampiUploadOlio::testo(v, larghezza))
                .campo(CampiUploadOlio::numero(v, larghezza, true));
            // Both records start with X, so the fields under test land after existing content,
            // where a missing or doubled separator would show.
            RecordTelematico r(CampiUploadOlio::forma());
            r.campo(QStringLiteral("X"));
            CampiUploadOlio::accodaTesto(r, v, larghezza);
            CampiUploadOlio::accodaNumero(r, v, larghezza);
            EXPECT_EQ(r.riga(), atteso.riga()) << qPrintable(v) << " " << larghezza;
        }
}

// A register column appended with its separator is what FormattaStringa writes, empty texts of
// the aligned kinds included, for every kind the register's columns use.
TEST(ColonneRegistroOlio, AccodateComeFormattaStringa) {
    ScriptedDialoghi dialoghi;
    const QString valori[] = {QString(),
                              QStringLiteral("  "),
                              QStringLiteral(" ab "),
                              QStringLiteral("12.5"),
                              QStringLiteral("1234567.891"),
                              QStringLiteral("-3")};
    const QString separatore = QStringLiteral("|");
    for (const QString& v : valori)
        for (const qint16 tipo : {qint16(0), qint16(1), qint16(2)})
            for (const qint16 larghezza : {qint16(-1), qint16(0), qint16(3), qint16(12)}) {
                // Each side gets its own copy of the value, so a call that changes its argument
                // cannot alter what the other side starts from.
                QString copia = v;
                qint16 tipoGenerale = tipo;
                const QString atteso =
                    QStringLiteral("inizio") +
                    FormattaStringa(copia, tipoGenerale, larghezza, 3, dialoghi) + separatore;
                QString riga = QStringLiteral("inizio");
                QString valore = v;
                Olio::accodaColonna(riga, valore, tipo, larghezza, 3, separatore, dialoghi);
                EXPECT_EQ(riga, atteso) << qPrintable(v) << " " << tipo << " " << larghezza;
            }
}

// A quantity column appended from the number is the column of its fifteen-digit text, for
// whole, short, long, tiny (written with an exponent), negative and oversized numbers.
TEST(ColonneRegistroOlio, QuantitaComeIlSuoTesto) {
    // Several numbers sit where fifteen digits change the text: 0.0001 stays 0.0001 but 0.00005
    // becomes 5e-05, 99999999999999.97 rounds up to 100000000000000, and 999999999999999.6 rounds
    // up to 1e+15. A direct path that rounds the number itself must land on the same digits.
    const double numeri[] = {0.0,
                             -0.0,
                             10,
                             12.5,
                             -7.25,
                             1.0 / 3,
                             2.0005,
                             0.0001,
                             0.00005,
                             1e-7,
                             999.9995,
                             1234567.891,
                             -98765.4321,
                             123456789012.5,
                             99999999999999.97,
                             999999999999999.6,
                             -999999999999999.6,
                             1e15,
                             2.5e17,
                             std::nan(""),
                             std::numeric_limits<double>::infinity()};
    const QString separatore = QStringLiteral("|");
    for (const double numero : numeri)
        for (const qint16 larghezza : {qint16(4), qint16(9), qint16(13), qint16(22)})
            for (const qint16 decimali : {qint16(0), qint16(3)}) {
                ScriptedDialoghi generale;
                QString testo = QString::number(numero, 'g', 15);
                QString atteso = QStringLiteral("x");
                Olio::accodaColonna(atteso, testo, 2, larghezza, decimali, separatore, generale);
                ScriptedDialoghi dialoghi;
                QString riga = QStringLiteral("x");
                Olio::accodaQuantita(riga, numero, larghezza, decimali, separatore, dialoghi);
                EXPECT_EQ(riga, atteso) << numero << " " << larghezza << " " << decimali;
                // The messages must match too, which is why each path has its own dialog script:
                // with a shared one, nobody could tell which call had raised a message.
                EXPECT_EQ(dialoghi.testi(), generale.testi()) << numero;
            }
}

} // namespace
