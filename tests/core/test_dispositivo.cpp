/*
 * Prints through Init_Dispositivo, Scrive_Riga_Dispositivo and chiudi_dispositivo, in that order,
 * and checks what each device leaves behind: lines on a fake printer or a real PDF, fixed records
 * for the viewer, a text file, or a workbook. The state in AmbienteStampa carries the chosen
 * device, the proposed file name, the path in use and the last line from one call to the next.
 * Opening gives 0 or -1, writing gives an error or nothing, and closing tells whether the output
 * completed. Failures are forced with scripted printer errors, folders that occupy a file name,
 * and special system paths.
 */
#include "test_stampante_ambiente.h"

#include "core/DispositivoVideo.h"
#include "platform/Cp1252.h"
#include "platform/StampanteQt.h"
#include "support/CelleCartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected bytes also fails when
// the file is missing.
QByteArray contenuto(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Replaces what the file held. The ASSERT ends only this helper, not the test that calls it.
void scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// Every line of the sheet's shared strings, in order of first use.
QString stringheCartella(const QString& file) {
    return parteCartellaLavoro(file, QStringLiteral("xl/sharedStrings.xml"));
}

// Counts the page objects of a PDF by their type entry. The [^s] keeps out /Type /Pages, the node
// that groups the pages, which would add one to the count. A file that does not open gives -1,
// which fails a check for a minimum.
int pagineDelPdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(pagina));
}

// Loads a printer with 64 lines a page upright and 46 sideways, and Arial as its compressed font.
// The orientation setting reads crosswise: ORIZZONTALE gives kVerticale with 64 lines, VERTICALE
// gives kOrizzontale with 46. Settings must be read before DefinisceFontPrinter, which works from
// the parameters they fill.
void caricaStampante(AmbienteStampa& a, const char* orientamento) {
    const QString chiave = AmbienteStampa::chiaveLaser();
    a.scriviStampante(chiave, "lunghezza", "64");
    a.scriviStampante(chiave, "lunghezza_O", "46");
    a.scriviStampante(chiave, "FontNormal", "Courier New");
    a.scriviStampante(chiave, "FontCompres", "Arial");
    a.scriviStampante(chiave, "Orientamento", orientamento);
    Leggi_Parametri_Stampante(a.stato.parametri, chiave, a.stato.fileImpostazioni);
    DefinisceFontPrinter(a.stato.parametri, *a.stampante);
}

// The device has to be in the state before the call, because Init_Dispositivo receives only the
// line width. The result is 0 for an open device and -1 when it did not open.
qint16 apri(AmbienteStampa& a, qint16 dispositivo, qint16 larghezza = 132) {
    a.stato.dispositivo.Dispositivo_Stampa = dispositivo;
    return Init_Dispositivo(a.stato, larghezza);
}

// Writing returns an optional error, so false means the line was taken. The first failure stops
// the remaining lines, but the calling test goes on.
void stampa(AmbienteStampa& a, const QStringList& righe) {
    for (const QString& riga : righe)
        ASSERT_FALSE(Scrive_Riga_Dispositivo(a.stato, riga));
}

} // namespace

TEST(Init_Dispositivo, LinesWiderThan132TurnPortraitIntoLandscapeForTheRun) {
    const struct {
        qint16 larghezza;
        int orientamento;
        qint16 righe;
    } casi[] = {{132, Stampante::kVerticale, 64}, {133, Stampante::kOrizzontale, 46}};
    // A width of 132 still fits upright with 64 lines; 133 is the first that turns the sheet and
    // takes the 46 lines of the other setting. The second opening, with a width of 80, shows that
    // the turn is not undone by a narrow print.
    for (const auto& caso : casi) {
        AmbienteStampa a;
        caricaStampante(a, "ORIZZONTALE");
        ASSERT_EQ(apri(a, Dispositivo::Stampa, caso.larghezza), 0);
        EXPECT_EQ(a.stampante->orientamento(), caso.orientamento) << caso.larghezza;
        EXPECT_EQ(a.stato.parametri.Righe_Pagina, caso.righe);
        stampa(a, {"riga"});
        chiudi_dispositivo(a.stato);
        EXPECT_EQ(a.stampante->righe().last().orientamento, caso.orientamento);

        // The next print of the run keeps the orientation it left.
        ASSERT_EQ(apri(a, Dispositivo::Stampa, 80), 0);
        EXPECT_EQ(a.stampante->orientamento(), caso.orientamento);
        EXPECT_EQ(a.stato.parametri.Righe_Pagina, caso.righe);
    }
}

