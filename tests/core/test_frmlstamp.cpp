/*
 * Works the printer selection window through its own widgets, found by object name, and checks
 * what it shows, stores and refuses. The window fills its fields when it is built and again when
 * another row of the list is chosen. The ok button checks the fields, makes the folder, writes the
 * settings and sets the printer up, while annulla leaves the settings file unwritten.
 * AmbienteStampa holds the state, settings file, printer and message recorder of a test, and is
 * declared before the windows so that it outlives them.
 */
#include "support/CampoPerNome.h"
#include "test_stampante_ambiente.h"

#include "core/Frmlstamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString testo(QWidget& w, const char* nome) {
    return campo<QLineEdit>(w, nome)->text();
}

void imposta(QWidget& w, const char* nome, const QString& valore) {
    campo<QLineEdit>(w, nome)->setText(valore);
}

bool scelto(QWidget& w, const char* nome) {
    return campo<QRadioButton>(w, nome)->isChecked();
}

QString font(QWidget& w, const char* nome) {
    return campo<QComboBox>(w, nome)->currentText();
}

// click() runs the connected code before it returns, so a test can check the outcome on the next
// line.
void conferma(QWidget& w) {
    campo<QPushButton>(w, "ok")->click();
}

// A settings file with a folder and the laser printer chosen and stored.
void laserMemorizzata(AmbienteStampa& a) {
    const QString chiave = AmbienteStampa::chiaveLaser();
    a.scegli(chiave);
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    // The line counts and margins differ from the defaults 66, 48 and 0, so a value that was read
    // can be told from one that was filled in. The font positions are indexes into the printer's
    // list, where 2 is Times New Roman and 0 is Arial.
    a.scriviStampante(chiave, {{"lunghezza", "70"},
                               {"lunghezza_O", "50"},
                               {"Top", "2"},
                               {"Bottom", "1"},
                               {"FontNormal", "Times New Roman"},
                               {"PosNormal", "2"},
                               {"FontCompres", "Arial"},
                               {"PosCompres", "0"},
                               {"Grassetto", "1"},
                               {"TipoCarattere", "NORMALE"},
                               {"Orientamento", "VERTICALE"}});
}

} // namespace

TEST(Frmlstamp, NothingStoredShowsTheCurrentPrinterWithTheDefaults) {
    AmbienteStampa a;
    // Not the first printer, so that a window which simply selected row 0 would fail.
    a.stampante->impostaCorrente(1);
    Frmlstamp w(a.stato);
    EXPECT_EQ(w.windowTitle(), "Scelta Stampante");
    auto* lista = campo<QListWidget>(w, "Lista");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), AmbienteStampa::chiaveLaser());
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(font(w, "Fnt_Norm"), "Courier New");
    EXPECT_EQ(font(w, "Fnt_Comp"), "Courier New");
    EXPECT_TRUE(scelto(w, "Tipo_Car_1"));
    EXPECT_TRUE(scelto(w, "Orientamento_0"));
    EXPECT_EQ(testo(w, "Nr_Int"), "66");
    EXPECT_EQ(testo(w, "Nr_Int_O"), "48");
    EXPECT_EQ(testo(w, "Mar_Sup"), "0");
    EXPECT_EQ(testo(w, "Mar_Inf"), "0");
    EXPECT_EQ(testo(w, "Path_File_Tmp"), "");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Frmlstamp, WithoutCourierNewItsMetricTwinIsProposed) {
    AmbienteStampa a;
    // The proportional font first, as a machine without Courier New lists them.
    a.stampante->impostaFonts({"C059", "DejaVu Sans", "Liberation Mono"});
    Frmlstamp w(a.stato);
    EXPECT_EQ(font(w, "Fnt_Norm"), "Liberation Mono");
    EXPECT_EQ(font(w, "Fnt_Comp"), "Liberation Mono");
    // Positions count from 0, so the third font of the list is "2". The window puts its choice in
    // the shared parameters as soon as it opens, without ok.
    EXPECT_EQ(a.stato.parametri.Pos_Font_Normale, "2");
    EXPECT_EQ(a.stato.parametri.Pos_Font_Compresso, "2");
    EXPECT_TRUE(scelto(w, "Tipo_Car_1"));

    // Courier New, where the printer has it, comes first whatever its place.
    a.stato.parametri.Font_Normale.clear();
    // Emptied, the names left by the first window can't decide what the second one proposes.
    a.stato.parametri.Font_Compresso.clear();
    a.stampante->impostaFonts({"Liberation Mono", "Courier New"});
    Frmlstamp w2(a.stato);
    EXPECT_EQ(font(w2, "Fnt_Norm"), "Courier New");
    EXPECT_EQ(font(w2, "Fnt_Comp"), "Courier New");
}

