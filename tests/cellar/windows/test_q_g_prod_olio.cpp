/*
 * Exercises the oil window from its opening to the values it proposes while a document is filled
 * in. SetUp just writes the parameter records and leaves the opening to each test, because
 * document types, articles and changed parameters have to be stored before apri. After that the
 * tests act through the boxes, moving the focus to CmdExit to leave a field or calling f6 for a
 * lookup, and read the result from the controls, from stato() or from the recorded richieste.
 * Nothing here saves an operation.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/ListaOperazioni.h"
#include "core/FiltriTasti.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "support/ProprietaControlli.h"

// The oil window: record "009" with the vessel options, export record "012" of a mill with
// no depot, and two oil document types.
class FinestraOlio : public FinestraCantinaDiProva {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        ParametriOlio olio;
        olio.contenitoriInKg = true;
        olio.lottoSuContenitori = true;
        // This code and the B2 below come out joined in stato().Doc_Esclusi_Upload as "A1 B2 ",
        // each followed by a space.
        olio.tipoSaldiIniziali = QStringLiteral("A1");
        olio.tipiEsclusiUpload[1] = QStringLiteral("B2");
        olio.densita = QStringLiteral("0,915");
        // The zero-padded text is read as the number 500, found again in Ult_Collarino[0] and used
        // as the starting point of the collar series.
        olio.campo05 = QStringLiteral("0000000500");
        scriviOlio(olio);
        ParametriExportOlio impresa;
        impresa.tipoImpresa = 1;
        scriviImpresa(impresa);
    }
    // Kept apart from SetUp because some tests need a company where these two types do not exist.
    void tipiOlio() {
        tipoDocumento(QStringLiteral("Z+"), QStringLiteral("Carico olive"));
        tipoDocumento(QStringLiteral("A2"), QStringLiteral("Acquisto"));
    }
    int didascalieScritte() {
        // The captions are counted in the qSYS database, opened here on its own connection object,
        // and not in the company's tables.
        Db sistema = a.database.apri(QStringLiteral("qSYS"));
        const auto r = sistema.scalare(QStringLiteral("SELECT COUNT(*) FROM TS_CAMPILIBERI"));
        EXPECT_TRUE(r.ok());
        // A missing value gives -1, which no real count can equal, so the caller's comparison
        // fails instead of passing by chance.
        return r.valore ? r.valore->toInt() : -1;
    }
};

TEST_F(FinestraOlio, EmptyWorkModeOpensTheOilSector) {
    tipiOlio();
    // The empty work mode is the point of this test; the others pass "01" explicitly.
    apri(QString());
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(finestra->windowTitle(), "Gestione Operazioni di Carico/Scarico");
    EXPECT_EQ(finestra->stato().Cod_Rec_Corrente, "010");
    EXPECT_EQ(campo("Cod_Dep")->text(), "000");
    EXPECT_EQ(c<QGroupBox>("Frm_Car_Var")->title(),
              "Scelta Tipo Operazione per Impresa:  1 - Frantoio");
    EXPECT_EQ(c<QComboBox>("Tp_Ditta")->currentIndex(), 1);
    EXPECT_EQ(etichetta("Lb_Um_4"), "L.");
    EXPECT_EQ(etichetta("Lb_Um_5"), "L.");
    EXPECT_EQ(etichetta("Lb_Um_6"), "kg");
    EXPECT_EQ(etichetta("Lb_Um_7"), "kg");
    EXPECT_EQ(finestra->stato().Doc_Esclusi_Upload, "A1 B2 ");
    EXPECT_EQ(finestra->stato().Ult_Collarino[0], 500);
    EXPECT_EQ(parametri.Densita_Olio, "0,915");
    EXPECT_EQ(c<QPushButton>("Cmd_Par")->text(), "&Codici Operazioni");
    EXPECT_FALSE(c<QGroupBox>("Frm_Car_2")->isVisible());
    EXPECT_FALSE(c<QGroupBox>("Frm_Inv")->isVisible());
    EXPECT_FALSE(c<QGroupBox>("Frm_Appr")->isVisible());
    EXPECT_FALSE(campo("Cod_Doc")->text().isEmpty());
    // The texts of any dialogs are joined into the failure message, so a failing run tells which
    // message appeared.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraOlio, EveryGaugeOfTheOilSectorIsGreen) {
    tipiOlio();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    // The number beside the colour is the same green packed in one integer: 128 in the middle
    // byte, 128 × 256 = 32768.
    controllaIndicatori(QColor(0, 128, 0)); // 32768
}

TEST_F(FinestraOlio, FreeFieldCaptionsAreWrittenByTheFirstOpeningOnly) {
    tipiOlio();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(didascalieScritte(), 13);
    // The first window must be gone before a second one opens on the same databases. If the second
    // opening added its captions again, the count would rise above 13.
    delete finestra.data();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(didascalieScritte(), 13);
}

TEST_F(FinestraOlio, NoAdmittedDocumentTypeClosesOnlyThisWindowAfterTheLinkWindow) {
    int collegamenti = 0;
    // The handler has to be registered before apri, since the link window is requested during the
    // opening. It captures the counter by reference, so the count can be checked afterwards.
    finestre.modali.insert(kFinestraTb_Ex_Fe, [&](const Apertura& apertura) {
        ++collegamenti;
        EXPECT_EQ(apertura.Tipo_Lavoro, "01");
        EXPECT_EQ(apertura.Tipo_Lista, 9999);
        return QVariant();
    });
    // Admitted by a mill but always left out of the list.
    tipoDocumento(QStringLiteral("T3"), QStringLiteral("Trasferimento"));
    apri(QStringLiteral("01"));
    EXPECT_FALSE(finestra->aperta());
    EXPECT_EQ(collegamenti, 1);
    EXPECT_EQ(a.dialoghi.testi(), QStringList({kNessunTipoDocOlio}));
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Gestione Operazioni di Carico/Scarico");
    // The window object still exists right after the failed opening, as the call to aperta()
    // shows. It disappears once pending events are handled, so the pointer is tested after they
    // have run.
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull());
}

TEST_F(FinestraOlio, OperationLookupHandsTheExcludedAndAdmittedCodes) {
    tipiOlio();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    f6(QStringLiteral("Cod_Doc"));
    // The size is asserted fatally because the lines below index the first request.
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 27);
    // The filter is compared with the window's own state and then with a literal beginning. The
    // first check alone would also pass if both were empty.
    EXPECT_EQ(richieste[0].Filtro_Lista, finestra->stato().Lista_Op_Escluse);
    EXPECT_TRUE(richieste[0].Filtro_Lista.startsWith("T3 T4 CS G8 TG8"));
    EXPECT_EQ(richieste[0].Cod_Op_Olio_Ammessi, finestra->stato().Lista_Op_Ammesse);
}

TEST_F(FinestraOlio, CollarSeriesFollowsTheLastCollarOfTheLoads) {
    tipiOlio();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("Z+"));
    vaiA(QStringLiteral("CmdExit"));
    // The fourth character of the current operation is its load sign. The test stops here if Z+
    // was not taken as a load, since the collars are counted on the loaded quantity.
    ASSERT_EQ(finestra->stato().Op_Olio_Corrente.mid(3, 1), "+");
    campo("Qta_0")->setText(QStringLiteral("12"));
    // Opened as the DOP/IGP frame does for a packaged oil.
    impostaApertura(*campo("Contr_14"), true);
    f6(QStringLiteral("Contr_14"));
    // With 500 as the last collar and 12 pieces loaded, the series runs from 500 + 1 = 501 to 500
    // + 12 = 512, both ends included.
    EXPECT_EQ(campo("Contr_14")->text(), "501");
    EXPECT_EQ(campo("Contr_15")->text(), "512");
}

TEST_F(FinestraOlio, OilArticleLookupIgnoresTheTextOnZDocuments) {
    tipiOlio();
    // This object starts from default values, not from those written by SetUp. A test that needs
    // one of the fixture's options together with these groups must set it here again.
    ParametriOlio olio;
    olio.gruppoOlio = QStringLiteral("OLI");
    olio.sottogruppoOlive = QStringLiteral("OLV");
    VettoreParametri v{};
    olio.codifica(v);
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 1, kRecordOlio, v).ok());
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("Z+"));
    vaiA(QStringLiteral("CmdExit"));
    // XYZ is there to be ignored: had the lookup used the text of the box, it would turn up in the
    // filter, which must be just "@OLI".
    campo("Cod_Art_0")->setText(QStringLiteral("XYZ"));
    f6(QStringLiteral("Cod_Art_0"));
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[0].Filtro_Lista, "@OLI");
}

TEST_F(FinestraOlio, AnotherFirmKindRecaptionsTheHeaderAndTakesItsDefaultOperations) {
    tipiOlio();
    tipoDocumento(QStringLiteral("T1"), QStringLiteral("Trasferimento olive"));
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    auto* impresa = c<QComboBox>("Tp_Ditta");
    // The box gets the focus first and loses it through vaiA, so the change goes through the same
    // entering and leaving as a user's choice.
    impresa->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    impresa->setCurrentIndex(7);
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_EQ(finestra->stato().Tipo_Impresa, 7);
    EXPECT_EQ(c<QGroupBox>("Frm_Car_Var")->title(),
              "Scelta Tipo Operazione per Inpresa: 7 - Commerciante di Olive");
    // A dealer in olives does not handle oil purchases.
    QStringList lista;
    // Lista_Parametri can hold empty slots, which are skipped to keep the list in the failure
    // messages readable.
    for (const QString& voce : finestra->stato().Lista_Parametri)
        if (!voce.isEmpty())
            lista << voce;
    EXPECT_TRUE(lista.contains("Z+")) << lista.join(" ").toStdString();
    EXPECT_TRUE(lista.contains("T1")) << lista.join(" ").toStdString();
    // A2 is registered by tipiOlio like Z+, so its absence comes from the firm kind and not from a
    // missing document type.
    EXPECT_FALSE(lista.contains("A2")) << lista.join(" ").toStdString();
}

TEST_F(FinestraOlio, OliveArticleOfProtectedOriginOpensTheHarvestDateAndHourOnly) {
    tipiOlio();
    ParametriOlio olio;
    olio.gruppoOlio = QStringLiteral("OLI");
    olio.sottogruppoSfusi = QStringLiteral("SFU");
    olio.sottogruppoOlive = QStringLiteral("OLV");
    VettoreParametri v{};
    olio.codifica(v);
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 1, kRecordOlio, v).ok());
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                            "('DOP1', '12', '00', 'Dop di prova')"));
    // The article is tied to the olives by its group and subgroup, OLI and OLV, which match the
    // parameters above, and to the protected origin by DOP1, the code inserted in XX_TAB_ORIGINE.
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                            "cod_sgrumerc, des_campo_libero4, des_campo_libero19) VALUES "
                            "('OLIVE1', 'Olive DOP', 'KG', 'OLI', 'OLV', '1', 'DOP1')"));
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("Z+"));
    vaiA(QStringLiteral("CmdExit"));
    // The hour must be there before the article is left, because the harvest hour in Contr_12 is
    // expected to take it over, just as DT_7 takes the date of DT_0.
    campo("Ora_Reg")->setText(QStringLiteral("08:30"));
    a.dialoghi.svuota();
    scrivi(QStringLiteral("Cod_Art_0"), QStringLiteral("OLIVE1"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(c<QGroupBox>("Frm_Dop")->isVisible());
    EXPECT_EQ(c<QGroupBox>("Frm_Dop")->title(), "Notizie x DOP/IGP - Articolo:OLIVE1");
    EXPECT_TRUE(c<CampoData>("DT_7")->isEnabled());
    EXPECT_EQ(c<CampoData>("DT_7")->testoData(), c<CampoData>("DT_0")->testoData());
    EXPECT_TRUE(campo("Contr_12")->isEnabled());
    EXPECT_EQ(campo("Contr_12")->text(), "08:30");
    EXPECT_TRUE(campo("Contr_17")->isEnabled());
    EXPECT_TRUE(campo("Nota_2")->isEnabled());
    for (const char* chiuso : {"Contr_13", "Contr_14", "Contr_15", "Contr_16"})
        EXPECT_FALSE(campo(QString::fromUtf8(chiuso))->isEnabled()) << chiuso;
    EXPECT_FALSE(c<CampoData>("DT_8")->isEnabled());
}

TEST_F(FinestraOlio, UnloadInKilogramsIsProposedFromTheLoadThroughTheOilDensity) {
    ParametriOlio olio;
    // Differs on purpose from the 0,915 of SetUp: with that density the result would be 75 × 0,915
    // = 68,625, so the final check also tells which value was used.
    olio.densita = QStringLiteral("0,916");
    VettoreParametri v{};
    olio.codifica(v);
    ContestoSuite s = suite();
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 1, kRecordOlio, v).ok());
    ParametriExportOlio tutte; // firm kind 0: every operation
    VettoreParametri e{};
    tutte.codifica(e);
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 1, kRecordExportOlio, e).ok());
    tipoDocumento(QStringLiteral("L"), QStringLiteral("Confezionamento"));
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, "
                            "des_campo_libero4) VALUES ('BOTT075', 'Olio in bottiglia', 'LT', "
                            "'0,75'), ('SFUSO', 'Olio sfuso', 'KG', '1')"));
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    ASSERT_EQ(parametri.Densita_Olio, "0,916");
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("L"));
    vaiA(QStringLiteral("CmdExit"));
    // The operation needs both signs, a load in the first frame and an unload in the second;
    // otherwise there would be no unload quantity to propose.
    ASSERT_EQ(finestra->stato().Op_Olio_Corrente.mid(3, 2), "+-");
    a.dialoghi.svuota();
    scrivi(QStringLiteral("Cod_Art_0"), QStringLiteral("BOTT075"));
    vaiA(QStringLiteral("CmdExit"));
    // The loaded quantity goes in before the unload article is left, which is the last step that
    // can bring the proposal into Qta_1.
    campo("Qta_0")->setText(QStringLiteral("100"));
    scrivi(QStringLiteral("Cod_Art_1"), QStringLiteral("SFUSO"));
    vaiA(QStringLiteral("CmdExit"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    // 100 bottles of 0,75 litres make 75 litres, and 75 × 0,916 = 68,7 kilograms.
    EXPECT_EQ(campo("Qta_1")->text(), "68,7");
}

TEST_F(FinestraOlio, VesselListsTellHowToPickTheArticleOfAMovement) {
    tipiOlio();
    apri(QStringLiteral("01"));
    ASSERT_TRUE(finestra->aperta());
    // The wording differs from list to list, so each list has its own row with its full text.
    const ProprietaControllo righe[] = {
        {"List_Mov_0", 0, "Fare un Click su un movimento per selezionare l'articolo da caricare"},
        {"List_Mov_1", 0, "Fare un Click su un movimento per selezionare l'articolo da Scaricare"},
        {"List_Mov_2", 0, "Un Click su un movimento per selezionare l'articolo da Scaricare"},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
}
