/*
 * Drives the wine window as a user would, typing into a box, leaving it, and checking the message,
 * the corrected text, the focus or the list request that follows. FinestraVino writes a small
 * company, opens the window and empties the dialogs before each test. Many tests then call
 * operazione, because the frames and lookups depend on the confirmed document type. Requests for
 * lists pile up in richieste and are answered from risposteLista; with no answer queued the list
 * counts as cancelled.
 */
#include "FinestraCantinaDiProva.h"

#include "core/FiltriTasti.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "support/ProprietaControlli.h"

#include <QListWidget>

// The wine window on a company with a year, a depot, a few document types, parties and
// articles.
class FinestraVino : public FinestraCantinaDiProva {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        // The same code as in the year rows below, which belong to this company.
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        // The two years differ in stock state, and that changes the period: 2025, in state 'N',
        // starts it one year earlier, while 2024, in state 'C', starts it on its own first day.
        comune("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
               "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
               "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N'), "
               "('001', 2024, '01', '2024-01-01', '2024-12-31', 'C')");
        // ind_controparte decides which list of parties opens for typed letters: '2' leads to list
        // 4 and '1' to list -4.
        comune("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte) VALUES "
               "('CAR', '+', '2'), ('SCA', '-', '1'), ('INT', '+', '0')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede'), ('002', '0', '1', 'Cantina 2')");
        tipoDocumento(QStringLiteral("IMBO"), QStringLiteral("Imbottigliamento"),
                      QStringLiteral("CAR"));
        tipoDocumento(QStringLiteral("IMBS"), QStringLiteral("Scarico imbottigliamento"),
                      QStringLiteral("SCA"));
        tipoDocumento(QStringLiteral("VEND"), QStringLiteral("Vendita"), QStringLiteral("SCA"));
        tipoDocumento(QStringLiteral("RICL"), QStringLiteral("Riclassificazione"),
                      QStringLiteral("INT"));
        // NRI and ALTR exist as types but sit in no slot of the wine record; NRI is admitted
        // nonetheless.
        tipoDocumento(QStringLiteral("NRI"), QStringLiteral("Contrassegni"), QStringLiteral("INT"));
        tipoDocumento(QStringLiteral("ALTR"), QStringLiteral("Altro tipo"), QStringLiteral("INT"));
        // The second party has a name but no row in CO_CLIFOR_PIACONT, which is what
        // CustomerWithoutAccountRowIsRefused relies on.
        comune("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
               "('000123', 'Fornitore Uno'), ('000200', 'Cliente Senza Conto')");
        a.esegui("INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                 "('000123', 'F', '4001')");
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBO");
        vino.tipiDocumento[1] = QStringLiteral("IMBS");
        vino.tipiDocumento[12] = QStringLiteral("RICL");
        vino.tipiDocumento[19] = QStringLiteral("VEND");
        scriviVino(vino);
        ParametriArticoliVino gruppi;
        gruppi.gruppiMerce = {"VIN", "SFU", "CON", "BOT", "DER"};
        scriviGruppiVino(gruppi);
        apri(QStringLiteral("00"));
        ASSERT_TRUE(finestra && finestra->aperta());
        // Tests compare the whole list of messages, so whatever the opening said must go.
        a.dialoghi.svuota();
    }
    // The CA_ tables are written through a.comune, the MG_ and CO_ tables through the default
    // connection of a.
    void comune(const QString& sql) { a.esegui(a.comune, sql); }
    // Confirms a document type: typed into Cod_Doc, then the focus leaves it.
    void operazione(const QString& codice) {
        scrivi(QStringLiteral("Cod_Doc"), codice);
        vaiA(QStringLiteral("CmdExit"));
    }
};