TEST(Init_Dispositivo, LandscapeSettingUsesLandscapeLines) {
    AmbienteStampa a;
    caricaStampante(a, "VERTICALE");
    ASSERT_EQ(apri(a, Dispositivo::Stampa, 80), 0);
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kOrizzontale);
    EXPECT_EQ(a.stato.parametri.Righe_Pagina, 46);
}

TEST(Init_Dispositivo, PrinterWithoutSettingsPrintsPortrait) {
    AmbienteStampa a;
    ASSERT_EQ(apri(a, Dispositivo::Stampa, 80), 0);
    // No setting was loaded, so opening fills in the defaults itself: orientation "1", upright,
    // and 66 lines, without asking the user.
    EXPECT_EQ(a.stato.parametri.Orientamento_Stampa, "1");
    EXPECT_EQ(a.stato.parametri.Righe_Pagina, 66);
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kVerticale);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Scrive_Riga_Dispositivo, PrinterLinesAreASixthOfAnInchApart) {
    AmbienteStampa a;
    caricaStampante(a, "ORIZZONTALE");
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    stampa(a, {"uno", "due", "tre"});
    // The page is changed on the printer directly, as a window does. The device must notice it:
    // "quattro" belongs at 1/6 inch on the new page, not at 4/6.
    ASSERT_FALSE(a.stampante->nuovaPagina());
    stampa(a, {"quattro"});
    chiudi_dispositivo(a.stato);

    EXPECT_EQ(a.stampante->documentiConclusi(), 1);
    const auto pagine = a.stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    ASSERT_EQ(pagine[0].size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pagine[0][i].x, 0.0);
        // The lines fall at about 0.167, 0.333 and 0.5 inches: the first is already one step below
        // the top edge.
        EXPECT_NEAR(pagine[0][i].y, (i + 1) / 6.0, 1e-6) << i;
        EXPECT_EQ(pagine[0][i].font, (FontStampa{"Arial", 7}));
    }
    ASSERT_EQ(pagine[1].size(), 1);
    EXPECT_EQ(pagine[1][0].testo, "quattro");
    EXPECT_NEAR(pagine[1][0].y, 1 / 6.0, 1e-6);
    EXPECT_EQ(a.stato.dispositivo.Ultima_Riga_Stampata, "quattro");

    // The next document starts again at the top of its first page.
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    stampa(a, {"nuovo"});
    EXPECT_NEAR(a.stampante->righe().last().y, 1 / 6.0, 1e-6);
}

TEST(Init_Dispositivo, NormalFontRequestSetsTheKindAndLeavesThePrinterFont) {
    AmbienteStampa a;
    caricaStampante(a, "ORIZZONTALE"); // the compressed kind: Arial at 7 points
    // The request serves one opening: Init_Dispositivo moves it into Tipo_Carattere and empties
    // it. The printer's font is not touched, so the line still comes out in Arial 7.
    a.stato.parametri.Richiesta_Font_Normale = "n";
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    EXPECT_EQ(a.stato.parametri.Richiesta_Font_Normale, "");
    EXPECT_EQ(a.stato.parametri.Tipo_Carattere, "n");
    stampa(a, {"tabella"});
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    EXPECT_EQ(a.stampante->righe().last().font, (FontStampa{"Arial", 7}));
    EXPECT_EQ(a.stampante->font(), (FontStampa{"Arial", 7}));
    // The kind stays normal until the printer settings are loaded again.
    EXPECT_EQ(a.stato.parametri.Tipo_Carattere, "n");
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    EXPECT_EQ(a.stato.parametri.Tipo_Carattere, "n");
}

