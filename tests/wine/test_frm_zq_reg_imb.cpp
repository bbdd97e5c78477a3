#include "AmbienteFinestreVino.h"

#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "suitedb/RecordProgressivi.h"
#include "support/ControlliDiProva.h"
#include "support/ProprietaControlli.h"
#include "wine/FinestreVino.h"
#include "wine/bottling/FrmZqRegImb.h"
#include "wine/bottling/LogicaParRImb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using P = ParametriRegistroImbottigliamento;

// Record "001" is not seeded: on a normal opening the parameters handler writes it. Tests that
// need other options change opzioniParametri before apri() or before pressing Cmd_Par.
class FinestraRegistroImb : public AmbienteFinestreVino {
protected:
    std::unique_ptr<FrmZqRegImb> finestra;
    // Counts how often the parameters window was asked for, to prove that a missing record opens
    // it once.
    int parametriAperti = 0;
    // What the parameters window leaves in record "001" when it closes; empty: nothing.
    QString opzioniParametri = QStringLiteral("00");

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Plays the part of a user who fills in the parameters and closes the window. With empty
        // options it stores nothing, as when the user leaves without saving.
        finestre.modali.insert(QStringLiteral("Par_RImb"), [this](const Apertura&) {
            ++parametriAperti;
            if (!opzioniParametri.isEmpty())
                salvaRecord(opzioniParametri);
            return QVariant();
        });
        a.esegui("DELETE FROM MG_DEPOSITI");
        // Depot 002 is the one with a type other than 0 and must not be listed; 003 differs in the
        // other flag and must be. The combo thus holds 000, 001 and 003 at positions 0, 1 and 2.
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('000', 'Sede', 0, 0), ('001', 'Cantina', 0, 0), ('002', 'Terzi', 1, 0), "
                 "('003', 'Magazzino', 0, 1)");
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        // The years the window accepts. 2019 is left out on purpose of this list, and a repeated
        // current year is absorbed by OR REPLACE.
        for (const int anno : {2023, 2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
    }
    // Reads the record first and passes on whether it was found, so the same helper serves a first
    // save and a later change. Document type 0 is the one used for bottling, while 3 and 6 end up
    // as the two types for unloading the cask.
    void salvaRecord(const QString& opzioni) {
        ContestoSuite s{a.azienda, a.dialoghi};
        const auto letto = leggiParametriRegistroImbottigliamento(s);
        P p = letto.valore;
        p.tipiDoc[0] = "IMBO";
        p.tipiDoc[3] = "IMBS";
        p.tipiDoc[6] = "IMBX";
        p.opzioni = opzioni;
        // The default layouts are set on the first save only; a later change of options keeps
        // those already stored.
        if (p.layout[0].isEmpty())
            p.layout = P::layoutPredefiniti();
        ASSERT_TRUE(
            salvaParametriRegistroImbottigliamento(s.azienda, letto.esito == Esito::kTrovato, p)
                .ok());
    }
    // data may be empty, which leaves a row with a last page but no final print. The last line is
    // fixed at 10, a value that reappears in the row settings.
    void progressivo(const QString& deposito, qint16 anno, qint16 pagina, const QString& data) {
        ContestoSuite s{a.azienda, a.dialoghi};
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RIMB", deposito, anno, 10, pagina, data).ok());
    }
    void apri() {
        finestra = std::make_unique<FrmZqRegImb>(contesto());
        // The unique_ptr owns the window, so Qt must not delete it on close as well.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        // A window that could not load its parameters is not shown. ASSERT_TRUE ends this helper
        // only, and the calling test goes on.
        ASSERT_TRUE(finestra->caricata());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->displayText(); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    // The default target is the parameters button because it can take the focus in the states
    // tested here and has no check of its own on focus.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Cmd_Par") {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    bool abilitato(const QString& nome) { return c<QWidget>(nome)->isEnabled(); }
    bool spuntata(const QString& nome) { return c<QAbstractButton>(nome)->isChecked(); }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    QWidget* fuoco() { return QApplication::focusWidget(); }
};

TEST_F(FinestraRegistroImb, ButtonsCarryTheirTooltips) {
    apri();
    const ProprietaControllo righe[] = {
        {"CmdOK", 0, "Conferma l'esecuzione del programma"},
        {"Cmd_Par", 0,
         "Consente di accedere alla tabella dei dei parametri per la gestione del Registro"},
        {"CmdExit", 0, "Consente di abbandonare il programma"},
        {"Help", 0, "Visualizza il manuale della procedura"},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
}

// The last final print closes 2023, so the year shown is still 2023 while the proposed start is
// already 01/01/2024. The viewer is the default output, which is why the separator is shown but
// cannot be changed.
TEST_F(FinestraRegistroImb, LoadsTheTypeZeroDepotsTheParametersAndTheProposedPeriod) {
    progressivo("000", 2023, 3, "31/12/2023");
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Registro di Imbottigliamento");
    EXPECT_EQ(parametriAperti, 1); // record "001" was missing
    auto* depositi = c<QComboBox>("Deposito_Sel");
    QStringList voci;
    for (int i = 0; i < depositi->count(); ++i)
        voci << depositi->itemText(i);
    EXPECT_EQ(voci, QStringList({"000 - Sede", "001 - Cantina", "003 - Magazzino"}));
    EXPECT_EQ(testo("Anno_Sel"), "2023");
    EXPECT_EQ(testo("Pag_Ult"), "3");
    EXPECT_FALSE(abilitato("Pag_Ult"));
    EXPECT_EQ(etichetta("Dt_Ult_St"), "31/12/2023");
    EXPECT_EQ(testo("TData"), "01/01/2024");
    EXPECT_EQ(finestra->stato().DataIniSel, "20240101");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(abilitato("Sep_Campo"));
    EXPECT_TRUE(abilitato("CmdOK"));
    EXPECT_TRUE(spuntata("Tstampa_0"));
    EXPECT_TRUE(spuntata("dstampa_0"));
    EXPECT_FALSE(abilitato("SommaPerFormato"));
    EXPECT_EQ(finestra->stato().TipiDoc_Scarico_Botte, (std::array<QString, 2>{"IMBS", "IMBX"}));
    EXPECT_EQ(finestra->stato().cornice.Campi_Stampa[0], "000102030904050706");
    EXPECT_EQ(finestra->stato().cornice.Lunghezze_Stampa[3], "153111111111111111");
    ContestoSuite s{a.azienda, a.dialoghi};
    EXPECT_EQ(leggiParametriRegistroCantina(s).esito, Esito::kTrovato); // "002" created
}

TEST_F(FinestraRegistroImb, StillMissingParametersRemindAndGiveNoWindow) {
    opzioniParametri.clear();
    QWidget* aperta = nullptr;
    // Goes through the registered factories and runs the one for this window. The count of 1 below
    // proves that the factory did run, since a null pointer alone would also result from a name
    // that never matched.
    registraFinestreVino([&](const QString& nome, FabbricaFinestra fabbrica) {
        if (nome == kFinestraFrmZqRegImb)
            aperta = fabbrica(contesto());
    });
    EXPECT_EQ(aperta, nullptr);
    EXPECT_EQ(parametriAperti, 1);
    EXPECT_EQ(testi(), QStringList{kPromemoriaParRImb});
}

// Field codes are two digits each. One depot prints nine columns, 00 01 02 03 09 04 05 07 06; with
// all depots, code 08 is added after 09, giving ten.
TEST_F(FinestraRegistroImb, RowsAndHeadingsTakeTheLayoutAndOptionsOfTheWindow) {
    progressivo("000", 2024, 12, "30/06/2024");
    apri();
    const ImpostazioniRigaImb singolo = finestra->impostazioniRiga();
    EXPECT_EQ(singolo.campi, "000102030904050706");
    EXPECT_EQ(singolo.lunghezze, "061010402409080907");
    EXPECT_EQ(singolo.Ult_Riga_Def, 10);
    EXPECT_EQ(singolo.tipiImbottigliamento, QStringList{"IMBO"});
    EXPECT_FALSE(singolo.Solo_Riepilogo);
    clic("TuttiIDepositi");
    clic("Solo_Riepilogo");
    clic("Tstampa_1");
    const ImpostazioniRigaImb tutti = finestra->impostazioniRiga();
    EXPECT_EQ(tutti.campi, "00010203090804050706");
    EXPECT_TRUE(tutti.Solo_Riepilogo);
    EXPECT_EQ(finestra->stato().regoleCornice.modoStampa(), "STAMPA DEFINITIVA");
    // The heading takes the dates as they stand in the fields. The depot entry is still that of
    // the combo even when all depots are chosen, so tuttiDepositi has to be read along with it.
    const SelezioneCornice s = finestra->selezioneCornice();
    EXPECT_EQ(s.daData, testo("TData"));
    EXPECT_EQ(s.aData, testo("TDataF"));
    EXPECT_TRUE(s.tuttiDepositi);
    EXPECT_EQ(s.voceDeposito, "000 - Sede");
}

TEST_F(FinestraRegistroImb, FinalPrintTakesThePrinterAndLocksTheViewer) {
    apri();
    // The viewer for dstampa_1 is chosen first, so that the final print has to move the choice to
    // dstampa_0 and not merely find it there.
    clic("dstampa_1");
    clic("Tstampa_1");
    EXPECT_TRUE(spuntata("dstampa_0"));
    EXPECT_FALSE(abilitato("dstampa_1"));
    EXPECT_TRUE(abilitato("scegli"));
    clic("Tstampa_0");
    EXPECT_TRUE(abilitato("dstampa_1"));
}

// The tab is set before the field is emptied, so the return to 124 is seen to replace an earlier
// value in the state. The refused codes must then leave the bar in place, with one message and the
// focus back on the field.
TEST_F(FinestraRegistroImb, SeparatorCodes) {
    apri();
    clic("dstampa_2");
    EXPECT_TRUE(abilitato("Sep_Campo"));
    EXPECT_FALSE(abilitato("scegli"));
    scrivi("Sep_Campo", "9");
    EXPECT_EQ(finestra->stato().cornice.Car_Separatore, QChar(u'\t'));
    scrivi("Sep_Campo", "");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_EQ(finestra->stato().cornice.Car_Separatore, QChar(u'|'));
    EXPECT_TRUE(testi().isEmpty());
    for (const QString& rifiutato : {QStringLiteral("256"), QStringLiteral("13")}) {
        a.dialoghi.svuota();
        scrivi("Sep_Campo", rifiutato);
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << rifiutato.toStdString();
        EXPECT_EQ(a.dialoghi.voci()[0].testo, "Valore non ammesso.");
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
        EXPECT_EQ(fuoco(), c<QWidget>("Sep_Campo"));
        EXPECT_EQ(finestra->stato().cornice.Car_Separatore, QChar(u'|'));
    }
}

// Years before 2000 are turned back without a message. An empty year and 2019, which has no stock
// year in SetUp, are both reported, and the focus stays on the year.
TEST_F(FinestraRegistroImb, YearChecks) {
    apri();
    scrivi("Anno_Sel", "1999");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(fuoco(), c<QWidget>("Anno_Sel"));
    for (const QString& anno : {QStringLiteral(""), QStringLiteral("2019")}) {
        a.dialoghi.svuota();
        scrivi("Anno_Sel", anno);
        EXPECT_EQ(testi(), QStringList{"L'esercizio Selezionato non esiste su q/.Impossibile "
                                       "proseguire"})
            << anno.toStdString();
        EXPECT_EQ(fuoco(), c<QWidget>("Anno_Sel"));
    }
}

// The focus stays on the end date, so the user corrects it there. Once 31/03/2024 is accepted, the
// state holds it as 20240331 and takes the register year from it.
TEST_F(FinestraRegistroImb, EndBeforeStartIsRefused) {
    apri();
    scrivi("TData", "10/03/2024");
    scrivi("TDataF", "09/03/2024");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(fuoco(), c<QWidget>("TDataF"));
    a.dialoghi.svuota();
    scrivi("TDataF", "31/03/2024");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(finestra->stato().DataFinSel, "20240331");
    EXPECT_EQ(finestra->stato().Anno_Reg, 2024);
}

// 31/02/2024 is not reported: the state simply holds no start date. With the end empty too, there
// is no period to check and no message.
TEST_F(FinestraRegistroImb, DatesThatAreNotDatesCountAsEmpty) {
    apri();
    scrivi("TData", "31/02/2024");
    EXPECT_EQ(finestra->stato().DataIniSel, "");
    scrivi("TDataF", "");
    EXPECT_EQ(finestra->stato().DataFinSel, "");
    EXPECT_TRUE(testi().isEmpty());
}

// The register of all depots reads its progress under code 999 and turns on the sum by format,
// which a single depot does not offer. Unticking has to undo both, and the 0 shown proves that the
// 7 of code 999 is not carried over.
TEST_F(FinestraRegistroImb, SingleRegisterOfAllDepotsReadsDepot999) {
    progressivo("999", static_cast<qint16>(QDate::currentDate().year()), 7, "");
    apri();
    clic("TuttiIDepositi");
    EXPECT_FALSE(abilitato("Deposito_Sel"));
    EXPECT_TRUE(abilitato("SommaPerFormato"));
    EXPECT_TRUE(spuntata("SommaPerFormato"));
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_EQ(testo("Pag_Ult"), "7");
    clic("TuttiIDepositi");
    EXPECT_TRUE(abilitato("Deposito_Sel"));
    EXPECT_FALSE(spuntata("SommaPerFormato"));
    EXPECT_FALSE(abilitato("SommaPerFormato"));
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "000");
    EXPECT_EQ(testo("Pag_Ult"), "0");
}

// 2023 is a valid stock year without a progress row. Entering it must clear the 12 of 2024 and
// write a new row with zeros.
TEST_F(FinestraRegistroImb, YearWithoutProgressRowCreatesItAndShowsZerosNotThePreviousYear) {
    progressivo("000", 2024, 12, "30/06/2024");
    apri();
    ASSERT_EQ(testo("Pag_Ult"), "12");
    scrivi("Anno_Sel", "2023");
    EXPECT_EQ(testo("Pag_Ult"), "0");
    EXPECT_EQ(etichetta("Dt_Ult_St"), "");
    EXPECT_EQ(finestra->stato().progressivo, Imbottigliamento::Progressivo{});
    // COALESCE makes the missing date visible; joined with NULL, the whole text would be NULL.
    EXPECT_EQ(valore("SELECT prg_riga || '/' || prg_pag || '/' || COALESCE(dat_ult_st, 'Null') "
                     "FROM XX_PRO_REGLUTEM WHERE cod_registro = 'RIMB' AND cod_dep = '000' AND "
                     "num_esercizio = 2023")
                  .toString(),
              "0/0/Null");
}

// Position 2 is depot 003, because 002 is not in the combo. Without a row the start falls back to
// 1 January of the year shown; with a print on 31/01/2024 it is the day after. Unlike a change of
// year, choosing a depot writes no row, as the last count shows.
TEST_F(FinestraRegistroImb, DepotWithoutProgressRowShowsZerosNotThePreviousDepot) {
    progressivo("000", 2024, 12, "30/06/2024");
    progressivo("003", 2024, 4, "31/01/2024");
    apri();
    auto* combo = c<QComboBox>("Deposito_Sel");
    for (const auto& [indice, pagina, data, inizio] :
         QList<std::tuple<int, QString, QString, QString>>{{1, "0", "", "01/01/2024"},
                                                           {2, "4", "31/01/2024", "01/02/2024"}}) {
        combo->setFocus();
        combo->setCurrentIndex(indice);
        c<QWidget>("Cmd_Par")->setFocus();
        EXPECT_EQ(testo("Pag_Ult"), pagina) << indice;
        EXPECT_EQ(etichetta("Dt_Ult_St"), data) << indice;
        EXPECT_EQ(testo("TData"), inizio) << indice;
        EXPECT_EQ(finestra->stato().cornice.Ult_Pag_Def, pagina.toInt()) << indice;
    }
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "003");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_REGLUTEM WHERE cod_dep = '001'").toInt(), 0);
}

