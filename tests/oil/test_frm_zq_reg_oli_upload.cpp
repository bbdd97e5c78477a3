/*
 * Drives the oil register window through its controls and checks what it does with the two upload
 * files. The fixture stores record "012" and a print with no preview; a test then opens the
 * window, sets year, kind, destination and dates, queues the answer of the file dialog and presses
 * "CmdOK" through ok(). The results are read from three places: the window's labels and state, the
 * files on disk, and the record read again from the database. Whatever the window takes from the
 * database on opening must be in place before apri(). The dates go in after the year, and the end
 * date also sets the send date that appears in the file names.
 */
#include "FinestraRegistroOlioDiProva.h"
#include "RecordUploadOlioAttesi.h"

#include "core/PercorsoAbbreviato.h"
#include "oil/Par_ROli.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

using namespace RecordUploadOlioAttesi;

namespace {

// The window with the upload data of the register fixture: export record "012" with the
// option on, slot 1 for depot 000 and slot 2 for depot 001, the folder "sian/".
class FinestraUploadOlio : public FinestraRegistroOlio {
protected:
    void SetUp() override {
        FinestraRegistroOlio::SetUp();
        preparaUpload(cartellaSian());
        // An empty callback stands in for the on-screen preview, so a print goes on to its end
        // message without showing a page.
        suiteStato->stampa.mostraVideo = [](const QString&) {
        };
    }
    // Opens the window ready for a print with known page settings. They are assigned after apri(),
    // so they replace whatever opening the window left there: 66 lines a page and no top or bottom
    // margin.
    void apriPerStampa() {
        apri();
        suiteStato->stampa.parametri.Orientamento_Stampa = QStringLiteral("1");
        suiteStato->stampa.parametri.Righe_Pagina = 66;
        suiteStato->stampa.parametri.Margine_Superiore = 0;
        suiteStato->stampa.parametri.Margine_Inferiore = 0;
    }
    // Path given as the answer to the file dialog. The date in the name is the end of the period
    // the tests print, 31/03/2025.
    QString fileRegistro() const {
        return lavoro.filePath(QStringLiteral("Reg_Olio_20250331.txt"));
    }
    // Builds the path of an upload file of depot 000. The parts are joined as plain text, so
    // cartellaSian() has to end with a slash.
    QString fileUpload(const QString& nome) const {
        return cartellaSian() + QStringLiteral("000/") + nome;
    }
    // The end message of a final print that delivered both files, named as the window shows.
    QString fine(const QString& operazioni = kOperazioni) const {
        // The message is compared as a whole, so the odd "\n\r" order and the closing of the
        // folder name with "000>" are part of what is checked. Pass another operations name when
        // the progressive is not the first one.
        return QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") + cartellaSian() +
               QStringLiteral("000>: ") + operazioni + QStringLiteral(", ") + kAnagrafiche;
    }
    // A file that cannot be opened gives an empty array, so a file that was not written shows up
    // as a content mismatch in the comparison.
    QByteArray contenuto(const QString& percorso) const {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Record "012" with slot s's OPERREGI progressive as given, the rest as stored.
    void progressivoOperazioni(int slot, int valore) {
        // The whole record is read, one value is changed and the whole is written back, which is
        // how the rest stays as stored. Slots count from 1 and the array from 0: slot 2 is element
        // 1. The slot is not range checked, so pass an existing one.
        ParametriExportOlio p = exportOlio();
        p.progressiviOperazioni[static_cast<size_t>(slot - 1)] = valore;
        VettoreParametri v{};
        p.codificaTutto(v);
        ContestoSuite s = suite();
        // A failed ASSERT leaves this helper and not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 1, kRecordExportOlio, v).ok());
    }
    // Empties the recorded messages before the click, so that dialoghi.testi() afterwards holds
    // those of this run alone. Queued events are processed before returning, because the
    // expectations read the controls at once.
    void ok() {
        dialoghi.svuota();
        c<QPushButton>("CmdOK")->click();
        QApplication::processEvents();
    }
};

// Starts with the option stored as off and turns it on by hand, then follows one final print from
// the proposed names to the files, the register's note, the stored record and the state of the
// parties.
TEST_F(FinestraUploadOlio, DefinitivaDiMarzoConIFileDallaFinestra) {
    // Must come before the window opens, because the tick box takes its first state from this
    // field.
    esegui(azienda, "UPDATE XX_PAR_EXPORT SET campo_15 = '0' WHERE cod_rec = '012'");
    apriPerStampa();
    EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
    scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
    // Kind 1 is the final print and destination 2 is a file, which is why a file choice is queued
    // further down.
    opzione("Tstampa", 1)->click();
    opzione("dstampa", 2)->click();
    scrivi("TData", QStringLiteral("01/03/2025"), "TDataF");
    // Leaving the end date copies it into the send date.
    scrivi("TDataF", QStringLiteral("31/03/2025"), "TData");
    EXPECT_EQ(testo("DT_Upload"), "31/03/2025");
    // One click has to tick the box, enable the three upload controls and fill both labels. The
    // names are already complete here, before anything is written.
    casella("Genera_File_UpLoad")->click();
    EXPECT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    EXPECT_TRUE(c("DT_Upload")->isEnabled());
    EXPECT_TRUE(c("Nota")->isEnabled());
    EXPECT_TRUE(casella("A_Scelta")->isEnabled());
    EXPECT_EQ(testo("Nome_File_upload_1"), fileUpload(kOperazioni));
    EXPECT_EQ(testo("Nome_File_upload_2"), fileUpload(kAnagrafiche));

    // Queued before ok(), since the click runs the whole print and the dialog is answered inside
    // it.
    dialoghi.scegliFile(fileRegistro());
    ok();
    // Comparing the full list also proves that no warning or question came up beside the end
    // message.
    EXPECT_EQ(dialoghi.testi(), QStringList{fine()});
    // The bytes are compared, so the order of the records and their line ends count as well as
    // their text.
    EXPECT_EQ(contenuto(fileUpload(kOperazioni)), righeFile({kRecord101, kRecord102, kRecord103}));
    EXPECT_EQ(contenuto(fileUpload(kAnagrafiche)), righeFile({kSoggetto100, kSoggetto200}));
    QFile registro(fileRegistro());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // Splitting at CR LF gives whole lines, so the search below matches the note only if it fills
    // a line by itself.
    const QStringList righe = Cp1252::decode(registro.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype nota = righe.indexOf(
        QStringLiteral("Nome File OPERAZIONI:<") + fileUpload(kOperazioni) +
        QStringLiteral("> - Nome File ANAGRAFICHE:<") + fileUpload(kAnagrafiche) + u'>');
    // indexOf gives -1 when the note is absent. Requiring more than 0 also guarantees a line
    // before it, which the next check reads.
    ASSERT_GT(nota, 0);
    // The rule above the note is as wide as a register line, 197 characters.
    EXPECT_EQ(righe.at(nota - 1), QString(197, u'='));

    const VettoreParametri v = vettoreExport();
    // These fields hold one value per slot, one after the other, with slot 1 first: 10 characters
    // for a date and 5 for a progressive. The left part is therefore what the print stored for
    // depot 000.
    EXPECT_EQ(v[6].left(10), "31/03/2025");
    EXPECT_EQ(v[9].left(10), "31/03/2025");
    EXPECT_EQ(v[8].left(5), "00001");
    EXPECT_EQ(v[11].left(5), "00001");
    // The two parties whose records went into the second file are both left in state 2.
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
    // The labels keep the names of the files just written.
    EXPECT_EQ(testo("Nome_File_upload_1"), fileUpload(kOperazioni));
}

// Checks that the progressive is taken from the database when it is needed: a change made in the
// parameters window shows in the label at once, and the print saves its own slot without putting
// back old values of the other.
TEST_F(FinestraUploadOlio, ProgressiviInviiNominanoSubitoIFileEAltriSlotRestano) {
    apriPerStampa();
    // The record is as the fixture stored it, with the option on, so no click is needed here.
    ASSERT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
    opzione("Tstampa", 1)->click();
    opzione("dstampa", 2)->click();
    scrivi("TData", QStringLiteral("01/03/2025"), "TDataF");
    scrivi("TDataF", QStringLiteral("31/03/2025"), "TData");
    EXPECT_EQ(testo("Nome_File_upload_1"), fileUpload(kOperazioni));

    // Slot 1's progressive set to 00010 in the parameters window: the next name at once.
    finestre.modali.insert(kFinestraQ_OlPaEx, [this](const Apertura&) {
        // Plays the part of the user in the parameters window. It runs while the button's click is
        // being handled, so the new value is in the database when the window reads the record
        // again.
        progressivoOperazioni(1, 10);
        return QVariant();
    });
    c<QPushButton>("Cmd_Pro")->click();
    // The record keeps the last progressive used and the name takes the next: 10 stored gives
    // 00011. The date part is the send date, 31/03/2025.
    const QString undicesimo = QStringLiteral("RSSMRA80A01H501U_20250331_00011_OPERREGI.txt");
    EXPECT_EQ(testo("Nome_File_upload_1"), fileUpload(undicesimo));

    // Slot 2 changed meanwhile by another workstation: the final print leaves it.
    progressivoOperazioni(2, 9);
    dialoghi.scegliFile(fileRegistro());
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{fine(undicesimo)});
    EXPECT_TRUE(QFileInfo::exists(fileUpload(undicesimo)));
    // Read again from the database. Slot 1 went from 10 to 11, the number just used, while slot 2
    // keeps the 9 written after the window had opened. Saving the record as the window first read
    // it would have lost that 9.
    const ParametriExportOlio p = exportOlio();
    EXPECT_EQ(p.progressiviOperazioni[0], 11);
    EXPECT_EQ(p.progressiviOperazioni[1], 9);
    EXPECT_EQ(p.dateInvioOperazioni[1], "15/01/2025");
}

// Depot 005 has no slot in record "012". Choosing it has to warn, untick the option, disable its
// controls and empty both names.
TEST_F(FinestraUploadOlio, DepositoSenzaSlotSpegneIFile) {
    // Inserted before apri() so that the depot list of the window contains it.
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('005', 0, 'Deposito Sud')");
    apri();
    ASSERT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    EXPECT_FALSE(testo("Nome_File_upload_1").isEmpty());
    // Leaves the list of messages empty, so the exact comparison below sees what the change of
    // depot produced.
    dialoghi.svuota();
    auto* depositi = c<QComboBox>("Deposito_Sel");
    // The list gets the focus, changes and then loses it to "TData", as it would by hand, so
    // handling tied to leaving the control runs too.
    depositi->setFocus();
    QApplication::processEvents();
    depositi->setCurrentIndex(depositi->findText(QStringLiteral("005 - Deposito Sud")));
    c("TData")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"il deposito <005> non è configurato per la gestione del file UPLOAD. "
                          "La gestione del file verrà disattivata"});
    EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
    EXPECT_FALSE(c("DT_Upload")->isEnabled());
    EXPECT_FALSE(casella("A_Scelta")->isEnabled());
    EXPECT_EQ(testo("Nome_File_upload_1"), "");
    EXPECT_EQ(testo("Nome_File_upload_2"), "");
    // Slots count from 1, so 0 stands for a depot without one.
    EXPECT_EQ(finestra->stato().Pos_Dep_UpLoad, 0);
}