TEST(Scrive_Riga_Dispositivo, ALineBelowThePrintableAreaStartsANewPage) {
    // Lines a sixth of an inch apart, the first a sixth below the top of its page: a line
    // fits while its foot, k/6 + its height, stays within the printable height.
    const struct {
        const char* caso;
        qint16 larghezzaRiga;
        double larghezza, altezza, altezzaTesto;
        QList<int> righePerPagina;
    } casi[] = {
        {"portrait, 2.05 in high, lines 1/6 high", 80, 8.27, 2.05, 1 / 6.0, {11, 11, 3}},
        {"landscape, 2.05 in high", 133, 2.05, 8.27, 1 / 6.0, {11, 11, 3}},
        {"taller text, 0.25 in", 80, 8.27, 2.05, 0.25, {10, 10, 5}},
    };
    for (const auto& caso : casi) {
        AmbienteStampa a;
        a.stampante->impostaPagina(caso.larghezza, caso.altezza);
        a.stampante->impostaAltezzaTesto(caso.altezzaTesto);
        ASSERT_EQ(apri(a, Dispositivo::Stampa, caso.larghezzaRiga), 0);
        QStringList righe;
        for (int i = 1; i <= 25; ++i)
            righe << QStringLiteral("riga %1").arg(i);
        stampa(a, righe);
        EXPECT_TRUE(chiudi_dispositivo(a.stato));

        const auto pagine = a.stampante->pagine(1);
        QList<int> conteggi;
        for (const auto& pagina : pagine)
            conteggi << static_cast<int>(pagina.size());
        EXPECT_EQ(conteggi, caso.righePerPagina) << caso.caso;
        // Runs on across the pages, so a line lost or printed twice at a page break shifts the
        // numbers that follow.
        int numero = 0;
        for (const auto& pagina : pagine) {
            for (int i = 0; i < pagina.size(); ++i) {
                EXPECT_EQ(pagina[i].testo, QStringLiteral("riga %1").arg(++numero));
                EXPECT_NEAR(pagina[i].y, (i + 1) / 6.0, 1e-5) << caso.caso;
            }
        }
        EXPECT_EQ(numero, 25);
    }
}

TEST(Scrive_Riga_Dispositivo, PagesOfTheWindowStayTheirsWhereTheyFit) {
    AmbienteStampa a; // an A4 sheet, 11.69 in high
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    for (int pagina = 0; pagina < 2; ++pagina) {
        // The 66th line starts at 11 inches and still ends above 11.69, so only the window's own
        // page changes count. A break added by the device would split the 66 lines and give more
        // than two pages.
        stampa(a, QStringList(66, QStringLiteral("riga")));
        ASSERT_FALSE(a.stampante->nuovaPagina());
    }
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    const auto pagine = a.stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_EQ(pagine[0].size(), 66);
    EXPECT_EQ(pagine[1].size(), 66);
}

TEST(Scrive_Riga_Dispositivo, ThePdfPrinterKeepsEveryLineOnAPage) {
    // Declared before the environment and so destroyed after it, which keeps the folder in place
    // as long as the printer that writes there exists.
    QTemporaryDir pdf;
    AmbienteStampa a;
    auto stampante = std::make_unique<StampanteQt>([&] { return pdf.path(); }, nullptr,
                                                   StampanteQt::Elenco::SoloPdf);
    // The state takes ownership of the printer below; this plain pointer stays valid only while
    // the state keeps that printer.
    StampanteQt* qt = stampante.get();
    qt->impostaFont({"Courier New", 12});
    a.stato.usaStampante(std::move(stampante));
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    // 200 lines a sixth of an inch apart take 33 inches: three pages at least of A4 or Letter.
    for (int i = 1; i <= 200; ++i)
        ASSERT_FALSE(Scrive_Riga_Dispositivo(a.stato, QStringLiteral("riga %1").arg(i)));
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    EXPECT_GE(pagineDelPdf(qt->ultimoPdf()), 3);
}

TEST(Scrive_Riga_Dispositivo, PrinterFailureReachesTheCaller) {
    AmbienteStampa a;
    ASSERT_EQ(apri(a, Dispositivo::Stampa), 0);
    a.stampante->fallisciStampa({5, "carta esaurita"});
    // The printer's own error comes back to the caller with its description unchanged.
    const auto errore = Scrive_Riga_Dispositivo(a.stato, "riga");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->descrizione, "carta esaurita");
}

