/*
 * Checks the printout of the MIPAAF code tables on three outputs: a text file, a printer and the
 * on-screen viewer. The fixture starts from an emptied XX_TAB_MIPAAF and from print settings whose
 * dialogs, printer and viewer are recorded instead of shown. A print test usually fills the table,
 * calls esegui and reads back the lines from the output it chose. The answer to the file dialog
 * has to be set before esegui runs. The layout of a line, 115 characters wide, is also tested by
 * itself without the fixture.
 */
#include "core/DispositivoVideo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TabelleMipaaf.h"
#include "support/AmbienteTools.h"
#include "support/DesktopRegistrato.h"
#include "wine/master/StampaTabelleMipaaf.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Seventy spaces bring the description column to 81 characters (11 + 70), so the title is as wide
// as a data row: 1 + 10 + 1 + 81 + 1 + 14 + 1 + 5 + 1 = 115.
const QString kTitoliTabelleMipaaf = QStringLiteral("|Codice    |Descrizione") + QString(70, u' ') +
                                     QStringLiteral("|Cod.MIPAAF    |Segno|");

class StampaTabelleMipaafTest : public testing::Test {
protected:
    AmbienteTools a;
    ContestoSuite suite{a.azienda, a.dialoghi};
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    // Built from the dialogs, the desktop and a path in the temporary folder, so it must stay
    // declared after them: members are constructed in order of declaration and destroyed in
    // reverse.
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Not owned: stato holds the printer, and this pointer is used to read back what was printed.
    // It is valid as long as stato keeps that printer.
    StampanteRegistrata* stampante = nullptr;
    QStringList video;

    void SetUp() override {
        Crea_Tabelle_Vino(suite);
        a.esegui("DELETE FROM XX_TAB_MIPAAF");
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        registrata->impostaPagina(8.27, 12);
        // The address has to be taken before the move, which leaves registrata empty.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        // Takes the place of the viewer: it notes the file name, which the viewer test then opens
        // with LettoreVideo.
        stato.mostraVideo = [this](const QString& file) {
            video << file;
        };
        // Points the path for temporary files at the test folder, which QTemporaryDir deletes
        // together with the fixture.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.parametri.Righe_Verticale = 66;
        stato.parametri.Righe_Pagina = 66;
        stato.parametri.Margine_Superiore = 3;
        stato.parametri.Margine_Inferiore = 3;
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");
    }

    void codice(const QString& tab, const QString& cod, const QString& des,
                const QString& des2 = {}, const QString& segno = {}) {
        // A failed ASSERT returns from this helper, not from the calling test, and it needs a
        // function that returns void.
        ASSERT_TRUE(Scrive_su_XX_TAB_MIPAAF(suite.azienda, 0, tab, cod, des, des2, segno).ok());
    }

    // Selects table 001 and leaves the range bounds at their defaults. The table text and the date
    // come back in the heading, which the printer test compares word for word.
    OpzioniStampaMipaaf opzioni(qint16 dispositivo) {
        OpzioniStampaMipaaf o;
        o.codTab = "001";
        o.testoTabella = "001 Codici Operazione";
        o.dataStampa = "01/02/2026";
        o.dispositivo = dispositivo;
        return o;
    }

    QStringList file(const OpzioniStampaMipaaf& o) {
        const QString nome = cartella.filePath(QStringLiteral("mipaaf.txt"));
        // A test may call this several times with the same name; removing the old file keeps a run
        // that writes nothing from passing on earlier output.
        QFile::remove(nome);
        a.dialoghi.scegliFile(nome);
        EXPECT_EQ(StampaTabelleMipaaf(stato).esegui(suite, o),
                  StampaTabelleMipaaf::Esito::Eseguita);
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // When the last line ends in CR LF, split leaves an empty final element that is not a
        // printed line.
        if (!righe.isEmpty() && righe.last().isEmpty())
            righe.removeLast();
        return righe;
    }