TEST_F(FinestraVino, OpensOnTheLastYearWithItsPeriod) {
    EXPECT_EQ(campo("Anno_Sel")->text(), "2025");
    // Stock state "N": the period starts one year earlier, the end stays.
    EXPECT_EQ(c<CampoData>("DT_2")->testoData(), "01/01/2024");
    EXPECT_EQ(c<CampoData>("DT_3")->testoData(), "31/12/2025");
    // The state keeps the dates as year, month and day without separators, unlike the boxes.
    EXPECT_EQ(finestra->stato().Inizio_Periodo, "20240101");
    EXPECT_EQ(finestra->stato().Fine_Periodo, "20251231");
    EXPECT_EQ(etichetta("Des_Dep"), "Sede");
    EXPECT_EQ(c<CampoData>("DT_0")->testoData(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(FinestraVino, EveryGaugeOfTheWineSectorIsRed) {
    controllaIndicatori(QColor(255, 0, 0)); // 255
}

TEST_F(FinestraVino, AdmittedAndRefusedDocumentTypes) {
    operazione(QStringLiteral("NRI"));
    EXPECT_EQ(campo("Cod_Doc")->text(), "NRI");
    EXPECT_EQ(finestra->stato().Ind_Operazione, 26);
    // Qt reports a widget as visible only if its parents are shown too, so this also needs the
    // window on screen.
    EXPECT_TRUE(c<QGroupBox>("Frm_Nt_Ri")->isVisible());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    // Slot 1 does not open a group of its own.
    operazione(QStringLiteral("IMBS"));
    // IMBS exists and is in the record, yet it is refused. The message differs from that of an
    // unknown type such as ZZZ below, and after the refusal the box is emptied and keeps the
    // focus.
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"Il Tipo documento indicato non è ammesso"}));
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Gestione Operazioni di Cantina");
    EXPECT_EQ(campo("Cod_Doc")->text(), "");
    EXPECT_TRUE(campo("Cod_Doc")->hasFocus());

    // Messages accumulate; without this the next comparison would find two.
    a.dialoghi.svuota();
    operazione(QStringLiteral("ZZZ"));
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"Il Tipo documento indicato non esiste."}));
}