TEST(Dispositivo_Video, RecordsOf132BlanksFilledInWindows1252) {
    AmbienteStampa a;
    // With this setting filled in, opening the viewer does not bring up the printer window, which
    // the count of 0 below relies on.
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    ASSERT_EQ(apri(a, Dispositivo::Video), 0);
    const QString file = a.stato.dispositivo.Path_File_Dispositivo;
    EXPECT_EQ(QFileInfo(file).absolutePath(),
              QFileInfo(a.stato.cartellaTemporanea()).absoluteFilePath());
    stampa(a, {QString(200, u'x') + "coda", "", "Qualità €"});
    chiudi_dispositivo(a.stato);

    EXPECT_EQ(a.frmlstampMostrata, 0);
    ASSERT_EQ(a.videoMostrati, QStringList{file});
    const QByteArray dati = contenuto(file);
    // The records follow one another without line ends. The first line has 204 characters and is
    // cut to 132, the empty one becomes 132 blanks, and "Qualità €" takes 9 bytes plus 123 blanks.
    ASSERT_EQ(dati.size(), 3 * FileVideo::kLunghezzaRecord);
    EXPECT_EQ(dati.left(132), QByteArray(132, 'x'));
    EXPECT_EQ(dati.mid(132, 132), QByteArray(132, ' '));
    EXPECT_EQ(dati.mid(264, 132), Cp1252::encode("Qualità €") + QByteArray(123, ' '));
    // The à is the seventh letter, at offset 6 of the third record, and takes the single byte E0;
    // in UTF-8 it would take two and shift the blanks.
    EXPECT_EQ(dati.at(264 + 6), '\xE0');
}

TEST(Dispositivo_Video, EveryPrintHasAFreshFileAndAnEmptyOneShowsNothing) {
    AmbienteStampa a;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    ASSERT_EQ(apri(a, Dispositivo::Video), 0);
    // Far more lines than the second print has, so a reused file that was not emptied would show
    // up in the size checked below.
    stampa(a, QStringList(67, "riga lunga"));
    chiudi_dispositivo(a.stato);
    ASSERT_EQ(apri(a, Dispositivo::Video), 0);
    stampa(a, {"breve"});
    chiudi_dispositivo(a.stato);
    ASSERT_EQ(a.videoMostrati.size(), 2);
    EXPECT_NE(a.videoMostrati[0], a.videoMostrati[1]);
    EXPECT_EQ(contenuto(a.videoMostrati[1]).size(), FileVideo::kLunghezzaRecord);

    ASSERT_EQ(apri(a, Dispositivo::Video), 0);
    const QString vuoto = a.stato.dispositivo.Path_File_Dispositivo;
    // No line was written: closing deletes the file and the viewer is not called, so the count
    // stays at 2.
    chiudi_dispositivo(a.stato);
    EXPECT_EQ(a.videoMostrati.size(), 2);
    EXPECT_FALSE(QFile::exists(vuoto));
}

TEST(Dispositivo_Video, EmptyTemporaryFolderSettingShowsThePrinterWindow) {
    AmbienteStampa a;
    ASSERT_EQ(apri(a, Dispositivo::Video), 0);
    // The window is shown once and the setting is still empty afterwards, yet the device opens:
    // the viewer's file does not depend on it.
    EXPECT_EQ(a.frmlstampMostrata, 1);
    EXPECT_EQ(a.stato.dispositivo.Percorso_File_Temp, "");
    chiudi_dispositivo(a.stato);
}

TEST(Dispositivo_File, CancelledDialogOpensNothing) {
    AmbienteStampa a;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path());
    a.stato.dispositivo.Nome_File_Stampa = "registro.txt";
    // Cancelling is the user's choice, so the opening gives -1 with no message. A line written
    // afterwards returns an error, because no file is open.
    a.dialoghi.annullaFile();
    EXPECT_EQ(apri(a, Dispositivo::File), -1);
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].cartella, a.cartella.path());
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "registro.txt");
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].estensione, "txt");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(Scrive_Riga_Dispositivo(a.stato, "riga"));
}

// The name a print proposes is its own: the next print that names none proposes none, never
// the last window's.
TEST(Dispositivo_File, TheNextPrintDoesNotProposeTheLastPrintsName) {
    AmbienteStampa a;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path());
    a.stato.dispositivo.Nome_File_Stampa = "Reg_Olio_20261130.txt";
    // One cancel for each of the two openings. The name is used up by the first even though it was
    // cancelled, so the second dialog starts empty.
    a.dialoghi.annullaFile();
    a.dialoghi.annullaFile();
    EXPECT_EQ(apri(a, Dispositivo::File), -1);
    EXPECT_EQ(apri(a, Dispositivo::File), -1);
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 2);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "Reg_Olio_20261130.txt");
    EXPECT_EQ(a.dialoghi.richiesteFile()[1].nomeFile, "");
}

