/*
 * Checks how a line of the web program's text file is cut into fields and judged before anything
 * reaches a database. A line is split into its date, number and VAT number plus a rest, the rest
 * into the fields of the row, and both parts go to the check that names the first unusable field.
 * The number and date helpers are tested by themselves.
 */
#include "exchange/web_ddt_import/FileDdtWeb.h"

#include <gtest/gtest.h>

using namespace FileDdtWeb;

namespace {

// Each call removes the field it returns, with its separator, from the string passed in, so the
// order of calls is the order of fields. Without a separator the result is empty and the string
// stays whole.
TEST(FileDdtWeb, EstraeCampoTakesTrimmedFieldsAndKeepsALineWithoutSeparator) {
    QString riga = " 15/01/2024 ; 12;IT01;";
    EXPECT_EQ(Estrae_Campo(riga), "15/01/2024");
    EXPECT_EQ(Estrae_Campo(riga), "12");
    EXPECT_EQ(Estrae_Campo(riga), "IT01");
    EXPECT_EQ(riga, "");
    QString senza = "coda";
    EXPECT_EQ(Estrae_Campo(senza), "");
    EXPECT_EQ(senza, "coda");
}

TEST(FileDdtWeb, LineSplitsIntoItsElevenFields) {
    // The two fields between price and rate are passed over, and what follows the rate's separator
    // is ignored.
    const Linea l = dividiLinea("15/01/2024;12;IT01;A1;Olio extra;L5;1,5;3,50;x;y;22,00;dopo");
    EXPECT_EQ(l.data, "15/01/2024");
    EXPECT_EQ(l.numero, "12");
    EXPECT_EQ(l.partitaIva, "IT01");
    const CampiRiga c = campiRiga(l.resto);
    EXPECT_EQ(c.articolo, "A1");
    EXPECT_EQ(c.descrizione, "Olio extra");
    EXPECT_EQ(c.lotto, "L5");
    EXPECT_EQ(c.quantita, "1.5");
    EXPECT_EQ(c.prezzo, "3.50");
    EXPECT_EQ(c.aliquota, "22.00");
}

// "1.234,5" becomes "1.234.5", which is no plain number, so an amount with a thousands point is
// refused later. The rate must be closed by its own separator to be read.
TEST(FileDdtWeb, OnlyTheFirstCommaBecomesAPointAndAnUnclosedRateIsEmpty) {
    const CampiRiga c = campiRiga("A1;D;;1.234,5;2,5,0;;;22");
    EXPECT_EQ(c.quantita, "1.234.5");
    EXPECT_EQ(c.prezzo, "2.5,0");
    EXPECT_EQ(c.aliquota, "");
}

TEST(FileDdtWeb, DescriptionKeepsItsFirstFiftyCharactersTrimmed) {
    // The cut comes before the trim: 48 letters and two blanks make the fifty, and the blanks then
    // go.
    const QString lunga = QString(48, u'x') + "  yyyy";
    EXPECT_EQ(campiRiga("A;" + lunga + ";").descrizione, QString(48, u'x'));
}

TEST(FileDdtWeb, NumbersAreFilledToSixDigitsAndComparedByTheirLeadingDigits) {
    EXPECT_EQ(seiCifre("12"), "000012");
    EXPECT_EQ(seiCifre(" 123 "), "000123");
    // The last six digits are kept, so numbers that differ only further left become equal.
    EXPECT_EQ(seiCifre("1234567"), "234567");
    EXPECT_EQ(valoreNumero("000012"), 12);
    EXPECT_EQ(valoreNumero("12"), 12);
    EXPECT_EQ(valoreNumero("000020/A"), 20);
    EXPECT_EQ(valoreNumero("A12"), 0);
    EXPECT_EQ(valoreNumero(""), 0);
}

TEST(FileDdtWeb, DatesMustBeCalendarDatesWrittenDayMonthYear) {
    EXPECT_EQ(dataCalendario("15/01/2024"), QDate(2024, 1, 15));
    EXPECT_EQ(dataCalendario("29/02/2024"), QDate(2024, 2, 29));
    for (const char* testo :
         {"31/02/2024", "15/01/24", "2024-01-15", "15-01-2024", "1a/01/2024", "", "15/13/2024"})
        EXPECT_FALSE(dataCalendario(testo)) << testo;
}

TEST(FileDdtWeb, PlainDecimalNumbers) {
    for (const char* testo : {"2", "3.5", "-1", "0.00", ".5"})
        EXPECT_TRUE(numeroSemplice(testo)) << testo;
    for (const char* testo : {"", "1.234.5", "1e3", "2,5", " 2", "abc", "-", "."})
        EXPECT_FALSE(numeroSemplice(testo)) << testo;
    // Well written but beyond a double: too large, or too small to be told from 0.
    EXPECT_FALSE(numeroSemplice(QStringLiteral("1") + QString(400, u'0')));
    EXPECT_FALSE(numeroSemplice(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")));
    // 1 followed by 300 zeros still fits a double, whose limit is about 1.8e308; with 400 zeros it
    // does not.
    EXPECT_TRUE(numeroSemplice(QStringLiteral("1") + QString(300, u'0')));
}

TEST(FileDdtWeb, TheFirstUnusableFieldOfALineIsNamed) {
    // The row number is used only for the text of the message; it does not select a line.
    const auto difetto = [](const QString& riga, int n) {
        const Linea l = dividiLinea(riga);
        return difettoRiga(l, campiRiga(l.resto), n);
    };
    EXPECT_EQ(difetto("15/01/2024;12;IT;A1;D;L;2;3.5;;;;", 1), "");
    EXPECT_EQ(difetto("15/01/2024;12;IT;;D;L;2;3.5;;;;", 2),
              "La riga <2> non ha il codice articolo.");
    EXPECT_EQ(difetto("15/01/2024;12;IT;A1;D;L;1.234,5;3.5;;;;", 1),
              "La riga <1> ha nel campo Quantità il valore <1.234.5> che non è valido.");
    EXPECT_EQ(difetto("15/01/2024;12;IT;A1;D;L;2;x;;;;", 3),
              "La riga <3> ha nel campo Prezzo il valore <x> che non è valido.");
    EXPECT_EQ(difetto("31/02/2024;12;IT;A1;D;L;2;1;;;;", 1),
              "La riga <1> ha nel campo Data il valore <31/02/2024> che non è valido.");
    EXPECT_EQ(difetto("15/01/2024;12;IT;A1;D;L;2;1;;;x;", 1),
              "La riga <1> ha nel campo Aliquota Iva il valore <x> che non è valido.");
}

} // namespace