// A register reduced to its summary has no upload files. The second half covers the choice of all
// depots, which belongs to no single slot.
TEST_F(FinestraUploadOlio, SoloRiepilogoSpegneIFileETuttiIDepositiUsaLoSlot1) {
    apri();
    ASSERT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    casella("Solo_Riepilogo")->click();
    EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
    EXPECT_EQ(testo("Nome_File_upload_1"), "");
    // Ticked again, it names the files of the depot's slot.
    casella("Solo_Riepilogo")->click();
    // Clearing the summary does not bring the option back by itself. If it did, this click would
    // turn it off again and the label would be empty.
    casella("Genera_File_UpLoad")->click();
    EXPECT_TRUE(testo("Nome_File_upload_1").endsWith(QStringLiteral("_00001_OPERREGI.txt")));
    // All depots: slot 1 still.
    casella("TuttiIDepositi")->click();
    EXPECT_EQ(finestra->stato().Pos_Dep_UpLoad, 1);
    EXPECT_TRUE(testo("Nome_File_upload_1").endsWith(QStringLiteral("_00001_OPERREGI.txt")));
}

// Record "012" read again through either parameters button turns the files on only where the
// print takes them: a summary run after it writes no telematic file.
TEST_F(FinestraUploadOlio, ParametriRilettiNonAccendonoIFileDeiRiepiloghi) {
    // Both parameter windows close at once and change nothing, so what follows can come only from
    // the record being read again, with its option still on.
    finestre.modali.insert(kFinestraQ_OlPaEx, [](const Apertura&) { return QVariant(); });
    finestre.modali.insert(kFinestraPar_ROli, [](const Apertura&) { return QVariant(); });
    apriPerStampa();
    // Selects a summary in place of the register, which unticks the option although the record has
    // it on.
    opzione("Sc_St", 1)->click();
    EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
    for (const char* pulsante : {"Cmd_Pro", "Cmd_Par"}) {
        c<QPushButton>(pulsante)->click();
        EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked()) << pulsante;
        EXPECT_EQ(testo("Nome_File_upload_1"), "") << pulsante;
    }
    scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
    opzione("dstampa", 2)->click();
    scrivi("TData", QStringLiteral("01/01/2025"), "TDataF");
    scrivi("TDataF", QStringLiteral("31/03/2025"), "TData");
    dialoghi.scegliFile(fileRegistro());
    ok();
    // Only the last message is compared, so earlier ones are allowed. On an empty list value(-1)
    // gives an empty string and the test fails without stopping.
    EXPECT_EQ(dialoghi.testi().value(dialoghi.testi().size() - 1), "Elaborazione Terminata")
        << dialoghi.testi().join(" / ").toStdString();
    // The list is also empty when the folder does not exist, so both outcomes count as no file
    // written.
    EXPECT_TRUE(QDir(cartellaSian() + QStringLiteral("000"))
                    .entryList({QStringLiteral("*.txt")}, QDir::Files)
                    .isEmpty());

    // Back on the register, the option follows the record again.
    opzione("Sc_St", 0)->click();
    // The record was on all the time. With the register selected, reading it again ticks the box
    // and names the files; the progressive is still the first, as the summary used none.
    c<QPushButton>("Cmd_Pro")->click();
    EXPECT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    EXPECT_EQ(testo("Nome_File_upload_1"), fileUpload(kOperazioni));
}

