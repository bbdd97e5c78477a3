/*
 * Runs Formatta_Campo over tables of type code, value and width and compares the outcome with the
 * expected fixed-width text. The function returns the field and also rewrites its value, width,
 * comma position and remainder arguments, so the loops hand it local copies and read them back
 * after the call. Codes are tried one at a time, then joined into one record line, then given
 * values that fail. The ScriptedDialoghi passed in collects the messages, which tells a silent
 * success from a reported error.
 */
#include "core/FormattaCampo.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

// The comma positions expected in the table run from 0 to 4, so 99 can't be mistaken for one a
// type has computed.
constexpr qint16 kNonToccata = 99; // comma position a type must leave alone

// One call and its outcome: tipo, valore and larghezza go in, the other members must come out.
// larghezzaDopo is separate because a type may replace the width, as DT does when 10 comes back as
// 8.
struct Caso {
    const char* tipo;
    const char* valore;
    qint16 larghezza;
    const char* campo;
    qint16 larghezzaDopo;
    qint16 virgola;
    // Rows that leave this out expect an empty remainder, not an untouched one, since the loop
    // starts it with some text.
    const char* resto = "";
};

QString daUtf8(const char* t) {
    return QString::fromUtf8(t);
}

} // namespace

// Width 0 becomes 16 for types such as AN, DT and VN, while NF and N2 keep 0 and return an empty
// field. The comma position counts from 1 in the trimmed value, with 0 for no comma: "-12,5" gives
// 4. VN cuts decimals, so 12,999 becomes 12,99, and NU rounds down, which takes -2,5 to -3.
TEST(Formatta_Campo, EveryCodeWithWidthCommaAndRemainder) {
    const QString sedici(16, u' ');
    // AN without a width cuts at 16 and hands the rest back behind a plus sign: the letters a to t
    // leave "+QRST". With a width of 10 the cut letters are dropped and the remainder is empty. NF
    // leaves the comma out, so 12,345 in 8 columns is cut to 12,34 and written 00001234.
    const Caso casi[] = {
        {"AN", "Abc", 5, "ABC  ", 5, kNonToccata},
        {"AN", "", 3, "   ", 3, kNonToccata},
        {"AN", " abcdefghijklmnopqrst ", 0, "ABCDEFGHIJKLMNOP", 16, kNonToccata, "+QRST"},
        {"AN", "abcdefghijklmnopqrst", 10, "ABCDEFGHIJ", 10, kNonToccata},
        {"AN", "abcdefghijklmnop", 0, "ABCDEFGHIJKLMNOP", 16, kNonToccata},
        {"PR", "  mi  ", 4, "MI  ", 4, kNonToccata},
        {"PR", "abcdefghijklmnopq", 0, "ABCDEFGHIJKLMNOP", 16, kNonToccata, "+Q"},
        {"CF", "rssmra80a01h501u", 0, "RSSMRA80A01H501U", 16, kNonToccata},
        {"CF", "abc", 0, "ABC             ", 16, kNonToccata},
        {"CN", "123", 16, "12300000000", 11, kNonToccata},
        {"CN", "123", 0, "123             ", 16, kNonToccata},
        {"PI", "123456789012345", 5, "12345678901", 11, kNonToccata},
        {"CB", "\"1\"", 1, "1", 1, kNonToccata},
        {"CB", "X", 1, "0", 1, kNonToccata},
        {"CB", "0", 0, "                ", 16, kNonToccata},
        {"CB", "1", 0, "               1", 16, kNonToccata},
        {"CB", "11", 3, "  0", 3, kNonToccata},
        {"CB12", "1a0", 5, "  100", 5, kNonToccata},
        {"CB12", "", 0, "                ", 16, kNonToccata},
        {"DT", "15/03/2024", 8, "15032024", 8, kNonToccata},
        {"DT", "15/03/2024", 10, "15032024", 8, kNonToccata},
        {"DT", "", 8, "00000000", 8, kNonToccata},
        {"DT", "", 0, "                ", 16, kNonToccata},
        {"DT", "5/3/2024", 0, "        05032024", 16, kNonToccata},
        {"DN", "1-2-24", 8, "01022024", 8, kNonToccata},
        {"DN", "2024-03-15", 8, "15032024", 8, kNonToccata},
        {"DA", "20240315", 0, "        20240315", 16, kNonToccata},
        {"D4", "2024", 6, "  2024", 6, kNonToccata},
        {"D6", "240315", 4, "0315", 4, kNonToccata},
        {"PC", "12.5", 8, "  12,500", 8, 3},
        {"PC", "12", 8, "      12", 8, 0},
        {"PC", ",5", 8, "   0,500", 8, 1},
        {"PC", "1,23456", 8, "   1,234", 8, 2},
        {"QU", "7.1", 0, "           7,100", 16, 2},
        {"NU", "123,56", 6, "000123", 6, kNonToccata},
        {"NU", "-2,5", 5, "000-3", 5, kNonToccata},
        {"NU", "", 4, "0000", 4, kNonToccata},
        {"NU", "12.9", 0, "              12", 16, kNonToccata},
        {"NP", "12,5", 6, "0012,5", 6, kNonToccata},
        {"NP", "12.5", 0, "            12,5", 16, kNonToccata},
        {"NP", "", 3, "000", 3, kNonToccata},
        {"NF", "12,345", 8, "00001234", 8, 3},
        {"NF", "12", 8, "00001200", 8, 0},
        {"NF", "", 8, "00000000", 8, 0},
        {"NF", "12,5", 0, "", 0, 3},
        {"NF", "-12,5", 8, "000-1250", 8, 4},
        {"NF", "1.5", 6, "000150", 6, 2},
        {"VP", "12.5", 10, "0000012,50", 10, 3},
        {"VP", ",5", 10, "0000000,50", 10, 1},
        {"VP", "", 10, "0000000,00", 10, 0},
        {"VP", "-12,5", 10, "0000-12,50", 10, 4},
        {"VN", "12,999", 0, "           12,99", 16, 3},
        {"VN", "7", 6, "007,00", 6, 0},
        {"N2", "12,345", 8, "   12,34", 8, 3},
        {"N3", "12", 8, "  12,000", 8, 0},
        {"N2", "", 5, "  ,00", 5, 0},
        {"N5", ",1", 8, " 0,10000", 8, 1},
        {"N16", "1", 20, "  1,0000000000000000", 20, 0},
        {"N1", "9.99", 4, " 9,9", 4, 2},
        {"N2", "5", 0, "", 0, 0},
        // codes outside the table: the value trimmed and upper-cased, whatever the width
        {"XX", "  abc ", 2, "ABC", 2, kNonToccata},
        {"an", "abc", 5, "ABC", 5, kNonToccata},
        {"N17", "1,5", 8, "1,5", 8, kNonToccata},
        {"N0", "1,5", 8, "1,5", 8, kNonToccata},
        {"N01", "1,5", 8, "1,5", 8, kNonToccata},
    };
    for (const Caso& c : casi) {
        ScriptedDialoghi dialoghi;
        QString valore = daUtf8(c.valore);
        qint16 larghezza = c.larghezza;
        qint16 virgola = kNonToccata;
        // A non-empty start shows whether the function clears the remainder when nothing is left
        // over.
        QString resto = QStringLiteral("old");
        const QString campo = Formatta_Campo(valore, daUtf8(c.tipo), larghezza, virgola, resto,
                                             QStringLiteral("Prova"), 1, dialoghi);
        const auto caso = ::testing::Message() << c.tipo << " <" << c.valore << "> " << c.larghezza;
        EXPECT_EQ(campo, daUtf8(c.campo)) << caso;
        EXPECT_EQ(valore, campo) << caso;
        EXPECT_EQ(larghezza, c.larghezzaDopo) << caso;
        EXPECT_EQ(virgola, c.virgola) << caso;
        EXPECT_EQ(resto, daUtf8(c.resto)) << caso;
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << caso;
    }
}

