/*
 * Runs the register print from the window: the checks that stop it, a final and a trial print to
 * file, and what the window shows afterwards. A test opens the window with a fixed page layout,
 * types the period, chooses the file output and queues the file name before ok(). The output is
 * decoded from Windows-1252 and compared line by line. Only the refused runs use periodo(), which
 * sets the fields without the checks made on leaving them.
 */
#include "FinestraRegistroOlioDiProva.h"

#include "platform/Cp1252.h"
#include "suitedb/RecordProgressivi.h"
#include "support/CartelleProva.h"

#include <QFile>
#include <QPushButton>

namespace {

// The window's run: its checks stop with the focus on their field, and a final print to a file
// shows the new progress and proposes the next start.
class StampaRegistroOlioDallaFinestra : public FinestraRegistroOlio {
protected:
    // The period and year set as typed, without leaving the fields.
    void periodo(const QString& dal, const QString& al, const QString& anno) {
        // setText() moves no focus, so inconsistent values can be put in all three fields together
        // before the checks of CmdOK see them.
        c<QLineEdit>("Anno_Sel")->setText(anno);
        c<QLineEdit>("TData")->setText(dal);
        c<QLineEdit>("TDataF")->setText(al);
    }
    // After the base setup the video hook is replaced by an empty one, so a run never opens a
    // viewer.
    void SetUp() override {
        FinestraRegistroOlio::SetUp();
        suiteStato->stampa.mostraVideo = [](const QString&) {
        };
    }
    void apriPerStampa() {
        apri();
        // The chosen printer's section: portrait, 66 lines, no margins.
        suiteStato->stampa.parametri.Orientamento_Stampa = QStringLiteral("1");
        suiteStato->stampa.parametri.Righe_Pagina = 66;
        suiteStato->stampa.parametri.Margine_Superiore = 0;
        suiteStato->stampa.parametri.Margine_Inferiore = 0;
    }
    // March 2025 typed as a user does: the year, then the period.
    void marzo2025() {
        // The order matters: leaving the year proposes a start date, so TData has to be typed
        // after it to keep 01/03/2025.
        scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
        scrivi("TData", QStringLiteral("01/03/2025"), "TDataF");
        scrivi("TDataF", QStringLiteral("31/03/2025"), "TData");
    }
    QString fileRegistro() const {
        return lavoro.filePath(QStringLiteral("Reg_Olio_20250331.txt"));
    }
    // The final line break is cut before splitting, otherwise the list would end with an extra
    // empty string and a 126-line print would count 127. An empty list means that the file could
    // not be opened.
    static QStringList righeDi(const QString& percorso) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = Cp1252::decode(f.readAll());
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.split(QStringLiteral("\r\n"));
    }
    // Empties the recorder before the click, so that messages from leaving a field are not taken
    // for messages of the run.
    void ok() {
        dialoghi.svuota();
        c<QPushButton>("CmdOK")->click();
        QApplication::processEvents();
    }
};

TEST_F(StampaRegistroOlioDallaFinestra, ControlliConIlFuocoSulCampo) {
    struct Caso {
        QString dal;
        QString al;
        QString anno;
        QString messaggio;
        const char* fuoco;
    };
    // Each row breaks one rule: no start date, end before start, a period from 31/12/2024 to
    // 01/01/2025 that spans two years, and a year unknown to the company. The last column is the
    // field that must receive the focus.
    const std::vector<Caso> casi{
        {"  /  /    ", "31/03/2025", "2025", "Il Periodo di Stampa e' obbligatorio", "TData"},
        {"01/04/2025", "31/03/2025", "2025",
         "La Data Finale deve essere maggiore della data Iniziale", "TDataF"},
        {"31/12/2024", "01/01/2025", "2025",
         "Non è consentita la stampa di un periodo a cavallo di due esercizi", "TData"},
        {"01/03/2099", "31/03/2099", "2099",
         "L'esercizio <2099> non esiste su q/. Impossibile proseguire", "Anno_Sel"},
    };
    apri();
    for (const Caso& k : casi) {
        periodo(k.dal, k.al, k.anno);
        // Puts the focus on the button first, so that finding it on a field afterwards proves the
        // failed check moved it there.
        c("CmdOK")->setFocus();
        ok();
        ASSERT_EQ(dialoghi.voci().size(), 1) << k.messaggio.toStdString();
        EXPECT_EQ(dialoghi.voci()[0].testo, k.messaggio);
        EXPECT_EQ(dialoghi.voci()[0].titolo, finestra->windowTitle());
        EXPECT_EQ(fuoco(), c(QString::fromLatin1(k.fuoco))) << k.messaggio.toStdString();
    }
    // None of the refused runs may have marked a movement: the field still holds fifteen zeros.
    EXPECT_EQ(
        valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 <> ?", {QString(15, u'0')})
            .toInt(),
        0);
}

