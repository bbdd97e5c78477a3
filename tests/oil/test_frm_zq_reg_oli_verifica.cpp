/*
 * Exercises the verification kind of the register window, "Tstampa" 2, against stored dates of
 * last prints. Rows written by progresso() decide the period the window locks; ok() then runs the
 * print, and the tests read the dialogs, the printed file and the stored totals. Those rows must
 * exist before the kind is chosen, because the choice reads them. Answers to dialogs are queued in
 * the order in which the run asks for them.
 */
#include "FinestraRegistroOlioDiProva.h"

#include "platform/Cp1252.h"
#include "suitedb/RecordProgressivi.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>

namespace {

// "Verifica" in the window: it locks the period to 1 January - last final print of the
// chosen depot, and "&Ok" runs the verification print.
class VerificaDallaFinestra : public FinestraRegistroOlio {
protected:
    void SetUp() override {
        FinestraRegistroOlio::SetUp();
        suiteStato->stampa.mostraVideo = [](const QString&) {
        };
    }
    // Stores a last print of 2025 for a depot, with its date and the number of its last row. The
    // year is fixed, so a test about another year writes its row directly.
    void progresso(const QString& deposito, const QString& data, qint32 riga = 3) {
        ContestoSuite s = suite();
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCSO", deposito, 2025, riga, 2, data).ok());
    }
    // The name carries 07/03/2025, the date of the last print the tests store for depot 000.
    QString fileVerifica() const {
        return lavoro.filePath(QStringLiteral("Reg_Olio_20250307.txt"));
    }
    // Gives an empty list when the file cannot be opened, so a missing print makes the search for
    // a line fail.
    QStringList righeVerifica() const {
        QFile f(fileVerifica());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // The value comes back as text, so 291.6 is compared without any tolerance.
    QString caricoMemorizzato() {
        return valore("SELECT qta_carichi_sfuso FROM XX_PRO_CATOLIO WHERE cod_cat = 'ITA01' "
                      "AND cod_dep = '000' AND num_esercizio = 2025")
            .toString();
    }
    // Clears the messages first, so the positions and counts checked afterwards start from this
    // run's first dialog.
    void ok() {
        dialoghi.svuota();
        c<QPushButton>("CmdOK")->click();
        QApplication::processEvents();
    }
};

// Two depots with different dates show which one the locked period follows, and the switch back to
// another kind shows that the lock is undone.
TEST_F(VerificaDallaFinestra, SceltaBloccaIlPeriodoDelDepositoScelto) {
    progresso(QStringLiteral("000"), QStringLiteral("07/03/2025"));
    progresso(QStringLiteral("999"), QStringLiteral("15/03/2025"), 9);
    apri();
    EXPECT_TRUE(opzione("Tstampa", 2)->isEnabled());
    EXPECT_TRUE(opzione("Tstampa", 2)->toolTip().isEmpty());
    casella("Solo_Riepilogo")->click();
    casella("TuttiIDepositi")->click();
    // With all depots on, the window shows the date stored for 999. A later 07/03/2025 can then
    // come only from depot 000.
    ASSERT_EQ(testo("Dt_Ult_St"), "15/03/2025");

    opzione("Tstampa", 2)->click();
    // The all-depots option is cleared before the period is set: depot 000's last print.
    EXPECT_EQ(testo("Dt_Ult_St"), "07/03/2025");
    EXPECT_EQ(testo("TData"), "01/01/2025");
    EXPECT_EQ(testo("TDataF"), "07/03/2025");
    // The state keeps the same dates as year, month and day without separators, beside the form
    // shown in the fields.
    EXPECT_EQ(finestra->stato().DataIni, "20250101");
    EXPECT_EQ(finestra->stato().DataFin, "20250307");
    EXPECT_FALSE(c("TData")->isEnabled());
    EXPECT_FALSE(c("TDataF")->isEnabled());
    EXPECT_FALSE(c("Altre_Sel")->isEnabled());
    // Two of these were ticked above, so the loop proves that the choice clears them.
    for (const char* nome :
         {"Solo_Riepilogo", "TuttiIDepositi", "SommaPerCategoria", "Genera_File_UpLoad"})
        EXPECT_FALSE(casella(nome)->isChecked()) << nome;
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    // Another kind unlocks them and proposes the day after the last print again.
    opzione("Tstampa", 0)->click();
    EXPECT_TRUE(c("TData")->isEnabled());
    EXPECT_TRUE(c("Altre_Sel")->isEnabled());
    // 07/03/2025 plus one day, the normal proposal for the next period.
    EXPECT_EQ(testo("TData"), "08/03/2025");
}

// Changing the year while verification is already selected must move the locked period, with no
// second click on the kind.
TEST_F(VerificaDallaFinestra, AltroAnnoPrendeLaSuaUltimaStampa) {
    progresso(QStringLiteral("000"), QStringLiteral("07/03/2025"));
    const QString anno = QString::number(QDate::currentDate().year());
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCSO", "000", QDate::currentDate().year(),
                                          4, 1, "15/02/" + anno)
                    .ok());
    apri();
    // Starts from 2025 explicitly, whatever year the window proposes on opening.
    scrivi("Anno_Sel", QStringLiteral("2025"), "TDataF");
    opzione("Tstampa", 2)->click();
    ASSERT_EQ(testo("TDataF"), "07/03/2025");