TEST(Dispositivo_File, LinesEndWithCrLfInWindows1252) {
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "registro.txt";
    const QString scelto = a.percorso("registro.txt");
    // Longer than the 24 bytes written below, so an old tail would remain if the file were not
    // emptied on opening.
    scrivi(scelto, "contenuto vecchio e più lungo di quello nuovo");
    a.dialoghi.scegliFile(scelto);
    ASSERT_EQ(apri(a, Dispositivo::File), 0);
    // Unlike the workbook, a text file keeps the rule line, and the empty line still gets its own
    // CR and LF.
    stampa(a, {"Qualità", "", "=====", "fine"});
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    EXPECT_EQ(contenuto(scelto), Cp1252::encode("Qualità\r\n\r\n=====\r\nfine\r\n"));
    EXPECT_EQ(a.stato.dispositivo.Ultima_Riga_Stampata, "fine");
}

// A register on file over a link planted under the chosen name: the device does not open, as
// for any file that cannot be made, and the file the link points to keeps its bytes.
TEST(Dispositivo_File, ALinkUnderTheChosenNameIsNotWrittenThrough) {
    AmbienteStampa a;
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath("dati.txt");
    scrivi(vittima, "dati di un altro");
    const QString scelto = a.percorso("registro.txt");
    ASSERT_TRUE(QFile::link(vittima, scelto));
    a.stato.dispositivo.Nome_File_Stampa = "registro.txt";
    a.dialoghi.scegliFile(scelto);
    // The refusal shows only in the result: the opening puts up no message, and the link itself is
    // left in place.
    EXPECT_EQ(apri(a, Dispositivo::File), -1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(contenuto(vittima), "dati di un altro");
    EXPECT_TRUE(QFileInfo(scelto).isSymLink());
}

TEST(Dispositivo_File, WorkbookNameGivesATextFileAndLeavesTheChosenFile) {
    // The ending is recognised in capitals too. Both names lead to report.txt in the same folder,
    // since plain lines under a workbook's name would not be a workbook.
    for (const char* nome : {"report.XLS", "report.xlsx"}) {
        AmbienteStampa a;
        a.stato.dispositivo.Nome_File_Stampa = "report.txt";
        const QString scelto = a.percorso(nome);
        scrivi(scelto, "cartella esistente");
        a.dialoghi.scegliFile(scelto);
        ASSERT_EQ(apri(a, Dispositivo::File), 0);
        stampa(a, {"riga"});
        chiudi_dispositivo(a.stato);
        EXPECT_EQ(a.stato.dispositivo.Path_File_Dispositivo, a.percorso("report.txt")) << nome;
        EXPECT_EQ(contenuto(a.percorso("report.txt")), "riga\r\n");
        EXPECT_EQ(contenuto(scelto), "cartella esistente");
    }
}

TEST(Dispositivo_Excel, RuleLinesNeverReachTheWorkbook) {
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "report.xlsx";
    a.dialoghi.scegliFile(a.percorso("report.xlsx"));
    ASSERT_EQ(apri(a, Dispositivo::Excel), 0);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].estensione, "xlsx");
    stampa(a, {"Intestazione", "=========="});
    // A dropped rule line does not count as printed, so the last line is still the heading.
    EXPECT_EQ(a.stato.dispositivo.Ultima_Riga_Stampata, "Intestazione");
    // Only the line of dashes is dropped. A minus after a blank, a plus or an at sign at the start
    // belongs to the text and must reach the sheet as written.
    stampa(a, {"---------", " -12 blank prima", "+39 telefono", "@nota"});
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    const QString stringhe = stringheCartella(a.percorso("report.xlsx"));
    for (const char* attesa : {"Intestazione", " -12 blank prima", "+39 telefono", "@nota"})
        EXPECT_TRUE(stringhe.contains(QString::fromUtf8(attesa))) << attesa;
    EXPECT_FALSE(stringhe.contains("==="));
    EXPECT_FALSE(stringhe.contains("---"));
}

