/*
 * Drives the cellar register window through its controls against a test database and checks what
 * it shows, enables, reports and keeps in its state. A test first writes the records the window
 * reads on opening, then calls apri(), then types, ticks or moves the focus. Field checks run when
 * the focus leaves a field, so the typing helper names the control that takes over. Messages pile
 * up in the dialogue recorder of the base fixture, and a test that compares the whole list twice
 * empties it in between.
 */
#include "AmbienteFinestreVino.h"

#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordProgressivi.h"
#include "support/ControlliDiProva.h"
#include "support/ProprietaControlli.h"
#include "wine/register/FrmRegcom.h"

#include "core/FiltriTasti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>

namespace {

// The window is a member of the derived fixture, so it is destroyed before the base members it
// works with. Records have to be written before apri(), because the window reads its parameters
// and progress while opening.
class FinestraRegistro : public AmbienteFinestreVino {
protected:
    std::unique_ptr<FrmRegcom> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Answers the parameters window with an empty value, so that a test which triggers it runs
        // on instead of waiting for a user. The opening is still recorded in finestre.aperte.
        finestre.modali.insert(QStringLiteral("Par_RCom"),
                               [](const Apertura&) { return QVariant(); });
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('000', 'Sede', 0, 0), ('001', 'Cantina', 0, 0)");
        // The telematic parameters exist, with both depots: their window is not opened by
        // itself.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_03) VALUES ('030', '000001')");
        // The stock years of the company, so that leaving the year finds them.
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        // When the current year is 2024 the loop writes the same row twice; OR REPLACE lets the
        // second pass through even if the table has a key on it.
        for (const int anno : {2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
    }
    // Stores record "002" as already saved, with the default layouts. A test that is not about its
    // absence calls this before apri(), otherwise the window starts by opening Par_RCom.
    void conRecord002() {
        ContestoSuite s{a.azienda, a.dialoghi};
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(s.azienda, false, p).ok());
    }
    // Writes the progress row of one depot and year: 10 is the last line, pagina the last page and
    // data the last final print as dd/MM/yyyy. A failed ASSERT_TRUE leaves this helper but not the
    // calling test, which would go on without the row.
    void progressivo(const QString& deposito, qint16 anno, qint16 pagina, const QString& data) {
        ContestoSuite s{a.azienda, a.dialoghi};
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(s.azienda, 1, "RCOM", deposito, anno, 10, pagina, data).ok());
    }
    void apri(qint16 variante = 0) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        finestra = std::make_unique<FrmRegcom>(contesto(apertura));
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->displayText(); }
    // The field takes the focus first so that the move to poi makes it lose it, which is when the
    // window checks the value. poi must name an enabled control, since a disabled widget cannot
    // take the focus.
    void scrivi(const QString& nome, const QString& t, const QString& poi) {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    bool selezionata(const QString& nome) { return c<QRadioButton>(nome)->isChecked(); }
    bool abilitato(const QString& nome) { return c<QWidget>(nome)->isEnabled(); }
    // The depot entry chosen and the combo left, as the user does.
    void scegliDeposito(int indice) {
        auto* combo = c<QComboBox>("Deposito_Sel");
        combo->setFocus();
        combo->setCurrentIndex(indice);
        c<QWidget>("CmdOK")->setFocus();
    }
};

// With no record "002" the window must create it and call up the parameters. There is no progress
// row either, so the year falls back to the current one while the start date and the last print
// stay empty.
TEST_F(FinestraRegistro, MissingRecord002IsCreatedAndTheParametersShownFirst) {
    apri();
    EXPECT_EQ(finestre.aperte, QStringList{"Par_RCom"});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'").toInt(), 1);
    EXPECT_EQ(finestra->windowTitle(), "Registro delle Operazioni di Cantina");
    EXPECT_EQ(testo("Anno_Sel"), QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(c<CampoData>("TData")->vuota());
    EXPECT_TRUE(c<QLabel>("Dt_Ult_St")->text().isEmpty());
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), "000 - Sede");
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_TRUE(abilitato("Genera_Files"));
    EXPECT_TRUE(abilitato("Cmd_Par_Mipaaf"));
    // The labels count from 1 and the expected names from 0, hence k - 1. The telematic record
    // seeded in SetUp gives no folder, so the names appear without a path.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(c<QLabel>(QStringLiteral("Nome_File_upload_%1").arg(k))->text(),
                  QStringList({"MGMOVMAG.CSV", "ANACLIFO.CSV", "ARTICOLI.CSV", "VASI_VINARI.CSV",
                               "VIGNE.CSV"})[k - 1]);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The proposed start is the day after the last final print: 15/03/2024 gives 16/03/2024, kept in
