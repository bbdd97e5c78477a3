/*
 * Checks the wine category listing, first as a single formatted line and then as a full run to a
 * text file and to a recorded printer. The fixture creates the tables, prepares a temporary folder
 * and gives the print state a printer that keeps its pages in memory. Tests store categories, run
 * the listing and compare the lines by position. The two outputs differ: the file has column
 * titles without the page heading, while the printer adds headings, page numbers and page breaks.
 */
#include "core/DateVuote.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "support/DesktopRegistrato.h"
#include "wine/master/StampaCategorieVino.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// These titles must match the line width of 178: 1, then 15 + 1 for the code, 35 + 1 for the
// description, 19 columns of 4 + 1 and 5 columns of 5 + 1.
const QString kTitoliCategorieVino = QStringLiteral(
    "|Cod. Categoria |Descrizione della Categoria Vino   |Anna|Cate|P.En|ZoVi|Clas|Colo|MenT|"
    "Nome|Vari|Prov|TeZu|Vign|ObDe|Biol|Atto|Bacc|SZon|altr|Libe|  %  |Massa|Alcom|Alcom|Alcom|");
const QString kNota1 = QStringLiteral("**CAT.DOPPIA** stà ad indicare che la categoria precedente "
                                      "ha le stesse caratteristiche di quella in esame.");

// stato is built from a, desktop and cartella, so it has to be declared after them.
class StampaCategorieVinoTest : public testing::Test {
protected:
    AmbienteTools a;
    ContestoSuite suite{a.azienda, a.dialoghi};
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Does not own the printer: stato does, once SetUp has handed it over. Use it only while stato
    // keeps that printer.
    StampanteRegistrata* stampante = nullptr;

    void SetUp() override {
        Crea_Tabelle_Vino(suite);
        // Empties the table after its creation, so the listings hold the categories of the test
        // and no others.
        a.esegui("DELETE FROM XX_TAB_CATVINO");
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        registrata->impostaPagina(8.27, 30);
        // The pointer must be taken before the move, which leaves registrata empty.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        // Sends temporary files to the test's own folder, which is removed with the fixture.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.parametri.Righe_Verticale = 66;
        stato.parametri.Righe_Orizzontale = 48;
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");
    }

    // Two categories given the same third argument end up with identical attributes, since
    // position 23 is fixed. That is how a test obtains a repeated one.
    void categoria(const QString& codice, const QString& descrizione, const QString& categoria) {
        VettoreCategoria v;
        v[2] = categoria;
        v[23] = "12,50";
        ASSERT_TRUE(Scrive_su_XX_TAB_CATVINO(suite.azienda, 0, codice, descrizione,
                                             kMascheraDataVuota, "0", v)
                        .ok());
    }

    // Runs the listing to a file and returns its lines. The options are copied so that the device
    // can be forced to File whatever the caller passed.
    QStringList file(const OpzioniStampaCategorie& base) {
        const QString nome = cartella.filePath(QStringLiteral("cat.txt"));
        // A test may call this twice; removing the old file keeps the first listing from being
        // read as the second.
        QFile::remove(nome);
        // The answer to the file dialog has to be queued before the run that asks for it.
        a.dialoghi.scegliFile(nome);
        OpzioniStampaCategorie o = base;
        o.dispositivo = Dispositivo::File;
        EXPECT_EQ(StampaCategorieVino(stato).esegui(suite, o), kStampaEseguita);
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // A text ending in a line break leaves an empty piece after the split, which would count
        // as one line too many.
        if (!righe.isEmpty() && righe.last().isEmpty())
            righe.removeLast();
        return righe;
    }
};