TEST(Dispositivo_Excel, OldWorkbookNameLeavesOnlyTheNewWorkbook) {
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "report.xlsx";
    scrivi(a.percorso("report.xls"), "vecchia cartella");
    scrivi(a.percorso("report.xlsx"), "altra vecchia cartella");
    a.dialoghi.scegliFile(a.percorso("report.xls"));
    ASSERT_EQ(apri(a, Dispositivo::Excel), 0);
    // While printing, the lines go to this text file; the workbook is made from it at closing, and
    // then the text is deleted.
    const QString testo = a.stato.dispositivo.Path_File_Dispositivo;
    stampa(a, {"prima riga", "seconda riga"});
    EXPECT_TRUE(chiudi_dispositivo(a.stato));

    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(QFile::exists(testo));
    QStringList files = QDir(a.cartella.path()).entryList(QDir::Files | QDir::Hidden);
    // The environment keeps its settings file in the same folder, so it is taken off the list
    // before the check. What remains shows that the old report.xls went away and that the existing
    // report.xlsx was replaced, not joined by another.
    files.removeAll("Q_Lutem.ini");
    EXPECT_EQ(files, QStringList{"report.xlsx"});
    const QString stringhe = stringheCartella(a.percorso("report.xlsx"));
    EXPECT_TRUE(stringhe.contains("prima riga"));
    EXPECT_TRUE(stringhe.contains("seconda riga"));
}