// the state as 20240316. The year shown comes from the progress row, not from the calendar.
TEST_F(FinestraRegistro, LastFinalPrintProposesTheNextDay) {
    conRecord002();
    progressivo("000", 2024, 12, "15/03/2024");
    apri();
    EXPECT_TRUE(finestre.aperte.isEmpty());
    EXPECT_EQ(testo("Anno_Sel"), "2024");
    EXPECT_EQ(testo("TData"), "16/03/2024");
    EXPECT_EQ(testo("Pag_Ult"), "12");
    EXPECT_EQ(c<QLabel>("Dt_Ult_St")->text(), "15/03/2024");
    EXPECT_EQ(finestra->stato().DataIniSel, "20240316");
    EXPECT_EQ(finestra->stato().Campi_Stampa[0], "0001020304050607");
}

// The next day is a true calendar step, so a print that closes 2024 moves the start into the
// following year.
TEST_F(FinestraRegistro, YearEndPrintProposesTheFirstOfJanuary) {
    conRecord002();
    progressivo("000", 2024, 12, "31/12/2024");
    apri();
    EXPECT_EQ(testo("TData"), "01/01/2025");
}

// The two refusals differ: 1999 sends the focus back without a message, while an empty year also
// reports that the year does not exist. The message list is still empty after the first step, so
// the second can compare it whole without clearing it.
TEST_F(FinestraRegistro, YearBelow2000ReturnsSilentlyAndAnEmptyOneIsRefused) {
    conRecord002();
    apri();
    scrivi("Anno_Sel", "1999", "TData");
    EXPECT_TRUE(campo("Anno_Sel")->hasFocus());
    EXPECT_TRUE(testi().isEmpty());
    scrivi("Anno_Sel", "", "TData");
    EXPECT_EQ(testi(),
              QStringList{"L'esercizio Selezionato non esiste su q/.Impossibile proseguire"});
    EXPECT_TRUE(campo("Anno_Sel")->hasFocus());
}

// The steps build on each other, with the dates left by one step used by the next. An end of 01/05
// before a start of 10/05 is refused, and the focus goes to the start field, not to the end field
// just left.
TEST_F(FinestraRegistro, PeriodChecks) {
    conRecord002();
    apri();
    scrivi("TData", "10/05/2024", "TDataF");
    scrivi("TDataF", "01/05/2024", "CmdOK");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_TRUE(campo("TData")->hasFocus());
    a.dialoghi.svuota();

    // A date of zeros counts as no date: the state holds an empty end and the order check has
    // nothing to compare, so no message appears.
    scrivi("TDataF", "00/00/0000", "CmdOK");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_TRUE(finestra->stato().DataFinSel.isEmpty());

    scrivi("TData", "00/00/0000", "CmdOK");
    EXPECT_EQ(testo("TData"), "00/00/0000"); // takes the end date as it stands

    // Equal dates pass the order check. With both at 31/07/2024 the window also shows the progress
    // field, its label and the exemption box.
    scrivi("TData", "31/07/2024", "TDataF");
    scrivi("TDataF", "31/07/2024", "CmdOK");
    EXPECT_TRUE(campo("Ultimo_Prg")->isVisible());
    EXPECT_TRUE(c<QLabel>("Lb_Progress")->isVisible());
    EXPECT_TRUE(c<QCheckBox>("Cod_Esonero")->isVisible());
    EXPECT_TRUE(testi().isEmpty());
}

// An emptied code returns to 124, and 9 is stored as a tab. The refused codes then have to leave
// that tab in the state: 256 does not fit in one byte, 13 is a carriage return and 0 is the null
// character.
TEST_F(FinestraRegistro, SeparatorCodes) {
    conRecord002();
    apri();
    EXPECT_FALSE(abilitato("Sep_Campo"));
    c<QRadioButton>("dstampa_2")->setChecked(true);
    EXPECT_TRUE(abilitato("Sep_Campo"));
    EXPECT_FALSE(abilitato("scegli"));
    scrivi("Sep_Campo", "", "CmdOK");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    scrivi("Sep_Campo", "9", "CmdOK");
    EXPECT_EQ(finestra->stato().Car_Separatore, QChar(u'\t'));
    for (const char* rifiutato : {"256", "13", "0"}) {
        a.dialoghi.svuota();
        scrivi("Sep_Campo", rifiutato, "CmdOK");
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << rifiutato;
        EXPECT_EQ(a.dialoghi.voci()[0].testo, "Valore non ammesso.");
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Avviso);
        EXPECT_TRUE(campo("Sep_Campo")->hasFocus()) << rifiutato;
        EXPECT_EQ(finestra->stato().Car_Separatore, QChar(u'\t'));
    }
}

