/*
 * Checks how a list of codes is laid out in pages and sent to the viewer file, to a text file or
 * to a printer. The fixture gives `StampaCodici` a recording printer, scripted dialogs and a
 * temporary folder, and keeps the name of the viewer file so that `video()` can read it back. On
 * the paged outputs the rows per sheet are the page lines less the two margins and ten more, under
 * seven heading lines. The text file has no sheets, just one column heading and the lines. Margins
 * and separator have to be set before `esegui`.
 */
#include "core/DispositivoVideo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdocs/StampaCodici.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The left part of the ruled line, 82 characters. On a page 49 more and a closing separator
// follow, which makes 132, the width of the sheet line and of the rows of equal signs.
const QString kRegola = QStringLiteral(
    "|----------|----------|----------------------------------------------------------|");
const QString kColonne = QStringLiteral(
    "|Cod.su Q/ |Cod.su Prg|Descrizione del Record                                    |");

// A printer without paper, a temporary folder for the viewer and a page of 66 lines.
class StampaCodiciTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    // Built from `dialoghi`, `desktop` and `cartella`, and itself handed to `stampa`: members are
    // built in the order they are declared, so this order has to stay.
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Does not own the printer, which belongs to `stato` after SetUp; it serves to read back what
    // was printed.
    StampanteRegistrata* stampante = nullptr;
    QStringList videoMostrati;
    StampaCodici stampa{stato};

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // Taken before the move, since `registrata` is empty afterwards.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        // Stands in for opening the viewer: the file's name is noted and nothing is shown.
        stato.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        // The text file dialog is expected to propose this folder.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.parametri.Righe_Pagina = 66;
        stato.parametri.Righe_Verticale = 66;
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");
    }

    // Rows numbered from 1 with ten digits, so a row found on the wrong sheet is recognised:
    // `righe(1)` holds "|0000000001|          |Riga 1".
    static QStringList righe(int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("|%1|          |Riga %1").arg(i, 10, 10, QChar(u'0'));
        return l;
    }
    // The viewer file's records, blanks at the end removed.
    static QStringList video(const QString& file) {
        LettoreVideo lettore(file);
        EXPECT_TRUE(lettore.apri());
        QStringList l;
        // Viewer pages count from 1, and are joined here into one run of lines, so that a position
        // in the result is page lines times the sheets before it.
        for (qint64 p = 1; p <= lettore.pagine(); ++p)
            for (const QString& r : lettore.pagina(p))
                l << QString(r).remove(QRegularExpression(QStringLiteral(" +$")));
        return l;
    }
};