TEST(Dispositivo_Excel, FailedWorkbookKeepsTheTextBesideTheChosenNameAfterTheRun) {
    QTemporaryDir scelta;
    // On the heap so that the run can be ended in the middle of the test. The chosen folder is a
    // separate one, which outlives the environment and can be examined afterwards.
    auto a = std::make_unique<AmbienteStampa>();
    a->stato.dispositivo.Nome_File_Stampa = "report.xlsx";
    scrivi(scelta.filePath("report.xls"), "vecchia cartella");
    QDir(scelta.path()).mkdir("report.xlsx"); // the workbook cannot take this name
    a->dialoghi.scegliFile(scelta.filePath("report.xls"));
    ASSERT_EQ(apri(*a, Dispositivo::Excel), 0);
    const QString cartellaCorsa = a->stato.cartellaTemporanea();
    // Needed for the later check: exists() is false for an empty path, so that check would pass
    // without proving anything.
    ASSERT_FALSE(cartellaCorsa.isEmpty());
    stampa(*a, {"riga salvata"});
    EXPECT_FALSE(chiudi_dispositivo(a->stato));

    // The kept text has a part of its own after "report-", so it is found by pattern and must be
    // the only match.
    const QStringList conservati =
        QDir(scelta.path()).entryList({"report-*.txt"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(conservati.size(), 1);
    const QString testo = scelta.filePath(conservati[0]);
    ASSERT_EQ(a->dialoghi.voci().size(), 1);
    const auto& voce = a->dialoghi.voci()[0];
    EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(voce.testo.startsWith(
        "Si è verificato il seguente errore nella Sub chiudi_dispositivo :\n\r"));
    EXPECT_TRUE(
        voce.testo.endsWith(". Le righe stampate sono nel file " + QDir::toNativeSeparators(testo)))
        << voce.testo.toStdString();

    a.reset(); // the run ends: its temporary folder goes
    EXPECT_FALSE(QFileInfo::exists(cartellaCorsa));
    EXPECT_EQ(contenuto(testo), "riga salvata\r\n");
    // The old .xls goes only once the new workbook is made; after a failure it must still have its
    // bytes.
    EXPECT_EQ(contenuto(scelta.filePath("report.xls")), "vecchia cartella");
    QStringList files = QDir(scelta.path()).entryList(QDir::Files | QDir::Hidden);
    // Listed by name, and the hyphen sorts before the dot. The folder called report.xlsx is not a
    // file and so does not appear.
    EXPECT_EQ(files, QStringList({conservati[0], "report.xls"}));
}

TEST(Dispositivo_Excel, TabsSeparateTheCellsOfALine) {
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "listino.xlsx";
    a.dialoghi.scegliFile(a.percorso("listino.xlsx"));
    ASSERT_EQ(apri(a, Dispositivo::Excel), 0);
    stampa(a, {"Codice\tDescrizione\tPrezzo", "BAR01\tBarbera\t7,50"});
    EXPECT_TRUE(chiudi_dispositivo(a.stato));
    const QString foglio =
        parteCartellaLavoro(a.percorso("listino.xlsx"), "xl/worksheets/sheet1.xml");
    // Two lines of three parts fill A1 to C2; a line kept whole would fill only column A.
    for (const char* cella : {"A1", "B1", "C1", "A2", "B2", "C2"})
        EXPECT_TRUE(foglio.contains(QStringLiteral("r=\"%1\"").arg(cella))) << cella;
    EXPECT_FALSE(stringheCartella(a.percorso("listino.xlsx")).contains(u'\t'));
    // The sheet is named after the chosen file, not the temporary one the workbook is written to.
    const QString cartella = parteCartellaLavoro(a.percorso("listino.xlsx"), "xl/workbook.xml");
    EXPECT_TRUE(cartella.contains(QStringLiteral("<sheet name=\"listino\"")))
        << cartella.toStdString();
}

// The workbook, made under a passing name and renamed, and the lines kept beside the chosen
// name when it cannot be made, take the permissions of a text file the device writes there.
TEST(Dispositivo_Excel, TheWorkbookAndItsKeptLinesTakeThePermissionsOfEveryOutput) {
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "testo.txt";
    a.dialoghi.scegliFile(a.percorso("testo.txt"));
    ASSERT_EQ(apri(a, Dispositivo::File), 0);
    stampa(a, {"riga"});
    ASSERT_TRUE(chiudi_dispositivo(a.stato));
    // Taken from a real text file of the device and not written as a constant, so the comparison
    // follows the umask of the machine.
    const QFile::Permissions attese = QFileInfo(a.percorso("testo.txt")).permissions();
    // Under a umask that hides files from others, this mode could match that of a private
    // temporary file and the comparisons below would prove little, so the test stops here.
    ASSERT_TRUE(attese.testFlag(QFileDevice::ReadOther)) << "umask " << std::hex << attese;

    a.stato.dispositivo.Nome_File_Stampa = "report.xlsx";
    a.dialoghi.scegliFile(a.percorso("report.xlsx"));
    ASSERT_EQ(apri(a, Dispositivo::Excel), 0);
    // The text that collects the lines already has these permissions while the device is open, not
    // only once it is kept.
    EXPECT_EQ(QFileInfo(a.stato.dispositivo.Path_File_Dispositivo).permissions(), attese);
    stampa(a, {"riga"});
    ASSERT_TRUE(chiudi_dispositivo(a.stato));
    EXPECT_EQ(QFileInfo(a.percorso("report.xlsx")).permissions(), attese);

    QDir(a.cartella.path()).mkdir("fallita.xlsx"); // the workbook cannot take this name
    a.stato.dispositivo.Nome_File_Stampa = "fallita.xlsx";
    a.dialoghi.scegliFile(a.percorso("fallita.xlsx"));
    ASSERT_EQ(apri(a, Dispositivo::Excel), 0);
    stampa(a, {"riga"});
    EXPECT_FALSE(chiudi_dispositivo(a.stato));
    const QStringList conservati =
        QDir(a.cartella.path()).entryList({"fallita-*.txt"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(conservati.size(), 1);
    EXPECT_EQ(QFileInfo(a.cartella.filePath(conservati[0])).permissions(), attese);
    // No passing workbook is left behind.
    EXPECT_TRUE(
        QDir(a.cartella.path()).entryList({".fallita-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(chiudi_dispositivo, TellsWhetherTheOutputCompleted) {
    const bool conDevFull = QFile::exists("/dev/full");
    const struct {
        // Each case gives what closing must return and how many messages it shows. A lost line
        // makes the result false with no message, because the writing call has already returned
        // the error; a document refused at its end is known only at closing, which therefore
        // reports it. Without a device there is no output to complete, so the result is false
        // although the opening gave 0.
        const char* caso;
        qint16 dispositivo;
        std::function<void(AmbienteStampa&)> prima; // before the device opens
        std::function<void(AmbienteStampa&)> dopo;  // once it is open
        bool completato;
        int rapporti; // critical reports shown at the closing
    } casi[] = {
        {"printer", Dispositivo::Stampa, {}, {}, true, 0},
        {"printer, a line lost",
         Dispositivo::Stampa,
         {},
         [](AmbienteStampa& a) {
             a.stampante->fallisciStampa({5, "carta esaurita"});
         },
         false,
         0},
        {"printer, document refused",
         Dispositivo::Stampa,
         {},
         [](AmbienteStampa& a) {
             a.stampante->fallisciFineDocumento({7, "coda ferma"});
         },
         false,
         1},
        {"viewer", Dispositivo::Video, {}, {}, true, 0},
        {"text file",
         Dispositivo::File,
         [](AmbienteStampa& a) { a.dialoghi.scegliFile(a.percorso("registro.txt")); },
         {},
         true,
         0},
        {"workbook",
         Dispositivo::Excel,
         [](AmbienteStampa& a) { a.dialoghi.scegliFile(a.percorso("registro.xlsx")); },
         {},
         true,
         0},
        {"workbook that cannot be made",
         Dispositivo::Excel,
         [](AmbienteStampa& a) {
             QDir(a.cartella.path()).mkdir("registro.xlsx");
             a.dialoghi.scegliFile(a.percorso("registro.xlsx"));
         },
         {},
         false,
         1},
        {"no device", Dispositivo::Nessuno, {}, {}, false, 0},
    };
    for (const auto& caso : casi) {
        AmbienteStampa a;
        a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path());
        a.stato.dispositivo.Nome_File_Stampa = "registro.txt";
        // An empty std::function tests as false; calling it would throw.
        if (caso.prima)
            caso.prima(a);
        ASSERT_EQ(apri(a, caso.dispositivo), 0) << caso.caso;
        if (caso.dopo)
            caso.dopo(a);
        Scrive_Riga_Dispositivo(a.stato, "riga"); // a failure is the window's to show
        EXPECT_EQ(chiudi_dispositivo(a.stato), caso.completato) << caso.caso;
        EXPECT_EQ(a.dialoghi.voci().size(), caso.rapporti) << caso.caso;
    }
    // Checked only after the loop, so the cases that do not need this system file have run in any
    // case.
    if (!conDevFull)
        GTEST_SKIP() << "no /dev/full for the full disk";
    AmbienteStampa a;
    a.stato.dispositivo.Nome_File_Stampa = "registro.txt";
    a.dialoghi.scegliFile("/dev/full");
    ASSERT_EQ(apri(a, Dispositivo::File), 0);
    // /dev/full opens normally and refuses data with ENOSPC. The line is accepted here and the
    // error appears at closing, so a writing call without an error does not prove that the bytes
    // reached the disk.
    stampa(a, {"riga"});
    EXPECT_FALSE(chiudi_dispositivo(a.stato));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              testoErroreSub("chiudi_dispositivo", QString::number(ENOSPC),
                             QString::fromLocal8Bit(std::strerror(ENOSPC)) + " </dev/full>"));
}

TEST(Dispositivo_Nessuno, WritesNothingButKeepsTheLastLine) {
    AmbienteStampa a;
    // Having no device is a valid choice: the opening gives 0, lines are accepted and the last one
    // is remembered, but neither the printer nor the file dialog is used.
    EXPECT_EQ(apri(a, Dispositivo::Nessuno), 0);
    stampa(a, {"riga"});
    chiudi_dispositivo(a.stato);
    EXPECT_EQ(a.stato.dispositivo.Ultima_Riga_Stampata, "riga");
    EXPECT_TRUE(a.stampante->righe().isEmpty());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST(Dispositivo_Video, ViewerFileThatCannotBeMadeIsReported) {
    // A folder where nobody, not even root, can make a folder.
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir())
        GTEST_SKIP() << "no /proc";
    AmbienteStampa a;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    // The environment is built before the variable changes, so its own folder is made in the usual
    // place and only the opening meets /proc/self.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc/self");
    const qint16 esito = apri(a, Dispositivo::Video);
    // Put back before the first check, so that an ASSERT that ends the test cannot leave the
    // change to the tests after it. A null value means the variable was not set, so it is removed
    // and not set to empty.
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    // Unlike a cancelled dialog, this failure gives -1 together with a message.
    EXPECT_EQ(esito, -1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // The system's number: /proc/self has no such entry and takes none.
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Si è verificato l'errore" + QString::number(ENOENT) + " in Init_Dispositivo");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Nessuna);
}