TEST(Frmlstamp, StoredPrinterShowsItsStoredValues) {
    AmbienteStampa a;
    laserMemorizzata(a);
    // The current printer differs from the stored one, so opening the window must move it back to
    // index 0.
    a.stampante->impostaCorrente(1);
    Frmlstamp w(a.stato);
    EXPECT_EQ(campo<QListWidget>(w, "Lista")->currentRow(), 0);
    EXPECT_EQ(a.stampante->indiceCorrente(), 0);
    EXPECT_EQ(font(w, "Fnt_Norm"), "Times New Roman");
    EXPECT_EQ(font(w, "Fnt_Comp"), "Arial");
    EXPECT_TRUE(scelto(w, "Tipo_Car_0"));
    EXPECT_TRUE(scelto(w, "Orientamento_1"));
    EXPECT_TRUE(campo<QCheckBox>(w, "St_Grassetto")->isChecked());
    EXPECT_EQ(testo(w, "Nr_Int"), "70");
    EXPECT_EQ(testo(w, "Nr_Int_O"), "50");
    EXPECT_EQ(testo(w, "Mar_Sup"), "2");
    EXPECT_EQ(testo(w, "Mar_Inf"), "1");
    EXPECT_EQ(testo(w, "Path_File_Tmp"), a.cartella.path() + "/");
}

// The stored font name gives way to the position: Times New Roman with position 1 shows Courier
// New, and with an empty position shows Arial, the first of the list.
TEST(Frmlstamp, StoredPositionDecidesTheFontAndAMissingOneTakesTheFirst) {
    AmbienteStampa a;
    laserMemorizzata(a);
    a.scriviStampante(AmbienteStampa::chiaveLaser(), "PosNormal", "1");
    a.scriviStampante(AmbienteStampa::chiaveLaser(), "PosCompres", "");
    a.scriviStampante(AmbienteStampa::chiaveLaser(), "FontCompres", "Times New Roman");
    Frmlstamp w(a.stato);
    EXPECT_EQ(font(w, "Fnt_Norm"), "Courier New");
    EXPECT_EQ(font(w, "Fnt_Comp"), "Arial");
}

TEST(Frmlstamp, ClickingAnotherPrinterShowsItsValues) {
    AmbienteStampa a;
    laserMemorizzata(a);
    Frmlstamp w(a.stato);
    // The second printer has nothing stored, so the laser's values must give way to the defaults:
    // 70 lines go back to 66 and the top margin of 2 to 0. The printer itself changes at once,
    // before ok.
    campo<QListWidget>(w, "Lista")->setCurrentRow(1);
    EXPECT_EQ(a.stampante->indiceCorrente(), 1);
    EXPECT_EQ(a.stato.parametri.Indice_Stampante, 1);
    EXPECT_EQ(font(w, "Fnt_Norm"), "Courier New");
    EXPECT_TRUE(scelto(w, "Tipo_Car_1"));
    EXPECT_TRUE(scelto(w, "Orientamento_0"));
    EXPECT_FALSE(campo<QCheckBox>(w, "St_Grassetto")->isChecked());
    EXPECT_EQ(testo(w, "Nr_Int"), "66");
    EXPECT_EQ(testo(w, "Mar_Sup"), "0");
}

TEST(Frmlstamp, RequiredFieldsKeepTheWindowOpen) {
    const struct {
        const char* campo;
        const char* valore;
        // The field that must get the focus, which may not be the one left empty: a blank Nr_Int_O
        // sends it to Nr_Int.
        const char* fuoco;
    } casi[] = {{"Nr_Int_O", "", "Nr_Int"},
                {"Nr_Int", "0", "Nr_Int"},
                {"Fnt_Norm", "", "Fnt_Norm"},
                {"Fnt_Comp", "  ", "Fnt_Comp"}};
    for (const auto& caso : casi) {
        AmbienteStampa a;
        // A usable folder leaves the field changed below as the one thing for ok to refuse.
        a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
        Frmlstamp w(a.stato);
        w.show();
        // focusWidget() is null while no window is active, so the focus check below needs this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // findChild gives null when the named widget isn't a combo box, and the text then goes to
        // a line edit.
        if (auto* lista = w.findChild<QComboBox*>(caso.campo))
            lista->setEditText(caso.valore);
        else
            imposta(w, caso.campo, caso.valore);
        conferma(w);
        ASSERT_EQ(a.dialoghi.testi(), QStringList{"Occorre compilare i campi obbligatori"})
            << caso.campo;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), caso.fuoco) << caso.campo;
        EXPECT_TRUE(w.isVisible());
        // Getting the default "-" back means the key was not written.
        EXPECT_EQ(a.ini.read("STAMPANTE", "Printer", "-"), "-");
    }
}

