/*
 * Drives the invoice import window through its own widgets and checks the dialogs, the stored
 * parameters, the log and the file handed to the desktop. A test opens the window with apri, fills
 * the numbered boxes and the period, queues the answers and presses a button; campo reads back
 * what reached the parameter record. Tests that run an import first point the temporary folder in
 * the settings file to a directory of their own, where the log is then expected.
 */
#include "support/FileIlleggibile.h"
#include "support/FinestraImportDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "exchange/invoice_import/Q_ImpFFe.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>

#include <memory>

namespace {

class FinestraQ_ImpFFe : public FinestraImportDiProva<Q_ImpFFe> {
protected:
    // Can be called again in the same test: the window is then filled from the stored record,
    // which shows what a save has really kept.
    void apri(const QString& tipoLavoro = "03") {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        apriCon(apertura);
    }
    // Sets each date and then leaves the field for the other one, as a user would, because setting
    // the text alone moves no focus. Callers empty the dialog list afterwards, so that only what
    // the button raises is compared.
    void periodo(const QString& da, const QString& a_) {
        auto* inizio = c<CampoData>("TData");
        auto* fine = c<CampoData>("TDataF");
        inizio->setText(da);
        lascia(inizio, fine);
        fine->setText(a_);
        lascia(fine, inizio);
    }
    // Adds the codes to the chart of accounts in which the save looks up the accounts typed in the
    // boxes.
    void conti(const QStringList& codici) {
        for (const QString& codice : codici)
            a.esegui(a.archivi(),
                     "INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont) VALUES ('STD', ?)",
                     {codice});
    }
    // Reads one column of the window's single record. The value is dereferenced without a test, so
    // the record must exist: call it after apri, which creates it at the first opening.
    QString campo(const char* nome) {
        const SqlServerDiProva::DellaProva dellaProva;
        return a.azienda
            .scalare(QString("SELECT %1 FROM XX_PAR_EXPORT WHERE cod_rec = '005'").arg(nome))
            .valore->toString();
    }
};

TEST_F(FinestraQ_ImpFFe, FirstOpeningCreatesTheRecordAndShowsItsDefaults) {
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(finestra->windowTitle(), "Importazione FATTURE su q/ da Procedura Esterna");
    EXPECT_EQ(box(1)->text(), "Import Fatture su q/");
    EXPECT_EQ(box(4)->text(), "");
    EXPECT_EQ(box(5)->text(), "ANA_CLI.TXT");
    EXPECT_EQ(box(13)->text(), "090");
    EXPECT_EQ(box(14)->text(), "093");
    EXPECT_EQ(box(15)->text(), "FA");
    EXPECT_EQ(box(16)->text(), "ND");
    EXPECT_EQ(box(6)->text(), "");
    EXPECT_FALSE(box(6)->isEnabled());
    // isVisible is false for a child of a hidden window as well, so this check tells something
    // only because the window is shown, as the type label test confirms.
    EXPECT_FALSE(box(28)->isVisible());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraQ_ImpFFe, TheTypeFrameNamesTheInvoicesItImports) {
    ASSERT_NO_FATAL_FAILURE(apri());
    auto* tipo = c<QLabel>("Lb_Tp_Exp");
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->text(), "Import Fatture Emesse");
    EXPECT_TRUE(tipo->isVisible());
    ASSERT_TRUE(tipo->parentWidget());
    EXPECT_EQ(tipo->parentWidget()->objectName(), "Frm_Sce");
    EXPECT_EQ(qobject_cast<QGroupBox*>(tipo->parentWidget())->title(), "Tipo Esportazione");
}