    void molte(int quante) {
        a.esegui("BEGIN");
        // Codes are padded to four digits (7 becomes C0007), so text order equals number order and
        // row n can be expected at a known place. The single transaction spares a commit for each
        // row.
        for (int i = 1; i <= quante; ++i)
            a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES ('001', ?, ?)",
                     {QStringLiteral("C%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("Riga")});
        a.esegui("COMMIT");
    }
};

TEST(RigaTabellaMipaaf, ColumnsCutAndPadded) {
    const QString lunga = QString(81, u'a') + QStringLiteral("TAGLIATO");
    const QString riga = rigaTabellaMipaaf("IMBO", lunga, QString(80, u'1'), "+-", u'|');
    // The separators stand at 0, 11, 93, 108 and 114. The 89-character description is cut after
    // 81, which drops TAGLIATO, and the 80-character mask is cut after 14.
    ASSERT_EQ(riga.size(), 115);
    EXPECT_EQ(riga.left(12), "|IMBO      |");
    EXPECT_EQ(riga.mid(12, 81), QString(81, u'a'));
    EXPECT_EQ(riga.mid(93, 16), "|" + QString(14, u'1') + "|");
    EXPECT_EQ(riga.right(7), "|+-   |");
    // Empty values keep their column widths, and the separator passed in also opens and closes the
    // line.
    EXPECT_EQ(rigaTabellaMipaaf("", "", "", "", u';'),
              ";" + QString(10, u' ') + ";" + QString(81, u' ') + ";" + QString(14, u' ') + ";" +
                  QString(5, u' ') + ";");
}

TEST_F(StampaTabelleMipaafTest, TextFileTitlesThenRowsInCodeOrderWithTheCodesAfterZ) {
    const QString maschera =
        QStringLiteral("00101000000000000000010000000001") + QString(8, u'0') + QString(40, u'0');
    codice("001", "ZZZZ", "Ultima");
    codice("001", "IMBO", "Imbottigliamento", maschera, "+-");
    codice("001", "YYYY", "Penultima");
    codice("001", "AUCO", "Autoconsumo", QString(80, u'0'), "-");
    codice("002", "05", "Altra tabella");
    // The rows went in unsorted, with one of table 002 among them; the file must hold the title
    // and the four rows of 001, sorted by code.
    const QStringList righe = file(opzioni(Dispositivo::File));
    ASSERT_EQ(righe.size(), 5);
    EXPECT_EQ(righe[0], kTitoliTabelleMipaaf);
    EXPECT_TRUE(righe[1].startsWith("|AUCO      |Autoconsumo"));
    EXPECT_EQ(righe[2], rigaTabellaMipaaf("IMBO", "Imbottigliamento", maschera, "+-", u'|'));
    // Only the first 14 of the 80 mask characters are printed, so the ones at 22 and 32 do not
    // show.
    EXPECT_EQ(righe[2].mid(94, 14), "00101000000000");
    EXPECT_EQ(righe[2].right(7), "|+-   |");
    EXPECT_TRUE(righe[3].startsWith("|YYYY"));
    EXPECT_TRUE(righe[4].startsWith("|ZZZZ"));
    for (const QString& r : righe)
        EXPECT_EQ(r.size(), 115);
}

TEST_F(StampaTabelleMipaafTest, CodeRangeIsInclusiveAndBlankBoundsAreOpen) {
    for (const char* c : {"AUCO", "CASD", "CERT", "IMBO"})
        codice("001", c, "x");
    const struct {
        const char* da;
        const char* a;
        QStringList codici;
    } casi[] = {
        {"CASD", "CERT", {"CASD", "CERT"}},
        {"", "CASD", {"AUCO", "CASD"}},
        {"CERT", "", {"CERT", "IMBO"}},
        {"D", "H", {}},
    };
    // The range D to H falls between CERT and IMBO: file() still expects a completed run and an
    // existing file, but no code may be in it.
    for (const auto& caso : casi) {
        OpzioniStampaMipaaf o = opzioni(Dispositivo::File);
        o.daCodice = caso.da;
        o.aCodice = caso.a;
        QStringList stampati;
        // mid(1) skips the title line; in a row the code takes characters 1 to 10, after the
        // opening separator.
        for (const QString& r : file(o).mid(1))
            stampati << r.mid(1, 10).trimmed();
        EXPECT_EQ(stampati, caso.codici) << caso.da << "-" << caso.a;
    }
}

TEST_F(StampaTabelleMipaafTest, PrinterPagesOfFiftyRowsNumberedInTheHeading) {
    // 551 rows make eleven full pages of 50 and a twelfth with a single row.
    molte(551);
    ASSERT_EQ(StampaTabelleMipaaf(stato).esegui(suite, opzioni(Dispositivo::Stampa)),
              StampaTabelleMipaaf::Esito::Eseguita);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 12);
    QStringList prima;
    for (const auto& r : pagine[0])
        prima << r.testo;
    // Top margin, seven heading lines, 50 rows, the empty line before the page break.
    ASSERT_EQ(prima.size(), 3 + 7 + 50 + 1);
    // Indexes 0 to 2 are the margin and 3 to 9 the heading, so row n of page 1 stands at index 9 +
    // n: C0001 at 10, C0050 at 59.
    EXPECT_EQ(prima[3], QString(115, u'='));
    EXPECT_EQ(prima[4], "=== " + QString(93, u' ') + "Foglio n. 0001 ===");
    EXPECT_EQ(prima[6], "Brogliaccio Tabella 001 Codici Operazione al 01/02/2026");
    EXPECT_EQ(prima[8], kTitoliTabelleMipaaf);
    EXPECT_EQ(prima[7], prima[9]);
    EXPECT_TRUE(prima[10].startsWith("|C0001"));
    EXPECT_TRUE(prima[59].startsWith("|C0050"));
    EXPECT_TRUE(prima[60].trimmed().isEmpty());
    EXPECT_TRUE(pagine[1][3 + 7].testo.startsWith("|C0051"));
    const auto& ultima = pagine[11];
    EXPECT_EQ(ultima[4].testo, "=== " + QString(93, u' ') + "Foglio n. 0012 ===");
    // The last page ends on its row, without the empty line that closes page 1.
    EXPECT_TRUE(ultima.last().testo.startsWith("|C0551"));
    EXPECT_EQ(stampante->documentiConclusi(), 1);
}

TEST_F(StampaTabelleMipaafTest, ViewerRepeatsTheHeadingWithoutPageBreaks) {
    molte(51);
    ASSERT_EQ(StampaTabelleMipaaf(stato).esegui(suite, opzioni(Dispositivo::Video)),
              StampaTabelleMipaaf::Esito::Eseguita);
    ASSERT_EQ(video.size(), 1);
    LettoreVideo lettore(video[0]);
    ASSERT_TRUE(lettore.apri());
    QStringList righe;
    for (qint64 p = 1; p <= lettore.pagine(); ++p)
        for (const QString& r : lettore.pagina(p))
            if (!r.trimmed().isEmpty())
                righe << r.trimmed();
    QList<int> intestazioni;
    // The space after === picks the line with the sheet number and leaves out the rules made
    // entirely of = signs.
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].startsWith("=== "))
            intestazioni << i;
    ASSERT_EQ(intestazioni.size(), 2);
    EXPECT_TRUE(righe[intestazioni[1]].endsWith("Foglio n. 0002 ==="));
    // Page 2 follows the 50th row at once (blank margin lines left out here).
    EXPECT_TRUE(righe[intestazioni[1] - 2].startsWith("|C0050"));
    EXPECT_TRUE(righe.last().startsWith("|C0051"));
    // Nothing may reach the printer when the viewer is the output.
    EXPECT_EQ(stampante->righe().size(), 0);
}

TEST_F(StampaTabelleMipaafTest, NoRowNothingPrintedAndACancelledFileWritesNothing) {
    ASSERT_EQ(StampaTabelleMipaaf(stato).esegui(suite, opzioni(Dispositivo::Stampa)),
              StampaTabelleMipaaf::Esito::Eseguita);
    EXPECT_TRUE(stampante->righe().isEmpty());
    // An empty table still ends as Eseguita, so a row is added first: NonAperta then comes from
    // the cancelled dialog and not from a lack of rows.
    codice("001", "IMBO", "x");
    a.dialoghi.annullaFile();
    EXPECT_EQ(StampaTabelleMipaaf(stato).esegui(suite, opzioni(Dispositivo::File)),
              StampaTabelleMipaaf::Esito::NonAperta);
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Tabelle_Mipaaf.txt");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
