/*
 * Exercises the reading side of the DDT return import with no database: bytes are split into
 * lines, a header record turns into a fixed-width list line, that line is read back into DDT and
 * order, and row records are grouped into rows with their lots. The records come from the builders
 * testata and riga, which fix the column positions. No state passes from one test to the next.
 */
#include "RecordRitornoDiProva.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"

#include <gtest/gtest.h>

namespace {

using RecordRitornoDiProva::riga;
using RecordRitornoDiProva::testata;

TEST(FileRitornoDdt, EveryLineEndEndsALineAndTheCodePageIsWindows1252) {
    // CR LF counts as a single line end, and the last line needs none. Byte 0x80 is the euro sign
    // in Windows-1252 but a control character in Latin-1, so it tells the two code pages apart.
    const QByteArray contenuto("uno\r\ndue\rtre\nquattro \x80");
    EXPECT_EQ(righeFileRitorno(contenuto),
              (QStringList{"uno", "due", "tre", QStringLiteral("quattro €")}));
    // An empty line in the middle keeps its place, while the line end that closes the text adds no
    // further entry.
    EXPECT_EQ(righeFileRitorno("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(righeFileRitorno("").isEmpty());
}

TEST(FileRitornoDdt, HeaderRecordsBecomeListLines) {
    struct Caso {
        QString record;
        QString atteso;
    };
    // The customer is padded with zeros or cut to its last six characters (ABCDEFGH gives CDEFGH);
    // number and order keep their first 7 characters, the name its first 14.
    const QList<Caso> casi{
        {testata("1234", "0001234", "20110315", "1234/B", "20110310", "ALFA SPA"),
         "|001234|0001234|15/03/2011|1234/B |10/03/2011|ALFA SPA      |"},
        {testata("ABCDEFGH", "123456789", "20110315", "12345678", "20110310", "NOME PIU LUNGO DI"),
         "|CDEFGH|1234567|15/03/2011|1234567|10/03/2011|NOME PIU LUNGO|"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Prepara_Riga(c.record), c.atteso);
    const QString vuota = Prepara_Riga(QString());
    // Seven bars plus columns of 6, 7, 10, 7, 10 and 14 characters make 61, even from an empty
    // record.
    EXPECT_EQ(vuota.size(), 61);
    EXPECT_TRUE(vuota.startsWith("|000000|"));
}

TEST(FileRitornoDdt, TheListLineGivesBackTheDdtAndTheOrder) {
    const QString linea =
        Prepara_Riga(testata("1234", "0001234", "20110315", "1234/B", "20110310", "ALFA SPA"));
    const DdtDellaLista ddt = leggiRigaDdt(linea);
    EXPECT_EQ(ddt.numero, "1234");
    EXPECT_EQ(ddt.data, "15/03/2011");
    EXPECT_EQ(ddt.ordine, "1234/B");
    EXPECT_EQ(ddt.dataOrdine, "10/03/2011");
    // The key is the number padded to ten characters plus the date, the same text that riga puts
    // at positions 16-33 of a row record.
    EXPECT_EQ(chiaveDdt(ddt.numero, "20110315"), "1234      20110315");
    EXPECT_FALSE(rigaDdtGiaElaborata(linea));
    // Same width as an ordinary list line: 59 asterisks between two bars.
    EXPECT_EQ(rigaDdtElaborata(), "|" + QString(59, u'*') + "|");
    EXPECT_TRUE(rigaDdtGiaElaborata(rigaDdtElaborata()));

    // Only the digits the DDT number begins with count.
    struct Caso {
        QString numero;
        QString letto;
    };
    // "9e99999" would overflow if read as a number with an exponent; here reading stops at the
    // letter and gives 9.
    const QList<Caso> casi{{"0001234", "1234"}, {"12A45", "12"}, {"9e99999", "9"},
                           {"0000000", "0"},    {"ABC", "0"},    {" 0012", "12"}};
    for (const Caso& c : casi)
        EXPECT_EQ(
            leggiRigaDdt(Prepara_Riga(testata("1", c.numero, "20110315", "1", "20110310", "X")))
                .numero,
            c.letto)
            << c.numero.toStdString();
}

TEST(FileRitornoDdt, TheOrderColumnSplitsIntoNumberAndSeries) {
    struct Caso {
        QString colonna;
        qint64 numero;
        QString serie;
    };
    // The slash is optional, and 40000 shows that the number may exceed 16 bits.
    const QList<Caso> casi{
        {"1234/B", 1234, "B"}, {"1234B", 1234, "B"}, {"1234", 1234, ""},
        {"1234/", 1234, ""},   {"40000", 40000, ""}, {"", 0, ""},
    };
    for (const Caso& c : casi) {
        const OrdineDelDdt o = divideOrdine(c.colonna);
        EXPECT_EQ(o.numero, c.numero) << c.colonna.toStdString();
        EXPECT_EQ(o.serie, c.serie) << c.colonna.toStdString();
    }
}

TEST(FileRitornoDdt, QuantitiesReadAsTheReturnedFilesWriteThem) {
    struct Caso {
        QString campo;
        double valore;
    };
    // Blanks are dropped even between digits, so "1 2.5" is 12.5; reading stops at the first other
    // character.
    const QList<Caso> casi{{"000000010.50", 10.5},
                           {"  4         ", 4},
                           {"1 2.5", 12.5},
                           {"7kg", 7},
                           {"", 0},
                           {"abc", 0}};
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(quantitaRitorno(c.campo), c.valore) << c.campo.toStdString();
    // The text form has no zero before the point and no exponent, however large or small the
    // value.
    EXPECT_EQ(testoQuantitaRitorno(0.5), ".5");
    EXPECT_EQ(testoQuantitaRitorno(14.5), "14.5");
    EXPECT_EQ(testoQuantitaRitorno(-0.25), "-.25");
    EXPECT_EQ(testoQuantitaRitorno(16), "16");
    EXPECT_EQ(testoQuantitaRitorno(1e20), "100000000000000000000");
    EXPECT_EQ(testoQuantitaRitorno(0.00001), ".00001");
}

TEST(FileRitornoDdt, RowsOfOneDdtAreGroupedByRowWithTheirLots) {
    const QString chiave = chiaveDdt("1234", "20110315");
    // "002" and "2  " are the same row 2: its article stays that of the first record, and its
    // quantity is 10.5 + 4 = 14.5. Rows keep the order in which they first appear.
    const QStringList file{
        riga("1234", "20110315", "002", "ART2", "L1", "10.5"),
        riga("999", "20110315", "002", "ALTRO", "", "1"),
        riga("1234", "20110315", "  1", "ART1", "", "3"),
        riga("1234", "20110315", "2  ", "DIVERSO", "L2", "4"),
    };
    const QList<RigaDdtCaricata> righe = Carica_Righe_DDT(file, chiave);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe.at(0).articolo(), "ART2");
    EXPECT_DOUBLE_EQ(righe.at(0).quantita(), 14.5);
    ASSERT_EQ(righe.at(0).lotti().size(), 2);
    EXPECT_EQ(righe.at(0).lotti().at(1).codice, "L2");
    EXPECT_EQ(righe.at(1).articolo(), "ART1");

    // Both row number and article must match, and a row already marked usata no longer answers.
    EXPECT_EQ(Cerca_Riga_Imp_Su_Txt(righe, 2, "ART2"), 0);
    EXPECT_FALSE(Cerca_Riga_Imp_Su_Txt(righe, 2, "DIVERSO").has_value());
    EXPECT_FALSE(Cerca_Riga_Imp_Su_Txt(righe, 1, QString()).has_value());
    QList<RigaDdtCaricata> usate = righe;
    usate[0].usata = true;
    EXPECT_FALSE(Cerca_Riga_Imp_Su_Txt(usate, 2, "ART2").has_value());
}

TEST(FileRitornoDdt, ADdtOfManyRowsLoadsThemAll) {
    QStringList file;
    for (int n = 1; n <= 120; ++n)
        file.append(riga("5", "20260110", QString::number(n), "A" + QString::number(n), "", "1"));
    const auto righe = Carica_Righe_DDT(file, chiaveDdt("5", "20260110"));
    ASSERT_EQ(righe.size(), 120);
    EXPECT_EQ(righe.last().articolo(), "A120");
}

TEST(FileRitornoDdt, AShortRowRecordNeverAnswers) {
    // Cut at 300 characters the record still has its key, article and quantity; it loads as a row,
    // but the lookup passes it over.
    const QString corta = riga("1", "20260110", "1", "ART", "", "1").left(300);
    const auto righe = Carica_Righe_DDT({corta}, chiaveDdt("1", "20260110"));
    ASSERT_EQ(righe.size(), 1);
    EXPECT_FALSE(Cerca_Riga_Imp_Su_Txt(righe, 1, "ART").has_value());
}

TEST(FileRitornoDdt, TheRowFileIsNamedAfterTheHeaderFile) {
    EXPECT_EQ(nomeFileRighe("TESTATE_0315.TXT", "TESTATE_", "RIGHE_"), "RIGHE_0315.TXT");
}

} // namespace
