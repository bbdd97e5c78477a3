/*
 * Writes workbooks and opens them again to check their cells and, where cells cannot tell, the XML
 * of their parts. Rows are added to a CartellaLavoro one at a time and the file appears only with
 * salva; testoInCartellaLavoro does the same from a text file in Windows-1252. Both report trouble
 * through an optional error, so a false result means success in these tests.
 */
#include "platform/CartellaLavoro.h"
#include "platform/Cp1252.h"
#include "support/CelleCartella.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Cells of column A by row number.
QMap<int, QString> colonnaA(const QString& file) {
    // The anchors keep out other columns, AA1 included. Rows are keyed as numbers because as text
    // A10 would sort before A2.
    static const QRegularExpression colonna(QStringLiteral("^A(\\d+)$"));
    QMap<int, QString> celle;
    const QMap<QString, QString> tutte = celleCartella(file);
    for (auto it = tutte.cbegin(); it != tutte.cend(); ++it)
        if (const auto r = colonna.match(it.key()); r.hasMatch())
            celle[r.captured(1).toInt()] = it.value();
    return celle;
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not the
// test that called it. The file is closed on return, so its content is on disk before the
// conversion reads it.
void scriviTesto(const QString& file, const QByteArray& contenuto) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

} // namespace

TEST(CartellaLavoro, EveryLineIsATextCellOfColumnA) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("registro.xlsx");
    // Texts a spreadsheet could take for formulas or numbers, along with leading blanks and
    // characters that XML must escape: each has to come back unchanged.
    const QStringList righe = {
        "REGISTRO DI CANTINA     Pag. 1", "=SUM(A1:A3)", "+39 0471", "-12,50", "@riferimento",
        "  Vino rosso  <DOC> & \"IGT\""};
    CartellaLavoro lavoro(file);
    for (const QString& riga : righe)
        ASSERT_FALSE(lavoro.aggiungiRiga(riga));
    ASSERT_FALSE(lavoro.salva());

    const QMap<int, QString> celle = colonnaA(file);
    ASSERT_EQ(celle.size(), righe.size());
    for (int i = 0; i < righe.size(); ++i)
        EXPECT_EQ(celle.value(i + 1), righe[i]) << i;
    // A formula would be stored in an <f> element; its absence shows that =SUM(A1:A3) was kept as
    // text.
    const QString foglio = parteCartellaLavoro(file, "xl/worksheets/sheet1.xml");
    EXPECT_FALSE(foglio.contains("<f>"));
    // The sheet is named after the file, without folder or extension.
    EXPECT_TRUE(parteCartellaLavoro(file, "xl/workbook.xml").contains("name=\"registro\""));
}

TEST(CartellaLavoro, UnsavedWorkbookLeavesNoFile) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("non_salvata.xlsx");
    {
        // The inner block destroys the workbook before the check, so the destructor is covered
        // too.
        CartellaLavoro lavoro(file);
        ASSERT_FALSE(lavoro.aggiungiRiga("riga"));
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST(CartellaLavoro, TextFileBecomesOneRowALineWithEmptyLinesKept) {
    QTemporaryDir cartella;
    const QString testo = cartella.filePath("stampa.txt");
    const QString file = cartella.filePath("stampa.xlsx");
    scriviTesto(testo, Cp1252::encode(QStringLiteral("Prezzo 10 €\r\n\r\nQualità è\r\n")));
    ASSERT_FALSE(testoInCartellaLavoro(testo, file));
    const QMap<int, QString> celle = colonnaA(file);
    // Three lines give two cells: the empty second line has no cell but still takes up its row, so
    // the third line is in A3.
    ASSERT_EQ(celle.size(), 2);
    EXPECT_EQ(celle.value(1), QStringLiteral("Prezzo 10 €"));
    EXPECT_EQ(celle.value(3), QStringLiteral("Qualità è"));
}

TEST(CartellaLavoro, LongLineIsCutToTheCellLimit) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("lunga.xlsx");
    CartellaLavoro lavoro(file);
    // Ten characters over the limit are no error; the row is accepted and its end is dropped.
    ASSERT_FALSE(lavoro.aggiungiRiga(QString(CartellaLavoro::kMaxCaratteriCella + 10, u'x')));
    ASSERT_FALSE(lavoro.salva());
    EXPECT_EQ(colonnaA(file).value(1).size(), CartellaLavoro::kMaxCaratteriCella);
}

