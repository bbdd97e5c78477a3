#include "FinestraCantinaDiProva.h"

#include "cellar/AperturaQ_G_PROD.h"

class AperturaCantina : public FinestraCantinaDiProva {
protected:
    // A wine record with IMBO in slot 0.
    void vinoMinimo(bool stampa = false) {
        // The flag stampa changes the caption of the save button. The document type is stored too,
        // since the window takes the description in Des_Op from it.
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBO");
        vino.attivaStampaDoc = stampa;
        scriviVino(vino);
        tipoDocumento(QStringLiteral("IMBO"), QStringLiteral("Imbottigliamento"));
    }
};

TEST_F(AperturaCantina, WineOpensWithTheFirstOperationAndItsParameters) {
    vinoMinimo();
    ParametriArticoliVino gruppi;
    gruppi.gruppiMerce = {"VIN", "SFU", "CON", "BOT", "DER"};
    scriviGruppiVino(gruppi);
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(finestra->windowTitle(), "Gestione Operazioni di Cantina");
    EXPECT_EQ(finestra->stato().Cod_Rec_Corrente, "011");
    EXPECT_EQ(campo("Cod_Doc")->text(), "IMBO");
    EXPECT_EQ(etichetta("Des_Op"), "Imbottigliamento");
    EXPECT_EQ(campo("Cod_Dep")->text(), "000");
    EXPECT_EQ(c<QPushButton>("Cmd_Salva")->text(), "&Genera Movimenti");
    EXPECT_FALSE(c<QComboBox>("Tp_Ditta")->isVisible());
    EXPECT_FALSE(campo("Cli_For_1")->isEnabled());
    EXPECT_EQ(finestra->stato().Gruppi_Merce,
              (std::array<QString, 5>{"VIN", "SFU", "CON", "BOT", "DER"}));
    // The list ends with an empty entry after the five product states.
    EXPECT_EQ(finestra->stato().Stati_Prodotto,
              QStringList({"0-Non Atto", "1-Atto", "2-Certificato", "3-Atto in stoccaggio",
                           "4-Atto a riserva", ""}));
    EXPECT_EQ(etichetta("Ultima_riga"), "Azienda di prova");
    // The loading flag must be back at 0 when opening ends.
    EXPECT_EQ(finestra->stato().In_Caricamento, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(AperturaCantina, WineRecordWithDocumentPrintCaptionsTheSaveButton) {
    vinoMinimo(true);
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(c<QPushButton>("Cmd_Salva")->text(), "&Genera/Stampa Movimenti");
}

TEST_F(AperturaCantina, MissingWineRecordWithoutParametersWindowIsToldAndCloses) {
    apri(QStringLiteral("00"));
    EXPECT_FALSE(finestra->aperta());
    EXPECT_EQ(a.dialoghi.testi(), QStringList({kParametriMancantiVino}));
    // The window closes through the event loop, so its pointer turns null only after pending
    // events have been processed.
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull());
}

TEST_F(AperturaCantina, MissingWineRecordStillMissingAfterTheParametersWindowCloses) {
    int aperture = 0;
    // Stands in for the parameters window. This one saves nothing, so the record is still missing
    // when the opening looks again, and the count shows that the question is not repeated.
    finestre.modali.insert(kFinestraParRegPro, [&](const Apertura& apertura) {
        ++aperture;
        EXPECT_EQ(apertura.Tipo_Lavoro, "00");
        return QVariant();
    });
    apri(QStringLiteral("00"));
    EXPECT_FALSE(finestra->aperta());
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(a.dialoghi.testi(), QStringList({kParametriMancantiVino}));
}

TEST_F(AperturaCantina, MissingWineRecordSavedByTheParametersWindowOpens) {
    // The record is written while the opening waits for the modal window, which shows that the
    // parameters are read again after it closes.
    finestre.modali.insert(kFinestraParRegPro, [&](const Apertura&) {
        vinoMinimo();
        return QVariant();
    });
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(campo("Cod_Doc")->text(), "IMBO");
    EXPECT_TRUE(c<QPushButton>("Cmd_Par")->isEnabled());
}

TEST_F(AperturaCantina, EmptyFirstSlotAsksTheParametersWindowOnce) {
    ParametriCantinaVino vino;
    vino.tipiDocumento[3] = QStringLiteral("IMBS");
    // A record with an empty first slot differs from a missing record: the parameters window is
    // asked for once, and the opening goes on even if the slot stays empty. The asterisks read
    // back as empty text.
    scriviVino(vino); // slot 0 saved as ten "*"
    int aperture = 0;
    finestre.modali.insert(kFinestraParRegPro, [&](const Apertura&) {
        ++aperture;
        return QVariant();
    });
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(finestra->stato().Lista_Parametri[0], "");
    EXPECT_EQ(finestra->stato().Lista_Parametri[3], "IMBS");
    EXPECT_EQ(campo("Cod_Doc")->text(), "");
}

TEST_F(AperturaCantina, ParametersButtonIsClosedWithoutTheParametersWindow) {
    vinoMinimo();
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    // No handler is registered for the parameters window here, and the button follows that.
    EXPECT_FALSE(c<QPushButton>("Cmd_Par")->isEnabled());
}

TEST_F(AperturaCantina, ParametersButtonReloadsTheOperationList) {
    vinoMinimo();
    // The handler replaces IMBO with IMBX directly in the stored record, so the new value can
    // reach the window's state only through a reload after the click.
    finestre.modali.insert(kFinestraParRegPro, [&](const Apertura& apertura) {
        EXPECT_EQ(apertura.Tipo_Lavoro, "00");
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBX");
        VettoreParametri v{};
        vino.codifica(v);
        ContestoSuite s = suite();
        EXPECT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 1, kRecordCantinaVino, v).ok());
        return QVariant();
    });
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    clic(QStringLiteral("Cmd_Par"));
    EXPECT_EQ(finestra->stato().Lista_Parametri[0], "IMBX");
    // One entry in the list: opening with a filled first slot did not ask for the parameters, the
    // click did.
    EXPECT_EQ(finestre.aperte, QStringList({"ParRegPro"}));
    EXPECT_EQ(QApplication::focusWidget(), campo("Cod_Doc"));
}

