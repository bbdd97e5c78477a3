/*
 * Drives StampanteQt with the PDF printer alone and checks the files it leaves and the state it
 * reports. The printer asks a function for the output folder and, if given a second function,
 * calls it with each finished file. Text goes to the current position through stampa, and
 * fineDocumento closes the document and delivers the PDF. These calls return something that is
 * true on failure, so ASSERT_FALSE around them means success.
 */
#include "platform/StampanteQt.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts page objects by searching the raw bytes, without parsing the PDF. This holds as long as
// the page dictionaries are written uncompressed. A file that cannot be opened gives -1, which no
// real count can equal.
int pagineDelPdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The final [^s] leaves out the /Pages node of the page tree: a document of two pages holds
    // two /Page objects and a /Pages one, and the count is 2.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // decoding.
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(pagina));
}

} // namespace

TEST(StampanteQt, WithoutPrintersTheListHoldsThePdfPrinter) {
    QTemporaryDir cartella;
    StampanteQt stampante([&] { return cartella.path(); }, {}, StampanteQt::Elenco::SoloPdf);
    ASSERT_EQ(stampante.stampanti().size(), 1);
    EXPECT_EQ(chiaveStampante(stampante.stampanti()[0]), "PDF,Qt PDF,FILE:");
    EXPECT_EQ(didascaliaStampante(stampante.stampanti()[0]), "PDF su FILE:");
    EXPECT_EQ(stampante.indiceCorrente(), 0);
    // The list has one entry, so index 1 is the first one out of range and must be refused.
    EXPECT_FALSE(stampante.impostaCorrente(1));
    EXPECT_FALSE(stampante.fonts().isEmpty());
}

TEST(StampanteQt, PagesGoToANewPdfInTheFolderAtTheDocumentEnd) {
    QTemporaryDir cartella;
    QStringList pronti;
    StampanteQt stampante([&] { return cartella.path(); },
                          [&](const QString& file) { pronti << file; },
                          StampanteQt::Elenco::SoloPdf);
    stampante.impostaFont({"Courier New", 7, true});
    for (int riga = 1; riga <= 3; ++riga) {
        // The position is set before each line, at 1/6, 2/6 and 3/6, since printing a text does
        // not by itself begin a new line here.
        stampante.impostaPosizione(0, riga / 6.0);
        ASSERT_FALSE(stampante.stampa(QStringLiteral("riga %1").arg(riga)));
    }
    // Printing leaves the position at the right of the text, and a new page brings the vertical
    // one back to zero.
    EXPECT_GT(stampante.posizioneX(), 0.0);
    ASSERT_FALSE(stampante.nuovaPagina());
    EXPECT_EQ(stampante.posizioneY(), 0.0);
    stampante.impostaPosizione(0, 1 / 6.0);
    ASSERT_FALSE(stampante.stampa("seconda pagina"));
    // Two pages are already drawn, but the file is announced only when the document ends.
    EXPECT_TRUE(pronti.isEmpty());
    ASSERT_FALSE(stampante.fineDocumento());

    ASSERT_EQ(pronti.size(), 1);
    EXPECT_EQ(pronti[0], stampante.ultimoPdf());
    EXPECT_EQ(QFileInfo(pronti[0]).absolutePath(), QDir(cartella.path()).absolutePath());
    EXPECT_EQ(pagineDelPdf(pronti[0]), 2);

    // A second document gets a file of its own; an empty one gives none.
    ASSERT_FALSE(stampante.fineDocumento());
    // Printing after the end needs no opening call: the first text starts the next document.
    ASSERT_FALSE(stampante.stampa("altro"));
    ASSERT_FALSE(stampante.fineDocumento());
    ASSERT_EQ(pronti.size(), 2);
    EXPECT_NE(pronti[1], pronti[0]);
    // Two files on disk for two announced: the empty document in between left none behind.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), 2);
}

TEST(StampanteQt, MissingPdfFolderIsAnError) {
    StampanteQt stampante([] { return QString(); }, {}, StampanteQt::Elenco::SoloPdf);
    // The folder is asked for when it is needed, so an empty path shows up as an error of the
    // first print, not of the constructor.
    const auto errore = stampante.stampa("riga");
    ASSERT_TRUE(errore);
    EXPECT_FALSE(errore->descrizione.isEmpty());
}