TEST_F(FinestraRegistroImb, EmptiedYearBoxTakesTheCurrentYearOnFocus) {
    apri();
    c<QLineEdit>("Anno_Sel")->setText("");
    c<QWidget>("Cmd_Par")->setFocus();
    // Leaving the empty box has already raised the message about the year. It is dropped here, as
    // this test is about the box filling itself when it takes the focus.
    a.dialoghi.svuota();
    c<QWidget>("Anno_Sel")->setFocus();
    EXPECT_EQ(testo("Anno_Sel"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(etichetta("pannello"), "Esercizio finanziario da stampare");
}

TEST_F(FinestraRegistroImb, ControlPrintFixesThePeriodOrIsRefused) {
    progressivo("000", 2024, 12, "30/06/2024");
    apri();
    // The summary is ticked first so that its removal by the control print can be seen. The period
    // runs from 1 January to the last final print, 30/06/2024, and its fields are locked.
    clic("Solo_Riepilogo");
    clic("Tstampa_2");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(testo("TData"), "01/01/2024");
    EXPECT_EQ(testo("TDataF"), "30/06/2024");
    EXPECT_EQ(finestra->stato().DataIniSel, "20240101");
    EXPECT_EQ(finestra->stato().DataFinSel, "20240630");
    EXPECT_FALSE(spuntata("Solo_Riepilogo"));
    EXPECT_FALSE(spuntata("SommaPerFormato"));
    EXPECT_FALSE(abilitato("Altre_Sel"));
    EXPECT_FALSE(abilitato("TData"));
    EXPECT_FALSE(abilitato("TDataF"));

    // No final print exists for 2023, so the period cannot be fixed. The window falls back to
    // Tstampa_0 and releases the dates instead of keeping those of 2024.
    scrivi("Anno_Sel", "2023", "Deposito_Sel");
    EXPECT_EQ(testi(), QStringList{"Nell'anno 2023 non risulta stampato il registro del "
                                   "deposito <000>. Impossibile eseguire la stampa di controllo."});
    EXPECT_TRUE(spuntata("Tstampa_0"));
    EXPECT_TRUE(abilitato("TData"));
}

// Here the refusal comes from the click itself and not from a change of year: the focus stays on
// the option clicked and the dates remain open.
TEST_F(FinestraRegistroImb, ControlPrintWithoutFinalPrintKeepsTheFocusOnIt) {
    apri();
    clic("Tstampa_2");
    EXPECT_EQ(testi(),
              QStringList{QStringLiteral("Nell'anno %1 non risulta stampato il registro del "
                                         "deposito <000>. Impossibile eseguire la stampa di "
                                         "controllo.")
                              .arg(QDate::currentDate().year())});
    EXPECT_EQ(fuoco(), c<QWidget>("Tstampa_2"));
    EXPECT_TRUE(abilitato("TData"));
}

TEST_F(FinestraRegistroImb, ParametersButtonAppliesTheOptionsAndReadsTheProgressAgain) {
    // One character per option, thirty in all. The first two tick the box for all depots and the
    // sum by format, so the window opens on code 999 and shows its page 5.
    opzioniParametri = "11" + QString(28, u'0');
    progressivo("999", static_cast<qint16>(QDate::currentDate().year()), 5, "");
    apri();
    EXPECT_TRUE(spuntata("TuttiIDepositi"));
    EXPECT_TRUE(spuntata("SommaPerFormato"));
    EXPECT_EQ(testo("Pag_Ult"), "5");
    // The first two options are now off and the next two on. Pressing Cmd_Par stores them through
    // the handler and applies them at once: the window returns to depot 000, whose page is 0, and
    // the lot and Cl5 options reach the state.
    opzioniParametri = "0011" + QString(26, u'0');
    clic("Cmd_Par");
    EXPECT_FALSE(spuntata("TuttiIDepositi"));
    EXPECT_TRUE(abilitato("Deposito_Sel"));
    EXPECT_FALSE(spuntata("SommaPerFormato"));
    EXPECT_FALSE(abilitato("SommaPerFormato"));
    EXPECT_EQ(testo("Pag_Ult"), "0");
    EXPECT_EQ(finestra->stato().Opz_Stampa_Lotto, "1");
    EXPECT_EQ(finestra->stato().Opz_Stampa_Cl5, "1");
}

} // namespace