TEST_F(StampaCodiciTest, ViewerPagesHoldFiftySixRowsUnderTheirSheetNumber) {
    // With no margins a sheet takes 66 - 10 = 56 rows, so the 57th is the smallest list that needs
    // a second sheet.
    ASSERT_TRUE(stampa.esegui(Dispositivo::Video, u'I', righe(57)));
    ASSERT_EQ(videoMostrati.size(), 1);
    const QStringList l = video(videoMostrati[0]);
    const QString rigaFoglio = QStringLiteral("=== ") + QString(110, u' ') + "Foglio n. %1 ===";
    const QString uguali(132, u'=');
    const QStringList intestazione1{uguali,
                                    rigaFoglio.arg("0001"),
                                    uguali,
                                    "Brogliaccio Codici tabella Codici Iva",
                                    kRegola + QString(49, u'-') + u'|',
                                    kColonne + QString(49, u' ') + u'|',
                                    kRegola + QString(49, u'-') + u'|'};
    ASSERT_EQ(l.size(), 7 + 56 + 7 + 1);
    // `video()` has removed the blanks at the end of the lines, so the expected lines lose theirs
    // too.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(l[i], QString(intestazione1[i]).remove(QRegularExpression(" +$"))) << i;
    EXPECT_EQ(l.mid(7, 56), righe(56));
    // The second sheet starts at index 7 + 56 = 63 with its row of equal signs; the sheet line is
    // 64 and its first row 63 + 7 = 70.
    EXPECT_EQ(l[64], rigaFoglio.arg("0002"));
    EXPECT_EQ(l[70], righe(57).last());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(StampaCodiciTest, TextFileHoldsTheColumnHeadingThenTheLinesAsShown) {
    const QString file = cartella.filePath(QStringLiteral("scelto.txt"));
    // The answer has to be ready before `esegui`, which asks for the file while it runs.
    dialoghi.scegliFile(file);
    const QStringList linee = righe(3);
    ASSERT_TRUE(stampa.esegui(Dispositivo::File, u'C', linee));
    ASSERT_EQ(dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(dialoghi.richiesteFile()[0].nomeFile, "Lista_Codici.txt");
    EXPECT_EQ(dialoghi.richiesteFile()[0].cartella, cartella.path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The heading is the short one, without the 49 extra blanks of a page, and the last line also
    // ends with CR LF.
    EXPECT_EQ(QString::fromLatin1(f.readAll()), kColonne + "\r\n" + linee.join("\r\n") + "\r\n");
}

TEST_F(StampaCodiciTest, EmptyListPrintsNothing) {
    // An empty list counts as success: `esegui` gives true, but no viewer opens.
    ASSERT_TRUE(stampa.esegui(Dispositivo::Video, u'I', {}));
    EXPECT_TRUE(videoMostrati.isEmpty());
    const QString file = cartella.filePath(QStringLiteral("vuoto.txt"));
    dialoghi.scegliFile(file);
    ASSERT_TRUE(stampa.esegui(Dispositivo::File, u'I', {}));
    // Not even the column heading is written when there are no lines.
    EXPECT_EQ(QFile(file).size(), 0);
    ASSERT_TRUE(stampa.esegui(Dispositivo::Stampa, u'I', {}));
    EXPECT_TRUE(stampante->righe().isEmpty());
}

TEST_F(StampaCodiciTest, CancelledFileDialogPrintsNothing) {
    dialoghi.annullaFile();
    // Unlike an empty list, a cancelled dialog gives false, and it does so without a message.
    EXPECT_FALSE(stampa.esegui(Dispositivo::File, u'I', righe(2)));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(StampaCodiciTest, HeadingNamesTheTableOfTheKind) {
    struct Caso {
        QChar tipo;
        QString riga;
    };
    // M and Z leave the name empty after the fixed words, and the two blanks after "Pagamenti" are
    // part of the expected text.
    const Caso casi[] = {
        {u'M', "Brogliaccio Codici tabella "},
        {u'Z', "Brogliaccio Codici tabella "},
        {u'P', "Brogliaccio Codici tabella Pagamenti  "},
        {u'B', "Brogliaccio Codici tabella Conti Finanziari Azienda"},
        {u'O', "Brogliaccio Codici tabella Tipi Omaggio"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(stampa.esegui(Dispositivo::Stampa, c.tipo, righe(1)));
        // Heading lines count from 1: the fourth is the title, which the viewer test finds at
        // index 3.
        EXPECT_EQ(stampa.intestazione(4), c.riga);
    }
}

TEST_F(StampaCodiciTest, PrinterPagesEndWithAnEmptyLineAndASecondRunStartsANewDocument) {
    stato.parametri.Margine_Superiore = 2;
    stato.parametri.Margine_Inferiore = 1;
    // The tab replaces just the separator that closes the added 49 characters; the bars inside the
    // heading stay, as the expected lines below show.
    stampa.impostaSeparatore(QChar(9));
    ASSERT_TRUE(stampa.esegui(Dispositivo::Stampa, u'I', righe(54)));
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    // 66 - 2 - 1 - 10 = 53 rows a page, after the top margin and seven heading lines.
    ASSERT_EQ(pagine[0].size(), 2 + 7 + 53 + 1);
    EXPECT_EQ(pagine[0][0].testo, "");
    EXPECT_EQ(pagine[0][6].testo, kRegola + QString(49, u'-') + u'\t');
    EXPECT_EQ(pagine[0][7].testo, kColonne + QString(49, u' ') + u'\t');
    EXPECT_EQ(pagine[0][9].testo, righe(1)[0]);
    EXPECT_EQ(pagine[0].last().testo, "");
    // Two margin lines and the row of equal signs come before the sheet line, hence index 3.
    EXPECT_TRUE(pagine[1][3].testo.endsWith("Foglio n. 0002 ==="));
    // The last sheet stops at its last row, with no empty line after it.
    EXPECT_EQ(pagine[1].last().testo, righe(54).last());
    EXPECT_EQ(stampante->documentiConclusi(), 1);

    // Run on the same object, to show that the sheet number starts again from 0001 and is not
    // carried over from the first document.
    ASSERT_TRUE(stampa.esegui(Dispositivo::Stampa, u'I', righe(1)));
    const auto seconda = stampante->pagine(2);
    ASSERT_EQ(seconda.size(), 1);
    EXPECT_TRUE(seconda[0][3].testo.endsWith("Foglio n. 0001 ==="));
    EXPECT_EQ(stampante->documentiConclusi(), 2);
}

// The export link table's list: its own column heading and kind names, the same pages.
TEST_F(StampaCodiciTest, ExportListHasItsHeadingKindsAndPages) {
    // Shares the fixture's `stato`, so printer, dialogs and margins are the same and only the
    // texts differ.
    StampaCodici esporta(stato, StampaCodici::kExport);
    const QString colonne = QStringLiteral(
        "|Cod.su Q/ |Cod.Destin|Descrizione del Record                                    |");
    const QString file = cartella.filePath(QStringLiteral("export.txt"));
    dialoghi.scegliFile(file);
    ASSERT_TRUE(esporta.esegui(Dispositivo::File, u'C', righe(2)));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), colonne + "\r\n" + righe(2).join("\r\n") + "\r\n");

    // T has no name in this list, so the title ends after the fixed words.
    const std::pair<QChar, const char*> nomi[] = {
        {u'P', "Piano dei Conti"},   {u'C', "Clienti"},    {u'F', "Fornitori"},
        {u'A', "Causali Contabili"}, {u'I', "Codici Iva"}, {u'T', ""}};
    for (const auto& [tipo, nome] : nomi) {
        ASSERT_TRUE(esporta.esegui(Dispositivo::Stampa, tipo, righe(1)));
        EXPECT_EQ(esporta.intestazione(4),
                  "Brogliaccio Codici tabella " + QString::fromLatin1(nome));
    }

    // Top margin 2, bottom 3: 51 rows a page; the twelfth sheet numbered 0012.
    stato.parametri.Margine_Superiore = 2;
    stato.parametri.Margine_Inferiore = 3;
    // 51 * 11 + 1 = 562 rows: eleven full sheets and a single row on the twelfth, enough for a
    // sheet number of two digits.
    ASSERT_TRUE(esporta.esegui(Dispositivo::Video, u'A', righe(51 * 11 + 1)));
    ASSERT_EQ(videoMostrati.size(), 1);
    const QStringList l = video(videoMostrati[0]);
    // 60 lines for a full sheet in the viewer file, the two empty margin lines included and no
    // closing empty line.
    const qsizetype pagina = 2 + 7 + 51;
    EXPECT_EQ(l.indexOf(colonne + QString(49, u' ') + u'|'), 2 + 5);
    EXPECT_EQ(l[2 + 7 + 50], righe(51).last());
    // 60 * 11 = 660 lines come before the twelfth sheet; two margin lines and the row of equal
    // signs put its number at index 663.
    EXPECT_TRUE(l[pagina * 11 + 2 + 1].endsWith("Foglio n. 0012 ==="))
        << l[pagina * 11 + 3].toStdString();
    // The 562nd row is the first under the last heading, at 660 + 2 + 7 = 669.
    EXPECT_EQ(l[pagina * 11 + 2 + 7], righe(51 * 11 + 1).last());
}

TEST_F(StampaCodiciTest, SeparatorCodeFromZeroTo255) {
    struct Caso {
        QString testo;
        std::optional<QChar> atteso;
    };
    // Empty or blank text falls back to the bar, code 124. Reading stops at the comma, so "12,5"
    // gives 12, and a plus sign is accepted. Numbers outside 0 to 255 give no character at all.
    const Caso casi[] = {
        {"124", QChar(u'|')}, {"", QChar(u'|')},   {"  ", QChar(u'|')},   {"9", QChar(9)},
        {"0", QChar(0)},      {"255", QChar(255)}, {"256", std::nullopt}, {"-1", std::nullopt},
        {"12,5", QChar(12)},  {"+44", QChar(44)},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(StampaCodici::carattereSeparatore(c.testo), c.atteso) << c.testo.toStdString();
}

} // namespace