TEST(StampanteQt, PrintableHeightFollowsOrientationAndLineHeightTheFont) {
    QTemporaryDir cartella;
    StampanteQt stampante([&] { return cartella.path(); }, {}, StampanteQt::Elenco::SoloPdf);
    stampante.impostaOrientamento(Stampante::kVerticale);
    const double verticale = stampante.altezzaPagina();
    stampante.impostaOrientamento(Stampante::kOrizzontale);
    const double orizzontale = stampante.altezzaPagina();
    // A4 or Letter, less the margins: 11.69 or 11 inches high, 8.27 or 8.5 wide.
    EXPECT_GT(verticale, 9.0);
    // The bounds are wide enough for either paper, since the default size is not fixed by the
    // test.
    EXPECT_LE(verticale, 11.7);
    EXPECT_GT(orizzontale, 6.5);
    EXPECT_LE(orizzontale, 8.5);

    // A line of text is at least as high as its point size (72 points an inch).
    stampante.impostaFont({"Courier New", 7});
    const double piccolo = stampante.altezzaTesto();
    stampante.impostaFont({"Courier New", 12});
    const double grande = stampante.altezzaTesto();
    // The factor 0.95 leaves room for rounding: 7 points are 0.097 inches, and 0.092 is accepted.
    // For 12 points the height must lie between 0.158 and 0.267.
    EXPECT_GE(piccolo, 7 / 72.0 * 0.95);
    EXPECT_GE(grande, 12 / 72.0 * 0.95);
    EXPECT_LT(grande, 12 / 72.0 * 1.6);
    EXPECT_GT(grande, piccolo);
}

TEST(StampanteQt, ThePdfOfANamedPrintStaysInItsFolderAndFollowsNoLink) {
    QTemporaryDir cartella;
    QTemporaryDir altrove;
    const QString bersaglio = altrove.filePath("bersaglio.pdf");
    {
        // The inner block closes the file, so its content is on disk before the printing starts.
        QFile f(bersaglio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString giorno = QDate::currentDate().toString("yyyyMMdd");
    // The link occupies a name made of the document and the day, inside the output folder but
    // leading to a file outside it.
    ASSERT_TRUE(QFile::link(bersaglio, cartella.filePath("Doc_" + giorno + ".pdf")));
    StampanteQt stampante([&] { return cartella.path(); }, {}, StampanteQt::Elenco::SoloPdf);
    // A document name cannot choose a path: the leading "../" shrinks to one underscore, and the
    // space and the slash become one each.
    const struct {
        QString documento;
        QString inizio;
    } casi[] = {{"../Registro Olio/03", "_Registro_Olio_03_"}, {"Doc", "Doc_"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.documento.toStdString());
        stampante.impostaNomeDocumento(caso.documento);
        ASSERT_FALSE(stampante.stampa("riga"));
        ASSERT_FALSE(stampante.fineDocumento());
        const QFileInfo pdf(stampante.ultimoPdf());
        EXPECT_EQ(pdf.absolutePath(), QDir(cartella.path()).absolutePath());
        EXPECT_TRUE(pdf.fileName().startsWith(caso.inizio)) << pdf.fileName().toStdString();
        EXPECT_FALSE(pdf.isSymLink());
        EXPECT_GT(pdf.size(), 0);
    }
    // The link's target still holds its single letter, so nothing was written through the link.
    QFile f(bersaglio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "x");
}

TEST(StampanteQt, EscapeSequencesAndScaleModesAreKeptAndDrawNothing) {
    QTemporaryDir cartella;
    QStringList pronti;
    StampanteQt stampante([&] { return cartella.path(); },
                          [&](const QString& file) { pronti << file; },
                          StampanteQt::Elenco::SoloPdf);
    stampante.sequenzaEscape(27);
    stampante.impostaModoScala(7);
    FontStampa barrato{"Courier New", 10};
    barrato.barrato = true;
    stampante.impostaFont(barrato);
    EXPECT_EQ(stampante.ultimaEscape(), 27);
    EXPECT_EQ(stampante.modoScala(), 7);
    EXPECT_TRUE(stampante.font().barrato);
    // Ending a document that was never started is a success, not an error.
    ASSERT_FALSE(stampante.fineDocumento());
    EXPECT_TRUE(pronti.isEmpty()); // no page was started
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
}