TEST_F(FinestraVino, SealAnnotationFrameFollowsTheOperation) {
    operazione(QStringLiteral("NRI"));
    ASSERT_TRUE(c<QGroupBox>("Frm_Nt_Ri")->isVisible());
    // NRI closes the period dates, and the change to IMBO below must open them again and restore
    // the white background, so that nothing of the previous operation remains.
    EXPECT_FALSE(c<CampoData>("DT_2")->isEnabled());
    operazione(QStringLiteral("IMBO"));
    EXPECT_FALSE(c<QGroupBox>("Frm_Nt_Ri")->isVisible());
    EXPECT_TRUE(c<CampoData>("DT_2")->isEnabled());
    EXPECT_EQ(c<CampoData>("DT_2")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(c<QGroupBox>("Frm_Car_0")->title(), "Prodotto Imbottigliato da Caricare");
}

TEST_F(FinestraVino, PartyCodeIsPaddedAndNamed) {
    operazione(QStringLiteral("IMBO"));
    // The code is filled with zeros to six characters, "123" becoming "000123", the form under
    // which the party is stored.
    scrivi(QStringLiteral("Cli_For_0"), QStringLiteral("123"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Cli_For_0")->text(), "000123");
    EXPECT_EQ(etichetta("Des_Cli_For"), "Fornitore Uno");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraVino, LettersOpenTheListOfTheCauseCounterpart) {
    struct Caso {
        const char* tipo;
        qint16 lista;
    };
    // IMBO has cause CAR, whose counterpart '2' gives list 4; VEND has cause SCA, whose
    // counterpart '1' gives list -4.
    for (const Caso& caso : {Caso{"IMBO", 4}, Caso{"VEND", -4}}) {
        operazione(QString::fromUtf8(caso.tipo));
        // Requests add up over the two rounds, so the size of 1 below holds only after clearing.
        richieste.clear();
        scrivi(QStringLiteral("Cli_For_0"), QStringLiteral("abc"));
        vaiA(QStringLiteral("CmdExit"));
        ASSERT_EQ(richieste.size(), 1) << caso.tipo;
        EXPECT_EQ(richieste[0].Tipo_Lista, caso.lista) << caso.tipo;
        EXPECT_EQ(richieste[0].Filtro_Lista, "abc");
        // The list was cancelled: the box is empty and keeps the focus.
        EXPECT_EQ(campo("Cli_For_0")->text(), "");
        // A cancelled list must also leave the loading marker at 0.
        EXPECT_EQ(finestra->stato().In_Caricamento, 0);
    }
}

TEST_F(FinestraVino, CustomerWithoutAccountRowIsRefused) {
    operazione(QStringLiteral("VEND"));
    // The code becomes "000200" and the name exists, but the missing account row makes the party
    // unusable as a customer. Code and description are both emptied, so no half-accepted party
    // stays on the window.
    scrivi(QStringLiteral("Cli_For_0"), QStringLiteral("200"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"Il Soggetto Scelto non è qualificato come Cliente"}));
    EXPECT_EQ(campo("Cli_For_0")->text(), "");
    EXPECT_EQ(etichetta("Des_Cli_For"), "");
    EXPECT_TRUE(campo("Cli_For_0")->hasFocus());
}

TEST_F(FinestraVino, WorkingYearChecks) {
    // Two ways of refusing a year: 1999 is turned down silently, while 2023, which has no row,
    // gets a message. Both times the focus stays in the box.
    scrivi(QStringLiteral("Anno_Sel"), QStringLiteral("1999"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_TRUE(campo("Anno_Sel")->hasFocus());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    scrivi(QStringLiteral("Anno_Sel"), QStringLiteral("2023"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"L'esercizio Selezionato non esiste su q/. Impossibile proseguire"}));
    EXPECT_TRUE(campo("Anno_Sel")->hasFocus());

    a.dialoghi.svuota();
    // State 'C' does not move the start back: the period is 2024 alone, not 2023 to 2024.
    scrivi(QStringLiteral("Anno_Sel"), QStringLiteral("2024"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(c<CampoData>("DT_2")->testoData(), "01/01/2024");
    EXPECT_EQ(finestra->stato().Fine_Periodo, "20241231");
}

TEST_F(FinestraVino, SeriesIsUpperCasedAndTheNumberProposed) {
    operazione(QStringLiteral("IMBO"));
    scrivi(QStringLiteral("Alf_Doc_0"), QStringLiteral("ab"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Alf_Doc_0")->text(), "AB");
    EXPECT_EQ(campo("Num_Doc_0")->text(), "1");

    // Emptied so that the "1" found below is a fresh proposal and not the one from the first
    // round.
    campo("Num_Doc_0")->clear();
    // A series with a hyphen is not kept: the box is emptied without a check on messages here, and
    // the number is proposed all the same, for the empty series.
    scrivi(QStringLiteral("Alf_Doc_0"), QStringLiteral("a-1"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Alf_Doc_0")->text(), "");
    EXPECT_EQ(campo("Num_Doc_0")->text(), "1");
}

TEST_F(FinestraVino, AgeingStepsExcludeEachOther) {
    operazione(QStringLiteral("RICL"));
    clic(QStringLiteral("Ciclo_Inv_0"));
    ASSERT_TRUE(campo("Num_Doc_4")->isEnabled());
    scrivi(QStringLiteral("Num_Doc_4"), QStringLiteral("7"));
    // Ticking step 3 unticks step 0 and drops the batch number typed for it. The box stays enabled
    // because a step is still chosen.
    clic(QStringLiteral("Ciclo_Inv_3"));
    EXPECT_FALSE(c<QCheckBox>("Ciclo_Inv_0")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("Ciclo_Inv_3")->isChecked());
    EXPECT_EQ(campo("Num_Doc_4")->text(), "");
    EXPECT_TRUE(campo("Num_Doc_4")->isEnabled());
    // A second click on the same step leaves none ticked, and with no step there is no batch to
    // number.
    clic(QStringLiteral("Ciclo_Inv_3"));
    EXPECT_FALSE(campo("Num_Doc_4")->isEnabled());
}

TEST_F(FinestraVino, DepotChecks) {
    // The two refusals end differently: an empty box gets "000" back and keeps the focus, while
    // the unknown "999" leaves the box empty.
    scrivi(QStringLiteral("Cod_Dep"), QString());
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"Il Deposito è obbligatorio."}));
    EXPECT_EQ(campo("Cod_Dep")->text(), "000");
    EXPECT_TRUE(campo("Cod_Dep")->hasFocus());

    a.dialoghi.svuota();
    scrivi(QStringLiteral("Cod_Dep"), QStringLiteral("999"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"Il deposito indicato non esiste o non è ammesso."}));
    EXPECT_EQ(campo("Cod_Dep")->text(), "");

    a.dialoghi.svuota();
    scrivi(QStringLiteral("Cod_Dep"), QStringLiteral("002"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(etichetta("Des_Dep"), "Cantina 2");
}

TEST_F(FinestraVino, BottlingArticleLookupAsksTheBottledSubgroups) {
    operazione(QStringLiteral("IMBO"));
    // The filter is "@" followed by the groups in positions 0, 2 and 3 of the record: VIN, CON and
    // BOT. SFU and DER are left out of a search for bottled goods.
    f6(QStringLiteral("Cod_Art_0"));
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[0].Filtro_Lista, "@VINCONBOT");

    // A box holding text hands that text.
    risposteLista << QStringLiteral("ART1                      | Vino in bottiglia");
    // The queued answer holds the code, padding, a bar and the description. The window must split
    // it at the bar and trim the padding, since Cod_Art_0 is compared with the bare "ART1".
    f6(QStringLiteral("Cod_Art_0"));
    EXPECT_EQ(campo("Cod_Art_0")->text(), "ART1");
    EXPECT_EQ(etichetta("Des_Art_0"), "Vino in bottiglia");
    scrivi(QStringLiteral("Cod_Art_0"), QStringLiteral("AR"));
    f6(QStringLiteral("Cod_Art_0"));
    // Typed text goes out as it is, without the "@" that marks the group filter.
    EXPECT_EQ(richieste.last().Filtro_Lista, "AR");
    EXPECT_EQ(finestra->stato().In_Caricamento, 0);
}

TEST_F(FinestraVino, OperationLookupUsesTheWindowsOwnRecord) {
    f6(QStringLiteral("Cod_Doc"));
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 17);
    EXPECT_EQ(richieste[0].Cod_Rec_Corrente, "011");
}

TEST_F(FinestraVino, TipoOpClickResetsTheOperationEvenWhenCancelled) {
    operazione(QStringLiteral("IMBO"));
    // Fills both what the reset must clear and what it must spare: the article, the capacities and
    // the chosen vessel go back to their start, while the annotation in Contr_11 and the batch in
    // Num_Doc_4 survive.
    campo("Cod_Art_0")->setText(QStringLiteral("ART1"));
    campo("Contr_11")->setText(QStringLiteral("annotazione"));
    campo("Num_Doc_4")->setText(QStringLiteral("P7"));
    c<QLabel>("Capacita_1")->setText(QStringLiteral("120"));
    // The list already has its blank line, so the added vessel stands at index 1.
    c<QComboBox>("Lista_Rec_0")->addItem(QStringLiteral("V1"));
    c<QComboBox>("Lista_Rec_0")->setCurrentIndex(1);
    // No answer is queued, so the list comes back cancelled, and the operation is reset
    // regardless.
    QTest::mouseClick(c<QLabel>("Label1"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 17);
    EXPECT_EQ(campo("Cod_Doc")->text(), "");
    EXPECT_EQ(campo("Cod_Art_0")->text(), "");
    EXPECT_EQ(campo("Contr_11")->text(), "annotazione");
    EXPECT_EQ(campo("Num_Doc_4")->text(), "P7");
    EXPECT_EQ(c<QComboBox>("Lista_Rec_0")->currentIndex(), 0);
    // Reset capacities read "0" and not an empty text; Capacita_1, set to "120" above, shows that
    // the value is really overwritten.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(etichetta(QStringLiteral("Capacita_%1").arg(i)), "0") << i;
}

TEST_F(FinestraVino, StateSealsAndRegisterSealsCompute) {
    operazione(QStringLiteral("IMBO"));
    campo("Qta_0")->setText(QStringLiteral("600"));
    // The last seal counts the first one in: 1001 + 600 - 1 = 1600 for 600 pieces.
    scrivi(QStringLiteral("Contr_21"), QStringLiteral("1001"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Contr_22")->text(), "1600");

    operazione(QStringLiteral("NRI"));
    // The reverse count, again with both ends included: 150 - 101 + 1 = 50.
    scrivi(QStringLiteral("Contr_1"), QStringLiteral("101"));
    scrivi(QStringLiteral("Contr_2"), QStringLiteral("150"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Contr_4")->text(), "50");
}

TEST_F(FinestraVino, RegistrationDateIsCopiedEvenWhenOutsideThePeriod) {
    // Typed without separators and shown as 02/01/2026, which is after the period's end of
    // 31/12/2025. The copy into DT_1 happens before the refusal takes effect on the focus or
    // despite it, so DT_1 holds the date even though DT_0 is refused.
    scrivi(QStringLiteral("DT_0"), QStringLiteral("02012026"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(c<CampoData>("DT_1")->testoData(), "02/01/2026");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"La data non è compresa nell'esercizio selezionato. Impossibile "
                           "proseguire"}));
    EXPECT_TRUE(c<CampoData>("DT_0")->hasFocus());
}

TEST_F(FinestraVino, PeriodEndingBeforeItsStartSendsTheFocusToTheStart) {
    // The period starts on 01/01/2024, so an end of 31/12/2023 comes before it. The focus goes to
    // the start, DT_2, and not back to the box just left.
    scrivi(QStringLiteral("DT_3"), QStringLiteral("31122023"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"La Data di Fine del periodo deve essere superiore alla data di "
                           "Inizio periodo"}));
    EXPECT_TRUE(c<CampoData>("DT_2")->hasFocus());
    EXPECT_EQ(finestra->stato().In_Caricamento, 0);
}

TEST_F(FinestraVino, UnknownArticleChangesNothingOnTheFrame) {
    operazione(QStringLiteral("IMBO"));
    // A value to watch: the refusal must empty the article box alone and leave this quantity at 5.
    campo("Qta_0")->setText(QStringLiteral("5"));
    scrivi(QStringLiteral("Cod_Art_0"), QStringLiteral("NOART"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"L'articolo digitato non esiste."}));
    EXPECT_EQ(campo("Cod_Art_0")->text(), "");
    EXPECT_EQ(campo("Qta_0")->text(), "5");
    EXPECT_TRUE(campo("Cod_Art_0")->hasFocus());
}

TEST_F(FinestraVino, FreeNoteAnnotationTakesNoSeals) {
    operazione(QStringLiteral("NRI"));
    // A seal number entered beforehand, to show that a free note wipes it and does not merely
    // disable the box.
    campo("Contr_1")->setText(QStringLiteral("101"));
    auto* tipo = c<QComboBox>("Tp_Op");
    // The combo needs the focus first, or moving to CmdExit would not count as leaving it.
    tipo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Index 4 is the fifth entry, the free note. The effects are checked after the combo has been
    // left.
    tipo->setCurrentIndex(4);
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(campo("Contr_0")->text(), "Nota Libera");
    EXPECT_EQ(campo("Contr_1")->text(), "");
    EXPECT_FALSE(campo("Contr_1")->isEnabled());
    EXPECT_FALSE(c<CampoData>("DT_5")->isEnabled());
    EXPECT_TRUE(campo("Contr_11")->hasFocus());
}

TEST_F(FinestraVino, ControlsTakeTheirLengthsAndTooltips) {
    const char* const lotto = "Numero del lotto di Carico (da riportare sul registro).Se attiva "
                              "gestione Lotti <F6>=Lista <F8>=caricamento";
    const char* const vasi =
        "Un Click per eliminare il vaso dalla lista; doppio Click per svuoltare la lista";
    // Each row gives the control, its length and its tooltip; lists and combos carry 0, as they
    // have no text length.
    const ProprietaControllo righe[] = {
        {"Num_Doc_0", 15, "Numero del documento"},
        {"Num_Doc_1", 15, "Numero della Autorizzazione qualora richiesta"},
        {"Num_Doc_2", 20, lotto},
        {"Num_Doc_3", 20, lotto},
        {"Num_Doc_4", 15,
         "Numero di Partita attribuito alla operazione  (<F6>=Lista partite in essere "
         "sull'articolo)"},
        {"Num_Doc_5", 20, lotto},
        {"Nota_0", 80, "Nota da generare sull'operazione di carico"},
        {"Nota_1", 80, "Nota da generare sull'operazione di scarico"},
        {"Nota_2", 80, "Nota da generare sull'operazione "},
        {"Ora_Reg", 5, "Ora della operazione nei formato hhmm"},
        {"Lista_Rec_0", 0, "Fare un Click sul Recipiente Trattare"},
        {"Lista_Rec_1", 0, "Fare un Click sul Recipiente Trattare"},
        {"Lista_Rec_2", 0, "Fare un Click sul Recipiente Trattare"},
        // Without the vessel obligation the lists collect the chosen vessels.
        {"List_Mov_0", 0, vasi},
        {"List_Mov_1", 0, vasi},
        {"List_Mov_2", 0, vasi},
        {"Tp_Vino", 0, "Tipo di vino"},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);

    // A lot chosen from a list keeps all of its code, even beyond what can be typed.
    campo("Num_Doc_3")->setText(QStringLiteral("LOTTO-0123456789-ABCDE"));
    // This code has 22 characters against a limit of 20. The maxLength of a QLineEdit would also
    // cut text set by code, so the limit has to act on typing alone.
    EXPECT_EQ(campo("Num_Doc_3")->text(), "LOTTO-0123456789-ABCDE");
}

TEST_F(FinestraVino, EveryBoxTakesTheKeysOfItsFieldType) {
    // Quantities, prices, the hour, the numeric seals and the year take a positive decimal with
    // a comma; the ageing batch digits only; the notes every key but "|"; the rest any key.
    const std::pair<const char*, qint16> caselle[] = {
        {"Qta_0", TipoCampo::DecimaleConVirgola},
        {"Qta_1", TipoCampo::DecimaleConVirgola},
        {"Qta_2", TipoCampo::DecimaleConVirgola},
        {"Prezzo_0", TipoCampo::DecimaleConVirgola},
        {"Prezzo_1", TipoCampo::DecimaleConVirgola},
        {"Prezzo_2", TipoCampo::DecimaleConVirgola},
        {"Ora_Reg", TipoCampo::DecimaleConVirgola},
        {"Anno_Sel", TipoCampo::DecimaleConVirgola},
        {"Contr_1", TipoCampo::DecimaleConVirgola},
        {"Contr_2", TipoCampo::DecimaleConVirgola},
        {"Contr_4", TipoCampo::DecimaleConVirgola},
        {"Contr_5", TipoCampo::DecimaleConVirgola},
        {"Contr_12", TipoCampo::DecimaleConVirgola},
        {"Contr_13", TipoCampo::DecimaleConVirgola},
        {"Contr_17", TipoCampo::DecimaleConVirgola},
        {"Contr_18", TipoCampo::DecimaleConVirgola},
        {"Contr_21", TipoCampo::DecimaleConVirgola},
        {"Contr_22", TipoCampo::DecimaleConVirgola},
        {"Num_Doc_4", TipoCampo::Intero},
        {"Nota_0", TipoCampo::TestoSenzaBarra},
        {"Nota_1", TipoCampo::TestoSenzaBarra},
        {"Nota_2", TipoCampo::TestoSenzaBarra},
        {"Cod_Doc", TipoCampo::Testo},
        {"Cod_Dep", TipoCampo::Testo},
        {"Cod_Art_0", TipoCampo::Testo},
        {"Num_Doc_0", TipoCampo::Testo},
        {"Num_Doc_2", TipoCampo::Testo},
        {"Alf_Doc_0", TipoCampo::Testo},
        {"Cli_For_0", TipoCampo::Testo},
        {"Contr_0", TipoCampo::Testo},
        {"Contr_3", TipoCampo::Testo},
        {"Contr_14", TipoCampo::Testo},
        {"Contr_20", TipoCampo::Testo},
    };
    for (const auto& [nome, tipo] : caselle) {
        // The key filter is looked for among the box's direct children, so it must be created with
        // the box as its parent.
        const auto* filtro = campo(QString::fromLatin1(nome))
                                 ->findChild<FiltroTasti*>(QString(), Qt::FindDirectChildrenOnly);
        // Fatal on purpose in a loop: the next line dereferences the pointer, so the first box
        // without a filter ends the test.
        ASSERT_NE(filtro, nullptr) << nome;
        EXPECT_EQ(filtro->tipoCampo(), tipo) << nome;
    }
}

TEST_F(FinestraVino, LettersTypedIntoAQuantityAreDroppedAndTheQuantityIsTaken) {
    operazione(QStringLiteral("IMBO"));
    a.dialoghi.svuota();
    QLineEdit* quantita = campo(QStringLiteral("Qta_0"));
    // Makes sure the box can take keys, whatever state the operation left it in.
    quantita->setEnabled(true);
    // The letters are dropped and the point becomes a comma, so "1a2.5x" ends as "12,5".
    scrivi(QStringLiteral("Qta_0"), QStringLiteral("1a2.5x"));
    EXPECT_EQ(quantita->text(), "12,5");
    vaiA(QStringLiteral("CmdExit"));
    // Other messages are allowed here; one naming Qta_LostFocus would mean that the quantity was
    // not handled cleanly when the box was left.
    for (const QString& testo : a.dialoghi.testi())
        EXPECT_FALSE(testo.contains(QStringLiteral("Qta_LostFocus"))) << testo.toStdString();
}

TEST_F(FinestraVino, TheHourTakesHoursAndMinutesTypedWithOrWithoutTheColon) {
    // The box filters keys as a decimal, so the three spellings may look different while being
    // typed; on leaving they must all come out as 08:00, with the comma of "8,00" parting hours
    // from minutes.
    for (const char* typed : {"08:00", "0800", "8,00"}) {
        scrivi(QStringLiteral("Ora_Reg"), QString::fromLatin1(typed));
        vaiA(QStringLiteral("CmdExit"));
        EXPECT_EQ(campo(QStringLiteral("Ora_Reg"))->text(), "08:00") << typed;
    }
}