TEST(Frmlstamp, OkStoresTheValuesAndReopeningShowsThem) {
    AmbienteStampa a;
    Frmlstamp w(a.stato);
    campo<QListWidget>(w, "Lista")->setCurrentRow(1);
    // Given without a separator at the end; the stored path must have one and the folder must
    // exist afterwards.
    imposta(w, "Path_File_Tmp", a.percorso("uscite"));
    imposta(w, "Nr_Int", "60");
    imposta(w, "Nr_Int_O", "45");
    imposta(w, "Mar_Sup", "3");
    imposta(w, "Mar_Inf", "2");
    campo<QComboBox>(w, "Fnt_Norm")->setCurrentIndex(2);
    campo<QComboBox>(w, "Fnt_Comp")->setCurrentIndex(0);
    campo<QCheckBox>(w, "St_Grassetto")->setChecked(true);
    campo<QRadioButton>(w, "Tipo_Car_2")->setChecked(true);
    campo<QRadioButton>(w, "Orientamento_1")->setChecked(true);
    conferma(w);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    const QString chiave = AmbienteStampa::chiaveAghi();
    EXPECT_EQ(a.ini.read("STAMPANTE", "Printer", ""), chiave);
    const QString cartella = a.percorso("uscite") + QDir::separator();
    EXPECT_EQ(a.ini.read("AMBIENTE", "PATH_FILE_TEMP", ""), cartella);
    EXPECT_TRUE(QDir(cartella).exists());
    // Whatever ok does to try the folder, no file may stay behind in it.
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files).isEmpty());
    const QStringList attesi = {"lunghezza=60",
                                "lunghezza_O=45",
                                "Top=3",
                                "Bottom=2",
                                "FontNormal=Times New Roman",
                                "PosNormal=2",
                                "FontCompres=Arial",
                                "PosCompres=0",
                                "Grassetto=1",
                                "TipoCarattere=ITALICO",
                                "Orientamento=VERTICALE"};
    for (const QString& atteso : attesi) {
        // Splits at the first equals sign into key and expected value. The "-" default makes a
        // missing key fail the comparison.
        const QString nome = atteso.section(u'=', 0, 0);
        EXPECT_EQ(a.ini.read(chiave, nome, "-"), atteso.section(u'=', 1)) << qPrintable(nome);
    }

    // The printer is set up with what was just stored.
    EXPECT_EQ(a.stato.parametri.Stampante_Impostata, 1);
    // With Orientamento_1 chosen, the page length is the 45 of Nr_Int_O, not the 60 of Nr_Int.
    EXPECT_EQ(a.stato.parametri.Righe_Pagina, 45);
    EXPECT_EQ(a.stampante->indiceCorrente(), 1);
    // Arial is the choice made in Fnt_Comp, not the Times New Roman of Fnt_Norm: Tipo_Car_2 sets
    // the printer up with the compressed font, in bold because St_Grassetto is ticked.
    EXPECT_EQ(a.stampante->font(), (FontStampa{"Arial", 7, true}));
    EXPECT_EQ(a.stampante->orientamento(), Stampante::kOrizzontale);

    Frmlstamp riaperta(a.stato);
    EXPECT_EQ(campo<QListWidget>(riaperta, "Lista")->currentRow(), 1);
    EXPECT_EQ(testo(riaperta, "Nr_Int"), "60");
    EXPECT_EQ(testo(riaperta, "Nr_Int_O"), "45");
    EXPECT_EQ(testo(riaperta, "Mar_Sup"), "3");
    EXPECT_EQ(testo(riaperta, "Mar_Inf"), "2");
    EXPECT_EQ(testo(riaperta, "Path_File_Tmp"), cartella);
    EXPECT_EQ(font(riaperta, "Fnt_Norm"), "Times New Roman");
    EXPECT_EQ(font(riaperta, "Fnt_Comp"), "Arial");
    EXPECT_TRUE(campo<QCheckBox>(riaperta, "St_Grassetto")->isChecked());
    EXPECT_TRUE(scelto(riaperta, "Tipo_Car_1")); // "Italico" comes back as compressed
    EXPECT_TRUE(scelto(riaperta, "Orientamento_1"));
}