TEST(RigaCategoria, ColumnsOfTheLine) {
    VettoreCategoria v;
    v[1] = "2020";
    v[2] = "05";
    v[12] = "VIGNA1";
    v[14] = "E";
    v[20] = "ITA";
    v[21] = "0,00";
    v[25] = "12,50";
    const QString riga = rigaCategoria("COD", "Descrizione", v, u'|');
    ASSERT_EQ(riga.size(), 178);
    EXPECT_EQ(riga.mid(1, 15), "COD            ");
    EXPECT_EQ(riga.mid(53, 4), "2020");
    EXPECT_EQ(riga.mid(58, 4), "05  ");
    EXPECT_EQ(riga.mid(53 + 5 * 11, 4), "VIGN"); // position 12
    // Positions 12 and 14 fill neighbouring columns, so position 13 has none. From here on the
    // column index is the position less 2: position 20 starts at 53 + 5 * 18 = 143.
    EXPECT_EQ(riga.mid(53 + 5 * 12, 4), "E   "); // position 14
    EXPECT_EQ(riga.mid(143, 4), "ITA ");         // position 20, characters 144-147
    EXPECT_EQ(riga.mid(148, 5), "0,00 ");        // 149-153
    EXPECT_EQ(riga.mid(172, 5), "12,50");        // 173-177
    EXPECT_EQ(riga[177], u'|');
}

TEST_F(StampaCategorieVinoTest, TextFileMarksTheRepeatedAttributes) {
    categoria("A1", "Prima", "05");
    categoria("A2", "Seconda", "05");
    const QStringList righe = file({});
    // Titles, two categories, the note on doubles and one closing line.
    ASSERT_EQ(righe.size(), 5);
    EXPECT_EQ(righe[0], kTitoliCategorieVino);
    EXPECT_EQ(righe[1].mid(38, 14), "              ");
    // The mark takes the last 14 characters of the description column, which ends at 51. The
    // second of the two lines gets it, not the first.
    EXPECT_EQ(righe[2].mid(38, 14), "**CAT.DOPPIA**");
    EXPECT_EQ(righe[3], kNota1);
    EXPECT_FALSE(righe.join("").contains("=="));
}

TEST_F(StampaCategorieVinoTest, BlankRangeBoxesSetNoBound) {
    categoria("ZIBIBBO", "Zibibbo", "05");
    categoria("AB001", "Uno", "06");
    categoria("AC999", "Due", "07");
    categoria("AD001", "Tre", "08");
    EXPECT_TRUE(file({}).join("\n").contains("|ZIBIBBO"));
    // The upper bound is compared as plain text, not as a prefix: AC999 sorts after AC and is left
    // out, while AB001 lies between AB and AC.
    OpzioniStampaCategorie o;
    o.daCodice = "AB";
    o.aCodice = "AC";
    const QString stampate = file(o).join("\n");
    EXPECT_TRUE(stampate.contains("|AB001"));
    EXPECT_FALSE(stampate.contains("|AC999"));
    EXPECT_FALSE(stampate.contains("|AD001"));
}

TEST_F(StampaCategorieVinoTest, PrinterPagesHoldThirtySevenLinesInLandscape) {
    // Different attributes keep the doubles mark out. The 36 categories and the first note make 37
    // lines, exactly one page, so the closing advice has to go to a second page.
    for (int i = 1; i <= 36; ++i)
        categoria(QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')), "Cat",
                  QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')));
    OpzioniStampaCategorie o;
    o.dispositivo = Dispositivo::Stampa;
    o.dataStampa = "01/02/2024";
    ASSERT_EQ(StampaCategorieVino(stato).esegui(suite, o), kStampaEseguita);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    QStringList prima;
    for (const auto& r : pagine[0])
        prima << r.testo;
    // 7 heading lines, the rule again, 37 lines, the empty line before the page break.
    ASSERT_EQ(prima.size(), 7 + 1 + 37 + 1);
    EXPECT_TRUE(prima[1].endsWith("Foglio n. 0001 ===")) << prima[1].toStdString();
    EXPECT_EQ(prima[3], "Brogliaccio Categorie Vino al 01/02/2024");
    // Index 44 is the last of the 37 lines: 8 lines come before them, the categories take 8 to 43
    // and the note follows.
    EXPECT_EQ(prima[44], kNota1);
    EXPECT_TRUE(prima[45].trimmed().isEmpty());
    EXPECT_TRUE(pagine[1][1].testo.endsWith("Foglio n. 0002 ==="));
    EXPECT_EQ(pagine[1].last().testo.trimmed(),
              "Si consiglia di unificare le categorie con le stesse caratteristiche.");
    EXPECT_EQ(pagine[0][0].orientamento, Stampante::kOrizzontale);
}

} // namespace