TEST_F(FinestraRegistro, IntrastatVariantOffersOnlyTheTrialAndTheAvailabilityCheck) {
    conRecord002();
    apri(1);
    EXPECT_EQ(finestra->windowTitle(), "Registro Operazioni IntraStat");
    // Ticking and unticking the summary box makes the window work out its enabled options again.
    // The second round checks that this does not bring back the two print types that the variant
    // switches off.
    for (int giro = 0; giro < 2; ++giro) {
        EXPECT_TRUE(selezionata("Tstampa_0"));
        EXPECT_TRUE(abilitato("Tstampa_0"));
        EXPECT_FALSE(abilitato("Tstampa_1"));
        EXPECT_FALSE(abilitato("Tstampa_2"));
        EXPECT_TRUE(abilitato("Tstampa_3"));
        c<QCheckBox>("Solo_Riepilogo")->setChecked(true);
        c<QCheckBox>("Solo_Riepilogo")->setChecked(false);
    }
}

// The final print comes first so that the summary box has something to undo: ticking it moves the
// choice back to Tstampa_0, disables Tstampa_1 and opens the last page to typing. Text that is not
// a number becomes 0, and 57 reaches the progress in the state.
TEST_F(FinestraRegistro, SummaryOnlyAndFinalPrint) {
    conRecord002();
    apri();
    c<QRadioButton>("Tstampa_1")->setChecked(true);
    EXPECT_FALSE(abilitato("dstampa_1"));
    EXPECT_TRUE(selezionata("dstampa_0"));
    c<QCheckBox>("Solo_Riepilogo")->setChecked(true);
    EXPECT_TRUE(selezionata("Tstampa_0"));
    EXPECT_TRUE(abilitato("Pag_Ult"));
    EXPECT_FALSE(abilitato("Tstampa_1"));
    scrivi("Pag_Ult", "abc", "CmdOK");
    EXPECT_EQ(testo("Pag_Ult"), "0");
    scrivi("Pag_Ult", "57", "CmdOK");
    EXPECT_EQ(finestra->stato().progressivo.Ult_Pag_Def, 57);
}

TEST_F(FinestraRegistro, YearLastPageAndSeparatorShowTheirHelpInThePanel) {
    conRecord002();
    apri();
    // These two choices enable Pag_Ult and Sep_Campo; while disabled, neither could take the focus
    // and show its help.
    c<QCheckBox>("Solo_Riepilogo")->setChecked(true);
    c<QRadioButton>("dstampa_2")->setChecked(true);
    const ProprietaControllo righe[] = {
        {"Anno_Sel", 4, "Esercizio finanziario corrente", "Esercizio da stampare"},
        {"Pag_Ult", 6, nullptr,
         "N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo"},
        {"Sep_Campo", 3, nullptr,
         "Numero del codice ascii del carattere utilizzato come separatore di campo nel file "
         "Generato o stampato (consigliato 124 o 9)"},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
}

TEST_F(FinestraRegistro, ControlPrintFixesItsPeriodOrRefuses) {
    conRecord002();
    progressivo("001", 2024, 3, "31/03/2024");
    apri();
    scegliDeposito(1);
    // The progress row is for 2024, so the year is typed in rather than left to the proposal,
    // which follows the calendar when the first depot has no row.
    scrivi("Anno_Sel", "2024", "CmdOK");
    c<QRadioButton>("Tstampa_2")->setChecked(true);
    EXPECT_EQ(testo("TData"), "01/01/2024");
    EXPECT_EQ(testo("TDataF"), "31/03/2024");
    EXPECT_FALSE(abilitato("TData"));
    EXPECT_FALSE(abilitato("TDataF"));
    EXPECT_TRUE(testi().isEmpty());

    c<QRadioButton>("Tstampa_0")->setChecked(true);
    // The window still holds the date it read earlier. Going to depot 0 and back to 1 makes it
    // read the row again, now without a final print, so the control print has no period to fix and
    // is refused.
    a.esegui("UPDATE XX_PRO_REGLUTEM SET dat_ult_st = NULL");
    scegliDeposito(0);
    scegliDeposito(1);
    c<QRadioButton>("Tstampa_2")->setChecked(true);
    EXPECT_EQ(testi(),
              QStringList{"Nell'anno 2024 non risulta stampato il registro del deposito "
                          "<001 - Cantina>. Impossibile eseguire la stampa di controllo."});
    EXPECT_TRUE(c<QRadioButton>("Tstampa_2")->hasFocus());
}

// The single register of all depots keeps its own progress under code 999, so page 9 is shown and
// not a sum with the 4 of depot 000. Unticking goes back to the depot in the combo, and depot 001,
// which has no row, shows 0 and no date instead of the previous values.
TEST_F(FinestraRegistro, AllDepotsShowTheProgressOf999) {
    conRecord002();
    progressivo("000", 2024, 4, "31/01/2024");
    progressivo("999", 2024, 9, "29/02/2024");
    apri();
    c<QCheckBox>("Stampa_Tutti_Dep")->setChecked(true);
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_FALSE(abilitato("Deposito_Sel"));
    EXPECT_EQ(testo("Pag_Ult"), "9");
    EXPECT_EQ(c<QLabel>("Dt_Ult_St")->text(), "29/02/2024");
    c<QCheckBox>("Stampa_Tutti_Dep")->setChecked(false);
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
    EXPECT_EQ(testo("Pag_Ult"), "4");
    scegliDeposito(1);
    EXPECT_EQ(testo("Pag_Ult"), "0");
    EXPECT_TRUE(c<QLabel>("Dt_Ult_St")->text().isEmpty());
}

} // namespace