TEST(Formatta_Campo, FieldsSideBySideKeepTheirPositions) {
    struct Campo {
        const char* tipo;
        const char* valore;
        qint16 larghezza;
    };
    // The widths add up to 62 columns. A field one character short or long would shift those after
    // it.
    const Campo record[] = {{"AN", "Rossi Mario srl", 10},
                            {"PI", "0123", 11},
                            {"DT", "1/2/2024", 8},
                            {"VP", "-1234,567", 12},
                            {"NU", "42", 5},
                            {"CB", "1", 1},
                            {"N3", "2,5", 9},
                            {"NF", "", 6}};
    ScriptedDialoghi dialoghi;
    QString riga;
    for (const Campo& c : record) {
        QString valore = daUtf8(c.valore);
        qint16 larghezza = c.larghezza;
        qint16 virgola = 0;
        QString resto;
        riga += Formatta_Campo(valore, daUtf8(c.tipo), larghezza, virgola, resto,
                               QStringLiteral("Prova"), 1, dialoghi);
    }
    // The literals join into one string with no separator, one per field in the order of the
    // table.
    EXPECT_EQ(riga, QStringLiteral("ROSSI MARI"
                                   "01230000000"
                                   "01022024"
                                   "0000-1234,56"
                                   "00042"
                                   "1"
                                   "    2,500"
                                   "000000"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A value that can't be converted still yields a field of the right width: zeros for NU, blanks
// for DT and DN, 16 columns when the width is 0. A negative width gives an empty field.
TEST(Formatta_Campo, FailureIsReportedAndTheFieldKeepsItsWidth) {
    const struct {
        const char* tipo;
        const char* valore;
        qint16 larghezza;
        const char* campo;
        // The value as the message shows it: upper-cased, and for NU with its first point turned
        // into a comma, so "1.234,5" is reported as "1,234,5".
        const char* mostrato;
        const char* errore;
    } casi[] = {
        {"NU", "abc", 6, "000000", "ABC", "13 - Tipo non corrispondente"},
        {"NU", "1.234,5", 0, "0000000000000000", "1,234,5", "13 - Tipo non corrispondente"},
        {"DT", "31/02/2024", 8, "        ", "31/02/2024", "13 - Tipo non corrispondente"},
        {"DN", "ieri", 0, "                ", "IERI", "13 - Tipo non corrispondente"},
        {"AN", "abc", -1, "", "ABC", "5 - Chiamata di routine o argomento non validi"},
    };
    for (const auto& c : casi) {
        ScriptedDialoghi dialoghi;
        QString valore = daUtf8(c.valore);
        qint16 larghezza = c.larghezza;
        qint16 virgola = kNonToccata;
        QString resto;
        const QString campo = Formatta_Campo(valore, daUtf8(c.tipo), larghezza, virgola, resto,
                                             QStringLiteral("ExpSykot"), 7, dialoghi);
        EXPECT_EQ(campo, daUtf8(c.campo)) << c.tipo << " " << c.valore;
        EXPECT_EQ(valore, campo);
        // ASSERT and not EXPECT, because the lines below index the first message.
        ASSERT_EQ(dialoghi.voci().size(), 1) << c.tipo << " " << c.valore;
        EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        // The function name and field number given by the caller reappear in the text, and the
        // line break is a line feed followed by a carriage return.
        EXPECT_EQ(dialoghi.voci()[0].testo,
                  daUtf8("Si è verificato un errore nella Sub Formatta_Campo per la funzione "
                         "<ExpSykot> sul campo <7>, valore <") +
                      daUtf8(c.mostrato) + QStringLiteral(">\n\r") + daUtf8(c.errore));
    }
}
