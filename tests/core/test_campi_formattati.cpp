/*
 * Holds CampiFormattati, which appends fields to a line, to the results of Formatta_Campo, taken
 * as the reference. Each combination of type, value and width goes through both, and the text and
 * the messages shown must agree. The typed methods and the two ways of passing a type code are run
 * through the same loop by wrapping them in one function signature. A last test covers chained
 * calls and the end of a line.
 */
#include "core/CampiFormattati.h"
#include "core/FormattaCampo.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What Formatta_Campo gives for the field, and the messages it shows.
struct Atteso {
    QString campo;
    QStringList messaggi;
};

// Runs the reference on local copies, so the caller's value and width stay as they were whatever
// the call does to them. The name Prova and the position 7 are also given to CampiFormattati
// below; with other values the messages could differ for reasons unrelated to formatting.
Atteso formattaCampo(const QString& tipo, int larghezza, const QString& valore) {
    ScriptedDialoghi dialoghi;
    QString v = valore;
    qint16 l = static_cast<qint16>(larghezza);
    qint16 virgola = 0;
    QString resto;
    const QString campo =
        Formatta_Campo(v, tipo, l, virgola, resto, QStringLiteral("Prova"), 7, dialoghi);
    return {campo, dialoghi.testi()};
}

using Scrivi = std::function<void(CampiFormattati&, int, QStringView)>;

TEST(CampiFormattati, OgniCampoComeLoFormattaFormattaCampo) {
    // Pairs each type code with the method meant to replace it. The reference reads the decimals
    // from the code, while decimali takes them as an argument, so N6 has to be paired with 6.
    const struct {
        const char* tipo;
        Scrivi scrivi;
    } tipi[] = {
        {"AN",
         [](CampiFormattati& r, int l, QStringView v) {
             r.testo(7, l, v);
         }},
        {"NU",
         [](CampiFormattati& r, int l, QStringView v) {
             r.intero(7, l, v);
         }},
        {"NF",
         [](CampiFormattati& r, int l, QStringView v) {
             r.importo(7, l, v);
         }},
        {"VN",
         [](CampiFormattati& r, int l, QStringView v) {
             r.importoConVirgola(7, l, v);
         }},
        {"N1",
         [](CampiFormattati& r, int l, QStringView v) {
             r.decimali(7, l, 1, v);
         }},
        {"N2",
         [](CampiFormattati& r, int l, QStringView v) {
             r.decimali(7, l, 2, v);
         }},
        {"N3",
         [](CampiFormattati& r, int l, QStringView v) {
             r.decimali(7, l, 3, v);
         }},
        {"N6",
         [](CampiFormattati& r, int l, QStringView v) {
             r.decimali(7, l, 6, v);
         }},
        {"N16",
         [](CampiFormattati& r, int l, QStringView v) {
             r.decimali(7, l, 16, v);
         }},
    };
    // Every type by its code, as a layout names it: those above and some of the others.
    std::vector<std::pair<std::string, Scrivi>> perCodice;
    // Besides valid numeric codes the list holds a lower-case one, a longer one and numbers at the
    // edges such as N0 and N17, so that campo must choose the same treatment as the reference for
    // codes without a typed method too.
    for (const char* codice : {"AN", "NU", "NF", "VN", "N1", "N2", "N9", "N10", "N16", "N17", "N0",
                               "DT", "CB", "PR", "an", "NUM", "X"}) {
        // The pointer is captured by value because the loop variable is gone when the function
        // runs; the literal it points to lives for the whole program. The code is passed once as a
        // Latin-1 view and, in the next entry, as a QString, to exercise both argument types.
        perCodice.emplace_back(codice, [codice](CampiFormattati& r, int l, QStringView v) {
            r.campo(7, QLatin1StringView(codice), l, v);
        });
        perCodice.emplace_back(codice, [codice](CampiFormattati& r, int l, QStringView v) {
            r.campo(7, QString::fromLatin1(codice), l, v);
        });
    }
    // Values of the plain forms and of every way out of them.
    const char* const valori[] = {"",
                                  " ",
                                  "0",
                                  "7",
                                  "007",
                                  "  42  ",
                                  "123456789",
                                  "123456789012345",
                                  "1234567890123456",
                                  "98765432109876543210",
                                  "10,5",
                                  "10.5",
                                  "3,456",
                                  ",5",
                                  ".25",
                                  "5,",
                                  "1.234,5",
                                  "1,2,3",
                                  "-12,5",
                                  "+3",
                                  "12a",
                                  "abc",
                                  "Enoteca Rossi & figli",
                                  "via Roma 1",
                                  "  rossi  ",
                                  "Città",
                                  "straße",
                                  "x\ty",
                                  "\t5 ",
                                  "1.2.3",
                                  "1,2.3",
                                  "a.b",
                                  "1e5",
                                  ",",
                                  ".",
                                  "-,5",
                                  "0,123456789012345678",
                                  "12.500000",
                                  "5/3/2024",
                                  "\"1\""};
    // Includes a negative and a zero width, and widths both shorter and longer than many of the
    // values, so that cutting and padding are compared as well.
    const int larghezze[] = {-1, 0, 1, 2, 3, 6, 13, 20};
    std::vector<std::pair<std::string, Scrivi>> tutti;
    for (const auto& t : tipi)
        tutti.emplace_back(t.tipo, t.scrivi);
    tutti.insert(tutti.end(), perCodice.begin(), perCodice.end());
    // The 9 typed writers and the 34 by code, two for each of 17 codes, meet 40 values and 8
    // widths: 13760 comparisons.
    for (const auto& [tipo, scrivi] : tutti) {
        for (const char* valore : valori) {
            for (const int larghezza : larghezze) {
                // Decoded as UTF-8 because some values have accented letters. The string must
                // outlive the call below, which receives a view of it.
                const QString v = QString::fromUtf8(valore);
                const Atteso atteso = formattaCampo(QString::fromStdString(tipo), larghezza, v);
                // A new recorder for each combination keeps messages of earlier ones out of the
                // comparison.
                ScriptedDialoghi dialoghi;
                CampiFormattati r(dialoghi, QStringLiteral("Prova"));
                // The marks show that the field is added after what the line already holds and
                // ends exactly where expected, even when it is empty or made of blanks.
                r.aggiungi(u"<");
                scrivi(r, larghezza, v);
                r.aggiungi(u">");
                EXPECT_EQ(r.riga(), u'<' + atteso.campo + u'>')
                    << tipo << " " << larghezza << " [" << valore << "]";
                EXPECT_EQ(dialoghi.testi(), atteso.messaggi)
                    << tipo << " " << larghezza << " [" << valore << "]";
            }
        }
    }
}

TEST(CampiFormattati, CampoDiAltroTipoEFineRiga) {
    ScriptedDialoghi dialoghi;
    CampiFormattati r(dialoghi, QStringLiteral("Prova"));
    // The result has 12 characters, the sum of the widths 8 and 4, with the carriage return and
    // line feed in the last two places. The date gains its leading zeros and loses the slashes,
    // and the text becomes upper case.
    r.campo(1, QStringLiteral("DT"), 8, u"5/3/2024").testo(2, 4, u"ab").aCapo();
    EXPECT_EQ(r.riga(), QStringLiteral("05032024AB\r\n"));
    CampiFormattati corta(dialoghi, QStringLiteral("Prova"));
    // A line of one character comes back without a line end, and without a message.
    EXPECT_EQ(corta.aggiungi(u"x").aCapo().riga(), QStringLiteral("x"));
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

} // namespace