    scrivi("Anno_Sel", anno, "Deposito_Sel");
    EXPECT_EQ(testo("Dt_Ult_St"), "15/02/" + anno);
    EXPECT_EQ(testo("TData"), "01/01/" + anno);
    // The end is now the last print of the newly chosen year, and the start is 1 January of that
    // year.
    EXPECT_EQ(testo("TDataF"), "15/02/" + anno);
    EXPECT_EQ(finestra->stato().DataFin, anno + "0215");
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

// With no final print there is no period to verify: one message names the year and the depot, and
// the focus goes back to the option.
TEST_F(VerificaDallaFinestra, SenzaStampaDefinitivaIlMessaggio) {
    apri();
    opzione("Tstampa", 2)->click();
    QApplication::processEvents();
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Nell'anno " + QString::number(QDate::currentDate().year()) +
                          " non risulta stampato il registro del deposito <000 - Deposito "
                          "Centrale>. Impossibile eseguire la stampa di controllo."});
    EXPECT_EQ(dialoghi.voci().value(0).titolo, finestra->windowTitle());
    EXPECT_EQ(fuoco(), opzione("Tstampa", 2));
}

// Runs the verification twice, first with stored totals equal to the movements and then with a
// load that differs, to see when the realignment is offered.
TEST_F(VerificaDallaFinestra, OkStampaLaVerificaERiallinea) {
    progresso(QStringLiteral("000"), QStringLiteral("07/03/2025"));
    // Gives the movements the mark that a final run records, so they count as printed.
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000'");
    // Equal to the movements' own sums: loads 200 + 91,6 = 291,6 and one unload of 50.
    esegui(azienda, "UPDATE XX_PRO_CATOLIO SET qta_carichi_sfuso = 291.6, qta_scarichi_sfuso = 50");
    apri();
    opzione("dstampa", 2)->click();
    opzione("Tstampa", 2)->click();

    // The first dialog is a question, answered No here. The end message is the second one, hence
    // value(1) below.
    dialoghi.rispondi(false);
    dialoghi.scegliFile(fileVerifica());
    ok();
    EXPECT_EQ(dialoghi.testi().value(1), "Elaborazione Terminata")
        << dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(righeVerifica().contains(
        "ITA01       |     291,600|      50,000|     291,600|      50,000|     0,000|       0,000|"
        "       0,000|       0,000|       0,000|     0,000|       0,000|       0,000|       0,000|"
        "       0,000|     0,000|"));
    // Two dialogs and no third: with equal totals nothing is asked about an update.
    EXPECT_EQ(dialoghi.voci().size(), 2);

    // Loads stored one cent too high: the question, and Yes stores the movements' 291,6.
    esegui(azienda, "UPDATE XX_PRO_CATOLIO SET qta_carichi_sfuso = 291.61");
    // The order matters: No to the opening question, the file, then Yes to the update question
    // that now closes the run.
    dialoghi.rispondi(false);
    dialoghi.scegliFile(fileVerifica());
    dialoghi.rispondi(true);
    ok();
    // Stops here if the third dialog is missing, since the next check reads the last one.
    ASSERT_EQ(dialoghi.voci().size(), 3) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(dialoghi.voci().last().titolo, "Aggiornamento Progressivi Carico/Scarico");
    EXPECT_EQ(caricoMemorizzato(), "291.6");
    // The period stays locked after the run.
    EXPECT_FALSE(c("TData")->isEnabled());
    EXPECT_EQ(testo("TDataF"), "07/03/2025");
}

} // namespace