// Compares a whole final print with a stored reference, then the progress it leaves behind. Any
// change in layout, however small, needs a new reference file.
TEST_F(StampaRegistroOlioDallaFinestra, DefinitivaSuFileComeIlRegistroDiRiferimento) {
    apriPerStampa();
    // The processing kind first: choosing it reads the progress and proposes the start again.
    opzione("Tstampa", 1)->click();
    opzione("dstampa", 2)->click();
    marzo2025();
    dialoghi.scegliFile(fileRegistro());
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    const QStringList attese =
        righeDi(CartelleProva::fixture() +
                QStringLiteral("/registri/registro_olio_definitiva_marzo_2025.txt"));
    // Checks the reference before the comparison; if it could not be read, two empty lists would
    // count as equal.
    ASSERT_EQ(attese.size(), 126);
    EXPECT_EQ(righeDi(fileRegistro()), attese);
    EXPECT_EQ(testo("Rig_Ult"), "3");
    EXPECT_EQ(testo("Pag_Ult"), "2");
    // The stored date is 07/03/2025 and not the end of the period, 31/03. The next start follows
    // from it, 08/03/2025, both in the field and as 20250308 in the state.
    EXPECT_EQ(testo("Dt_Ult_St"), "07/03/2025");
    EXPECT_EQ(testo("TData"), "08/03/2025");
    EXPECT_EQ(finestra->stato().DataIni, "20250308");
    EXPECT_EQ(finestra->stato().UltRiga, 3);
    EXPECT_EQ(finestra->stato().UltPag, 2);
}

// Prova is left selected, hence the words STAMPA DI PROVA in the selection line. That line is
// compared up to its trailing blanks and must include the producer code of record 009.
TEST_F(StampaRegistroOlioDallaFinestra, IntestazioneAggiuntivaEProduttoreSuOgniPagina) {
    esegui(azienda, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES "
                    "('017', 'OLEIFICIO DEMO - REG. N. 1')");
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_06 = 'ABC123' WHERE cod_rec = '009'");
    apriPerStampa();
    marzo2025();
    opzione("dstampa", 2)->click();
    dialoghi.scegliFile(fileRegistro());
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    const QStringList righe = righeDi(fileRegistro());
    // 126 lines are a full page of 66 and a second one of 60, the same total as the final print.
    ASSERT_EQ(righe.size(), 126);
    // Two pages of 66 lines, each opening with the extra line.
    EXPECT_EQ(righe[0], "OLEIFICIO DEMO - REG. N. 1");
    const int pagine = static_cast<int>(righe.count("OLEIFICIO DEMO - REG. N. 1"));
    EXPECT_EQ(pagine, 2);
    const auto selezione = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith("Da Data: 01/03/2025 A data: 31/03/2025 - Deposito:");
    });
    ASSERT_NE(selezione, righe.end());
    EXPECT_EQ(*selezione, "Da Data: 01/03/2025 A data: 31/03/2025 - Deposito:000 - Deposito "
                          "Centrale -  CODICE ALFAN.PRODUTTORE: ABC123 STAMPA DI PROVA  ");
}

// Start and end are both 05/03/2025, because the last operation number is shown for a single day.
// After a completed print it must return to 0, so that the next run does not reuse the 4.
TEST_F(StampaRegistroOlioDallaFinestra, UltimaOperazioneAZeroDopoLaStampa) {
    apriPerStampa();
    opzione("dstampa", 2)->click();
    scrivi("Anno_Sel", QStringLiteral("2025"), "TData");
    scrivi("TData", QStringLiteral("05/03/2025"), "TDataF");
    scrivi("TDataF", QStringLiteral("05/03/2025"), "Ult_Riga");
    scrivi("Ult_Riga", QStringLiteral("4"), "TData");
    EXPECT_EQ(testo("Ult_Riga"), "4");
    dialoghi.scegliFile(lavoro.filePath(QStringLiteral("Reg_Olio_20250305.txt")));
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    EXPECT_EQ(testo("Ult_Riga"), "0");
}

// An empty campo_07 has no flags to read. Fl_Riga_Stacco must fall back to "0" during the load,
// and the print that follows has to finish with the usual message alone.
TEST_F(StampaRegistroOlioDallaFinestra, Campo07VuotoStampaSenzaErrori) {
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_07 = '' WHERE cod_rec = '009'");
    apriPerStampa();
    EXPECT_EQ(finestra->stato().Fl_Riga_Stacco, "0");
    marzo2025();
    opzione("dstampa", 2)->click();
    dialoghi.scegliFile(fileRegistro());
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    EXPECT_FALSE(righeDi(fileRegistro()).isEmpty());
}

} // namespace