TEST_F(FinestraQ_ImpFFe, SaveChecksTheAccountsAndKeepsEachPartInPlace) {
    // All accounts used below exist except 99999, so a complaint about an account can only come
    // from that one.
    conti({"0501001", "58100", "58200", "0601001", "0801005", "0801006"});
    ASSERT_NO_FATAL_FAILURE(apri());
    casella("Varia_Par")->setChecked(true);
    // Once the parameters are open for change, the run and the link tables stay locked until a
    // save succeeds.
    EXPECT_FALSE(c<QPushButton>("CmdOK")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Ges_Tab")->isEnabled());
    box(4)->setText("/dati/consorzio");
    box(12)->setText("0501001");
    box(18)->setText("01");
    box(20)->setText("Q");
    box(21)->setText("02");
    box(22)->setText("58200");
    box(23)->setText("0601001");
    box(24)->setText("0801005");
    box(25)->setText("0801006");
    clic("Cmd_Salva");
    // Box 19 was left empty. The save stops at the first problem, shows one message and puts the
    // focus on the box concerned.
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Il campo < 19> non può essere nullo"});
    EXPECT_EQ(QApplication::focusWidget(), box(19));
    a.dialoghi.svuota();
    box(19)->setText("58100");
    box(23)->setText("99999");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Il conto <99999> non esiste"});
    a.dialoghi.svuota();
    box(23)->setText("0601001");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    EXPECT_TRUE(c<QPushButton>("CmdOK")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Cmd_Ges_Tab")->isEnabled());
    // Six parts of fixed width, 3 + 2 + 10 + 3 + 2 + 10 = 30 characters, for boxes 17 to 22: ZAV
    // stands where box 17 is empty, then 01, 58100 padded to ten, Q padded to three, 02 and 58200
    // padded to ten. Changing one width would shift the parts after it.
    EXPECT_EQ(campo("campo_14"), "ZAV0158100     Q  0258200     ");

    // Reading back cuts the text at the same places, drops the padding and shows ZAV as an empty
    // box.
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(box(17)->text(), "");
    EXPECT_EQ(box(19)->text(), "58100");
    EXPECT_EQ(box(20)->text(), "Q");
    EXPECT_EQ(box(22)->text(), "58200");
}

TEST_F(FinestraQ_ImpFFe, ThePeriodMustStayInOneYearAndNoToTheBackupChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(apri());
    // One month long, but it crosses the turn of the year. It is refused before the question about
    // the backup, so no answer is queued.
    periodo("15/12/2023", "15/01/2024");
    a.dialoghi.svuota();
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.testi(),
              QStringList{"Non è consentita la importazione di Fatture a cavallo di due esercizi"});
    a.dialoghi.svuota();
    periodo("01/01/2024", "31/12/2024");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    clic("CmdOK");
    // The backup question is the only dialog: after a no, the run does not start.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Import Fatture");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Prima di utilizzare il presente programma si consiglia di eseguire le copie degli "
              "archivi.\r\nVuoi Continuare ?");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("TData"));
}

TEST_F(FinestraQ_ImpFFe, OpenedInAnotherModeItStillWorksOnItsOwnRecordAndLinks) {
    ASSERT_NO_FATAL_FAILURE(apri("00"));
    EXPECT_EQ(box(5)->text(), "ANA_CLI.TXT");
    // The window was opened with 00 but passes on 03, here and when it opens the link tables.
    EXPECT_EQ(finestre.ultimi.Tipo_Lavoro, "03");
    clic("Cmd_Ges_Tab");
    ASSERT_EQ(finestre.aperte, QStringList{kFinestraTb_Ex_Fe});
    EXPECT_EQ(finestre.aperture.at(0).Tipo_Lavoro, "03");
}