TEST_F(AperturaCantina, HelpOpensTheManual) {
    vinoMinimo();
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    clic(QStringLiteral("Help"));
    // The test program's folder has no manuals.
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith("il manuale <Q_G_PROD.pdf> non è stato trovato"));
}

TEST(UnitaContenitoriOlio, LotAndKilogramFlagsGiveTheLabels) {
    struct Caso {
        qint16 kg;
        qint16 lotto;
        std::array<QString, 4> attese;
    };
    // With the lot flag at 1 the first two labels are "L." whatever the kilogram flag says, and
    // the last two follow it; with the lot flag at 0 all four follow it.
    const std::array<Caso, 4> casi{{{1, 1, {"L.", "L.", "kg", "kg"}},
                                    {0, 1, {"L.", "L.", "LT", "LT"}},
                                    {1, 0, {"kg", "kg", "kg", "kg"}},
                                    {0, 0, {"LT", "LT", "LT", "LT"}}}};
    for (const Caso& caso : casi)
        EXPECT_EQ(unitaContenitoriOlio(caso.kg, caso.lotto), caso.attese)
            << caso.kg << " " << caso.lotto;
}

TEST(ParametriOlioApertura, BlankCellsAreDroppedFromTheExcludedUploadTypes) {
    VettoreParametri v{};
    // Three cells of three characters: "A1 ", a blank one and "B2 ". Dropping the blank cell gives
    // "A1 B2 ", with the padding of the others kept.
    v[1] = QStringLiteral("A1    B2 ");
    // Two numbers in one text, the first ten characters wide. Leading zeros and leading blanks are
    // both accepted, giving 500 and 12.
    v[4] = QStringLiteral("0000000500       12");
    StatoQ_G_PROD stato;
    applicaParametriOlio(stato, ParametriOlio::decodifica(v));
    EXPECT_EQ(stato.Doc_Esclusi_Upload, "A1 B2 ");
    EXPECT_EQ(stato.Ult_Collarino, (std::array<qint64, 2>{500, 12}));
}

TEST(ImpresaOlioApertura, FirmKindAndDefaultDepot) {
    ParametriExportOlio vuoto;
    // With no depot among the parameters the firm falls back to "000"; otherwise the first depot
    // of the list is taken.
    EXPECT_EQ(impresaOlio(vuoto).Cod_Dep, "000");
    ParametriExportOlio frantoio;
    frantoio.tipoImpresa = 1;
    frantoio.depositi[0] = QStringLiteral("D01");
    const ImpresaOlio impresa = impresaOlio(frantoio);
    EXPECT_EQ(impresa.Cod_Dep, "D01");
    EXPECT_EQ(impresa.Tipo_Impresa, 1);
    EXPECT_EQ(impresa.Frm_Car_Var, "Scelta Tipo Operazione per Impresa:  1 - Frantoio");
}