TEST(Frmlstamp, FolderThatCannotBeMadeStoresNothing) {
    AmbienteStampa a;
    // An ordinary file where the parent folder should be makes creating "un_file/sotto" fail.
    QFile file(a.percorso("un_file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Frmlstamp w(a.stato);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    imposta(w, "Path_File_Tmp", a.percorso("un_file/sotto"));
    conferma(w);
    const QStringList testi = a.dialoghi.testi();
    // Two messages in a fixed order: the error met while making the folder, then the notice that
    // the path isn't valid.
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi[0].startsWith("Si è verificato il seguente errore nella Sub <OK>:\n\r"));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(testi[1], "Il percorso indicato per i file temporanei non è corretto o non esiste");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Path_File_Tmp");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(a.ini.read("STAMPANTE", "Printer", "-"), "-");
}

TEST(Frmlstamp, EmptyFolderStoresTheDefaultFolder) {
    AmbienteStampa a;
    const QByteArray home = qgetenv("HOME");
    // HOME points into the temporary folder before cartellaPredefinita() is read, so the expected
    // path and the one the window uses are worked out from the same place, away from the real
    // home.
    qputenv("HOME", QFile::encodeName(a.cartella.path()));
    const QString predefinita = Frmlstamp::cartellaPredefinita();
    {
        // The inner scope ends the window before HOME is put back. The blanks typed as folder must
        // count as empty.
        Frmlstamp w(a.stato);
        imposta(w, "Path_File_Tmp", "   ");
        conferma(w);
    }
    qputenv("HOME", home);
    EXPECT_EQ(a.ini.read("AMBIENTE", "PATH_FILE_TEMP", ""), predefinita + QDir::separator());
    EXPECT_TRUE(QDir(predefinita).exists());
}

TEST(Frmlstamp, NoPrinterHighlightedAsksForOne) {
    AmbienteStampa a;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    // Index -1 means no current printer, so no row is highlighted and the font list stays empty.
    a.stampante->impostaStampanti(a.stampante->stampanti(), -1);
    Frmlstamp w(a.stato);
    EXPECT_EQ(campo<QComboBox>(w, "Fnt_Norm")->count(), 0);
    // Typed into the editable lists so that the required fields are filled and ok gets as far as
    // asking for the printer.
    campo<QComboBox>(w, "Fnt_Norm")->setEditText("Courier New");
    campo<QComboBox>(w, "Fnt_Comp")->setEditText("Courier New");
    conferma(w);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre scegliere la stampante prima di confermare"});
    EXPECT_EQ(a.ini.read("STAMPANTE", "Printer", "-"), "-");
}

TEST(Frmlstamp, CancelStoresNothing) {
    AmbienteStampa a;
    Frmlstamp w(a.stato);
    imposta(w, "Nr_Int", "10");
    campo<QPushButton>(w, "annulla")->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // Neither opening nor cancelling may create the settings file.
    EXPECT_FALSE(QFile::exists(a.stato.fileImpostazioni));
    EXPECT_EQ(a.stato.parametri.Stampante_Impostata, 0);
}

TEST(Frmlstamp, NumberFieldsTakeOnlyNumbersAndGoYellowWithTheFocus) {
    AmbienteStampa a;
    Frmlstamp w(a.stato);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* righe = campo<QLineEdit>(w, "Nr_Int");
    // Emptied first, since the field opens with 66 and the typed digits would join them.
    righe->clear();
    righe->setFocus();
    // Sent key by key, because setText() would bypass a check on typed input; the letter must be
    // dropped and the digits around it kept.
    QTest::keyClicks(righe, "6a0");
    EXPECT_EQ(righe->text(), "60");
    EXPECT_EQ(righe->palette().color(QPalette::Base), QColor(Qt::yellow));
    // Moving the focus away must bring the white background back.
    campo<QLineEdit>(w, "Mar_Sup")->setFocus();
    EXPECT_EQ(righe->palette().color(QPalette::Base), QColor(Qt::white));
}