TEST(CartellaLavoro, TabsSplitALineIntoCellsAsATextImportDoes) {
    QTemporaryDir cartella;
    const QString testo = cartella.filePath("listino.txt");
    const QString file = cartella.filePath("listino.xlsx");
    // An empty field writes no cell but keeps its column: in the third line the two tabs put =12
    // in C3, and the tab at the end adds nothing. The last line starts with a tab, so its text is
    // in B4.
    scriviTesto(testo, Cp1252::encode(QStringLiteral("Codice\tDescrizione\tPrezzo\r\n"
                                                     "BAR01\tBarbera d'Asti\t7,50\r\n"
                                                     "NEB02\t\t=12\t\r\n"
                                                     "\tsolo seconda\r\n")));
    ASSERT_FALSE(testoInCartellaLavoro(testo, file));
    const QMap<QString, QString> attese = {
        {"A1", "Codice"},         {"B1", "Descrizione"}, {"C1", "Prezzo"}, {"A2", "BAR01"},
        {"B2", "Barbera d'Asti"}, {"C2", "7,50"},        {"A3", "NEB02"},  {"C3", "=12"},
        {"B4", "solo seconda"}};
    EXPECT_EQ(celleCartella(file), attese);
    EXPECT_FALSE(parteCartellaLavoro(file, "xl/worksheets/sheet1.xml").contains("<f>"));
}

TEST(CartellaLavoro, FailuresAreReported) {
    QTemporaryDir cartella;
    // Both files are missing here; the error must carry the path of the text to be read, not that
    // of the workbook.
    const auto mancaTesto =
        testoInCartellaLavoro(cartella.filePath("manca.txt"), cartella.filePath("x.xlsx"));
    ASSERT_TRUE(mancaTesto);
    EXPECT_EQ(mancaTesto->tipo, ErroreFile::Tipo::NonTrovato);
    EXPECT_EQ(mancaTesto->percorso, cartella.filePath("manca.txt"));
    // A missing folder does not show while rows are added: only salva reports it.
    CartellaLavoro lavoro(cartella.filePath("manca/x.xlsx"));
    ASSERT_FALSE(lavoro.aggiungiRiga("riga"));
    const auto errore = lavoro.salva();
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->tipo, ErroreFile::Tipo::PercorsoMancante);
    EXPECT_FALSE(errore->descrizione.isEmpty());
    EXPECT_FALSE(QFile::exists(cartella.filePath("manca/x.xlsx")));
}

// Each column as wide as its longest cell, a character more, and the printed sheet one page
// wide: a description is not cut to the default width, nor the last columns left off the page.
TEST(CartellaLavoro, ColumnsTakeTheWidthOfTheirLongestCellAndPrintOnePageWide) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("articoli.xlsx");
    CartellaLavoro lavoro(file);
    // The two tabs in a row leave the third column empty, so no width is expected for it below.
    ASSERT_FALSE(lavoro.aggiungiRiga("Codice\tDescrizione\t\tPrezzo"));
    ASSERT_FALSE(lavoro.aggiungiRiga("VRB075\tNebbiolo d'Alba DOC 0,75 l bottiglia\t\t9,50"));
    ASSERT_FALSE(lavoro.aggiungiRiga(QString(300, u'x')));
    ASSERT_FALSE(lavoro.salva());

    const QString foglio = parteCartellaLavoro(file, "xl/worksheets/sheet1.xml");
    static const QRegularExpression colonna(
        QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\""));
    QMap<int, double> larghezze;
    for (auto m = colonna.globalMatch(foglio); m.hasNext();) {
        const auto c = m.next();
        // Each element must describe a single column, or the map, keyed by the first one, would
        // miss the others.
        ASSERT_EQ(c.captured(1), c.captured(2)) << foglio.toStdString();
        larghezze[c.captured(1).toInt()] = c.captured(3).toDouble();
    }
    // The sheet's width of n characters is n and the cell's padding, less than a character.
    const QMap<int, int> caratteri = {{1, 255}, {2, 37}, {4, 7}};
    // The description has 36 characters, hence 37, and Prezzo has 6, hence 7. The row of 300
    // characters stops at 255, the widest column Excel allows. The keys are compared first because
    // operator[] would silently add a width of 0 for a missing column.
    ASSERT_EQ(larghezze.keys(), caratteri.keys()) << foglio.toStdString();
    for (auto it = caratteri.cbegin(); it != caratteri.cend(); ++it) {
        EXPECT_GE(larghezze[it.key()], it.value()) << it.key();
        EXPECT_LT(larghezze[it.key()], it.value() + 1) << it.key();
    }
    EXPECT_TRUE(foglio.contains("<pageSetUpPr fitToPage=\"1\"/>")) << foglio.toStdString();
    // A height of 0 leaves the number of pages downwards free, so a long list is not shrunk onto
    // one page.
    EXPECT_TRUE(foglio.contains("fitToHeight=\"0\"")) << foglio.toStdString();
}