// The whole run from the window on an invoice whose customer the host lacks: the document is
// refused at the head check, listed in the log named after the end date, and the end points to
// the log.
TEST_F(FinestraQ_ImpFFe, RunReadsTheFileAndLogsUnderTheEndDate) {
    QTemporaryDir origine(QStringLiteral("/tmp/fe-XXXXXX"));
    // At most 29 characters, so that with the slash added below the path stays within 30.
    ASSERT_LE(origine.path().size(), 29);
    QTemporaryDir temp;
    // Written before the window opens, and with the closing slash, since the log's name is joined
    // to this folder.
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    QFile file(origine.filePath("FATT.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A head alone is enough: the customer is unknown, so the document is refused before any rows
    // matter.
    file.write(Cp1252::encode("T;x;09999999999;K;FATTURA;05/03/2024;12;;;PAG1;;100;122;\r\n"));
    file.close();
    ASSERT_NO_FATAL_FAILURE(apri());
    box(4)->setText(origine.path() + "/");
    box(5)->setText("FATT.TXT");
    periodo("01/01/2024", "31/12/2024");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // backup
    a.dialoghi.rispondi(true); // go on after the refused document
    clic("CmdOK");
    const QStringList testi = a.dialoghi.testi();
    ASSERT_GE(testi.size(), 3) << testi.join(" / ").toStdString();
    EXPECT_TRUE(testi[1].startsWith("Non esiste su q/ il cliente con CF o PI <09999999999>. Il "
                                    "documento n.<12> del <05/03/2024> verrà scartato."))
        << testi[1].toStdString();
    EXPECT_EQ(testi[2], "Non sono stati individuati Documenti da importare");
    // The end date 31/12/2024 goes into the name turned round, as 20241231.
    const QString log = temp.filePath("Imp_FAT_al_20241231.log");
    QFile letto(log);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(letto.readAll()),
              "Il Documento n.12 del 05/03/2024 è stato scartato. Non esiste su q/ il cliente con "
              "CF o PI <09999999999>. Il documento n.<12> del <05/03/2024> verrà scartato.\r\n");
    // value(3) gives an empty text if there is no fourth dialog, so the check fails without
    // reading past the list.
    EXPECT_EQ(testi.value(3), "Controllare il file <" + log +
                                  "> relativo ai Documenti che hanno presentato errori durante "
                                  "l'elaborazione.");
    EXPECT_EQ(campo("campo_02"), "");
    EXPECT_EQ(desktop.aperti.size(), 1);
}

TEST_F(FinestraQ_ImpFFe, ALoggedErrorIsAnnouncedAndTheLogOpened) {
    QTemporaryDir origine(QStringLiteral("/tmp/fe-XXXXXX"));
    ASSERT_LE(origine.path().size(), 29);
    QTemporaryDir temp;
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    QFile file(origine.filePath("FATT.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sixth field, counted from one, holds a date that does not exist. No period is set in
    // this test, so the log's name has no date part.
    file.write(Cp1252::encode("T;x;0999;K;FATTURA;31/02/2024;12;;;PAG1;;100;122;\r\n"));
    file.close();
    ASSERT_NO_FATAL_FAILURE(apri());
    box(4)->setText(origine.path() + "/");
    box(5)->setText("FATT.TXT");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(true);
    clic("CmdOK");
    const QString log = temp.filePath("Imp_FAT.log");
    const QStringList testi = a.dialoghi.testi();
    // In order: the backup question, the refused line, the notice that no document was found and
    // the pointer to the log.
    ASSERT_EQ(testi.size(), 4) << testi.join(" / ").toStdString();
    EXPECT_TRUE(testi[1].startsWith("Sulla riga n.<1> del file il campo n.<6> contiene "
                                    "<31/02/2024>"));
    EXPECT_EQ(testi[3], "Controllare il file <" + log +
                            "> relativo ai Documenti che hanno presentato errori durante "
                            "l'elaborazione.");
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), log);
}

// A file that opens but cannot be read is reported, not taken for a file without documents.
TEST_F(FinestraQ_ImpFFe, AnUnreadableFileIsReported) {
    QTemporaryDir origine(QStringLiteral("/tmp/fe-XXXXXX"));
    ASSERT_LE(origine.path().size(), 29);
    QTemporaryDir temp;
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    ASSERT_TRUE(collegaFileIlleggibile(origine.filePath("FATT.TXT")));
    ASSERT_NO_FATAL_FAILURE(apri());
    box(4)->setText(origine.path() + "/");
    box(5)->setText("FATT.TXT");
    a.dialoghi.svuota();
    // One answer is enough, for the backup: the read error is announced without a question about
    // going on.
    a.dialoghi.rispondi(true);
    clic("CmdOK");
    const QStringList testi = a.dialoghi.testi();
    // There is no fourth dialog about the log, because no document was refused.
    ASSERT_EQ(testi.size(), 3) << testi.join(" / ").toStdString();
    EXPECT_TRUE(testi[1].contains("errore nella Sub Esamina_FATTURE")) << testi[1].toStdString();
    // The message must carry the system's own text for EIO together with the file's path.
    EXPECT_TRUE(testi[1].contains(erroreDiSistema(EIO, origine.filePath("FATT.TXT"))))
        << testi[1].toStdString();
    EXPECT_EQ(testi[2], "Non sono stati individuati Documenti da importare");
}

} // namespace