namespace {

TEST_F(FinestraRegistro, TelematicValuesTickOneRegisterAndNameTheFilesInTheFolder) {
    conRecord002();
    // Replaces the record seeded in SetUp. campo_03 holds depot codes of three characters, here
    // 000 and 001, and campo_04 one establishment of ten characters for each depot. Both are S1,
    // so one register covers them and the box for all depots is ticked.
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec IN ('030', '031')");
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_02, campo_03, campo_04) VALUES "
             "('030', 'C:\\REG', '000001', 'S1        S1        ')");
    // The groups are cut every three characters and trimmed: "VINSF " gives VIN and SF.
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES ('031', 'VINSF ')");
    apri();
    EXPECT_TRUE(c<QCheckBox>("Stampa_Tutti_Dep")->isChecked());
    EXPECT_FALSE(abilitato("Deposito_Sel"));
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_EQ(finestra->stato().telematici.N_Dep_Export, 2);
    EXPECT_EQ(finestra->stato().Gruppi_Merc[0], "VIN");
    EXPECT_EQ(finestra->stato().Gruppi_Merc[1], "SF");
    // The folder is stored with a backslash but shown with forward slashes. The list of paths
    // counts from 0, so entry 3 is the file of the fourth label.
    EXPECT_EQ(c<QLabel>("Nome_File_upload_1")->text(), "C:/REG/MGMOVMAG.CSV");
    EXPECT_EQ(c<QLabel>("Nome_File_upload_5")->text(), "C:/REG/VIGNE.CSV");
    EXPECT_EQ(finestra->stato().telematici.percorsiFile[3], "C:/REG/VASI_VINARI.CSV");
}

// S1 and S2 differ, so one register cannot stand for both depots: the box stays clear and the
// combo keeps depot 000.
TEST_F(FinestraRegistro, TelematicDepotsOfDifferentEstablishmentsLeaveTheDepotChosen) {
    conRecord002();
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '030'");
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_03, campo_04) VALUES "
             "('030', '000001', 'S1        S2        ')");
    apri();
    EXPECT_FALSE(c<QCheckBox>("Stampa_Tutti_Dep")->isChecked());
    EXPECT_TRUE(abilitato("Deposito_Sel"));
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
}

} // namespace

namespace {

TEST_F(FinestraRegistro, SendDateCannotBeLeftEmpty) {
    conRecord002();
    apri();
    // An empty text and a date of zeros are both treated as missing. Each is reported once and the
    // focus returns to the field, until a real date lets it go.
    for (const char* vuota : {"", "00/00/0000"}) {
        a.dialoghi.svuota();
        scrivi("DT_Upload", vuota, "CmdOK");
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << vuota;
        EXPECT_EQ(a.dialoghi.voci()[0].testo,
                  "La Data di invio del file UpLoad non può essere nulla");
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
        EXPECT_TRUE(campo("DT_Upload")->hasFocus()) << vuota;
    }
    a.dialoghi.svuota();
    scrivi("DT_Upload", "15/04/2024", "CmdOK");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(campo("DT_Upload")->hasFocus());
}

} // namespace