TEST_F(FinestraUploadOlio, FileDiUnaCartellaLungaMostratiColNomeInteroEIlPercorsoNelSuggerimento) {
    // The files' folder lies in the program folder, which lies deep.
    const QString programma =
        lavoro.filePath(QStringLiteral("una cartella del programma lunga come quella di chi lo "
                                       "installa in profondità"));
    ASSERT_TRUE(QDir().mkpath(programma));
    // Set before apri(), because the relative upload folder is resolved against this one.
    // encodeName turns the accented path into the bytes the file system expects.
    qputenv("QLUTEM_HOME", QFile::encodeName(programma));
    // Runs on every way out of the test, including a failed ASSERT, so the variable does not reach
    // the tests that follow.
    const auto ripristina = qScopeGuard([] { qunsetenv("QLUTEM_HOME"); });
    ParametriExportOlio p = exportOlio();
    // A relative folder: joined to the program folder and the depot it becomes ".../upload/000/",
    // the prefix checked below.
    p.cartella = QStringLiteral("upload/");
    VettoreParametri v{};
    p.codificaTutto(v);
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 1, kRecordExportOlio, v).ok());
    apri();
    scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
    opzione("Tstampa", 1)->click();
    ASSERT_TRUE(casella("Genera_File_UpLoad")->isChecked());
    // Lets the layout settle, since the shortened text depends on the width the labels end up
    // with.
    QApplication::processEvents();
    // Two files of one folder, told apart by the end of their names.
    for (const auto& [etichetta, tipo] : {std::pair{"Nome_File_upload_1", "_OPERREGI.txt"},
                                          {"Nome_File_upload_2", "_ANAGFCTO.txt"}}) {
        auto* l = c<QLabel>(etichetta);
        const QString cartella = programma + QStringLiteral("/upload/000/");
        // The label's text stays the full path, and the shortened form is asked of
        // PercorsoAbbreviato. Code that reads the label therefore still gets a usable path.
        const QString percorso = l->text();
        ASSERT_TRUE(percorso.startsWith(cartella)) << percorso.toStdString();
        const QString nome = percorso.mid(cartella.size());
        EXPECT_TRUE(nome.endsWith(QLatin1String(tipo))) << nome.toStdString();
        const PercorsoAbbreviato* abbreviato = PercorsoAbbreviato::di(l);
        ASSERT_NE(abbreviato, nullptr) << etichetta;
        const QString mostrato = abbreviato->testoMostrato();
        // Makes sure the path really was too long for the label. Otherwise the next two checks
        // would hold without any shortening.
        EXPECT_NE(mostrato, percorso) << etichetta;
        EXPECT_TRUE(mostrato.endsWith(u'/' + nome)) << mostrato.toStdString();
        // Measured with the label's own font and inner width, so the check does not depend on the
        // fonts of the machine.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(mostrato), l->contentsRect().width());
        EXPECT_EQ(l->toolTip(), percorso);
    }
}

} // namespace
