/*
 * Checks how the cellar window opens in the wine sector ("00") and the oil sector ("01"), along
 * with the functions that turn stored parameters into labels, depots and firm data. A window test
 * writes its records first, calls apri, and then reads finestra, its stato() and the dialogs
 * gathered in a.dialoghi. Child windows are stood in for by handlers in finestre.modali, which
 * have to be registered before the step that opens them. The last fixtures rename a column to make
 * a read fail, and look first at the readers alone and then at the whole window.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/AperturaQ_G_PROD.h"

class AperturaCantina : public FinestraCantinaDiProva {
protected:
    // A wine record with IMBO in slot 0.
    void vinoMinimo(bool stampa = false) {
        // Has to run before the window reads its parameters: normally ahead of apri, though a
        // handler of the parameters window may also call it while the opening waits.
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBO");
        vino.attivaStampaDoc = stampa;
        scriviVino(vino);
        // The type needs a row of its own besides the slot, because the opening shows its
        // description in Des_Op.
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
    // No depot is named by this test, so "000" is the value expected when nothing else is given.
    EXPECT_EQ(campo("Cod_Dep")->text(), "000");
    EXPECT_EQ(c<QPushButton>("Cmd_Salva")->text(), "&Genera Movimenti");
    EXPECT_FALSE(c<QComboBox>("Tp_Ditta")->isVisible());
    EXPECT_FALSE(campo("Cli_For_1")->isEnabled());
    EXPECT_EQ(finestra->stato().Gruppi_Merce,
              (std::array<QString, 5>{"VIN", "SFU", "CON", "BOT", "DER"}));
    EXPECT_EQ(finestra->stato().Stati_Prodotto,
              QStringList({"0-Non Atto", "1-Atto", "2-Certificato", "3-Atto in stoccaggio",
                           "4-Atto a riserva", ""}));
    EXPECT_EQ(etichetta("Ultima_riga"), "Azienda di prova");
    // The loading marker must be back at 0 once the window is open.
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
    // The window goes away through the event loop, not inside apri. qWait also delivers deferred
    // deletions, which processEvents alone may leave pending, and only then can the pointer read
    // as null.
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull());
}

TEST_F(AperturaCantina, MissingWineRecordStillMissingAfterTheParametersWindowCloses) {
    int aperture = 0;
    // The handler writes nothing, so the record is still missing when it returns. The count of 1
    // proves that the window is not asked for again and again.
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
    // Saves the record while the opening is waiting on the parameters window. The test passes only
    // if the record is read again after the handler returns.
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
    // The record exists but its first slot is empty, which is a milder case than a missing record:
    // the parameters window is asked for once, and the opening goes on even though the handler
    // changes nothing. The filler saved in slot 0 must come back as an empty string.
    ParametriCantinaVino vino;
    vino.tipiDocumento[3] = QStringLiteral("IMBS");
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
    // The wine record is complete here, so the absent handler for kFinestraParRegPro is what keeps
    // the button disabled.
    EXPECT_FALSE(c<QPushButton>("Cmd_Par")->isEnabled());
}

TEST_F(AperturaCantina, ParametersButtonReloadsTheOperationList) {
    vinoMinimo();
    finestre.modali.insert(kFinestraParRegPro, [&](const Apertura& apertura) {
        EXPECT_EQ(apertura.Tipo_Lavoro, "00");
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBX");
        // Encodes and stores a new record over the one from vinoMinimo, so the list shows IMBX
        // only if the click really reads the table again.
        VettoreParametri v{};
        vino.codifica(v);
        ContestoSuite s = suite();
        // EXPECT is needed here: the plain return inside ASSERT would not compile in a handler
        // that returns a QVariant.
        EXPECT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 1, kRecordCantinaVino, v).ok());
        return QVariant();
    });
    apri(QStringLiteral("00"));
    ASSERT_TRUE(finestra->aperta());
    clic(QStringLiteral("Cmd_Par"));
    EXPECT_EQ(finestra->stato().Lista_Parametri[0], "IMBX");
    // A single entry shows that the opening did not ask for the parameters, slot 0 being filled,
    // and that the click did.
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
    // With lotto at 1 the first two labels are "L." and kg decides the last two; with lotto at 0
    // kg decides all four.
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
    // Read in cells of three characters this is "A1 ", a blank cell and "B2 ". Dropping the blank
    // one leaves "A1 B2 ", where each code keeps its trailing space.
    v[1] = QStringLiteral("A1    B2 ");
    // Two numbers in a row, one padded with zeros and one with blanks; both paddings must read as
    // plain numbers, 500 and 12.
    v[4] = QStringLiteral("0000000500       12");
    StatoQ_G_PROD stato;
    applicaParametriOlio(stato, ParametriOlio::decodifica(v));
    EXPECT_EQ(stato.Doc_Esclusi_Upload, "A1 B2 ");
    EXPECT_EQ(stato.Ult_Collarino, (std::array<qint64, 2>{500, 12}));
}

TEST(ImpresaOlioApertura, FirmKindAndDefaultDepot) {
    // An empty record falls back on depot "000"; a filled depositi[0], as D01 below, takes its
    // place.
    ParametriExportOlio vuoto;
    EXPECT_EQ(impresaOlio(vuoto).Cod_Dep, "000");
    ParametriExportOlio frantoio;
    frantoio.tipoImpresa = 1;
    frantoio.depositi[0] = QStringLiteral("D01");
    const ImpresaOlio impresa = impresaOlio(frantoio);
    EXPECT_EQ(impresa.Cod_Dep, "D01");
    EXPECT_EQ(impresa.Tipo_Impresa, 1);
    EXPECT_EQ(impresa.Frm_Car_Var, "Scelta Tipo Operazione per Impresa:  1 - Frantoio");
}

// The records the opening reads, unreadable: each reader gives its failure back and reports
// nothing, with the values of a missing record; the window shows it once and opens.
class AperturaIlleggibile : public AperturaCantina {
protected:
    void SetUp() override {
        AperturaCantina::SetUp();
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
    }
    // The year stays readable, its period does not.
    void periodoIlleggibile() {
        // Any statement naming this column now fails, while the table and its rows remain.
        // Dropping the table would take the year away too.
        a.esegui(a.comune,
                 "ALTER TABLE CA_ATTIVITA_CONT RENAME COLUMN ind_stato_eserc_mg TO altro");
    }
    // The size is tested first, so voci()[0] is never reached on an empty list.
    bool unErroreDi(const QString& routine) const {
        return a.dialoghi.voci().size() == 1 && a.dialoghi.voci()[0].testo.contains(routine) &&
               a.dialoghi.voci()[0].icona == Dialoghi::Icona::Critico;
    }
};

TEST_F(AperturaIlleggibile, ReadersGiveTheFailureBackWithTheValuesOfAMissingRecord) {
    periodoIlleggibile();
    a.esegui("ALTER TABLE XX_PAR_EXPORT RENAME COLUMN campo_01 TO altro");
    // This is the window's state; the fixture's own stato is another object and goes to
    // contestoHost below.
    StatoQ_G_PROD s;
    impostaSettore(s, QStringLiteral("01"));
    // A stale value, like "OLI" further down: a failed read has to reset it, not leave it behind.
    s.Tipo_Impresa = 5;
    ContestoSuite cs = suite();
    const Lettura<ImpresaOlio> impresa = leggiImpresaOlio(cs, s);
    ASSERT_TRUE(impresa.errore());
    EXPECT_EQ(impresa.fallimento.routine, kRoutineLeggiExport);
    // The expected values come from an empty record passed through impresaOlio, which ties a
    // failed read to a missing record without repeating constants.
    EXPECT_EQ(impresa.valore.Cod_Dep, impresaOlio(ParametriExportOlio{}).Cod_Dep);
    EXPECT_EQ(impresa.valore.Frm_Car_Var, impresaOlio(ParametriExportOlio{}).Frm_Car_Var);
    EXPECT_EQ(s.Tipo_Impresa, 0);

    s.Gruppi_Merce[0] = QStringLiteral("OLI");
    const std::optional<Fallimento> gruppi = leggiGruppiVino(cs, s);
    ASSERT_TRUE(gruppi);
    EXPECT_EQ(gruppi->routine, kRoutineLeggiExport);
    EXPECT_EQ(s.Gruppi_Merce, (std::array<QString, 5>{}));

    const EsercizioApertura esercizio =
        leggiEsercizioApertura(contestoHost(stato, QStringLiteral("01")), s);
    // The failure is partial: the year has been read and is kept, while both dates fall back to
    // the empty mask.
    EXPECT_EQ(esercizio.Anno_Sel, "2025");
    EXPECT_EQ(esercizio.DT_2, kMascheraDataVuota);
    EXPECT_EQ(esercizio.DT_3, kMascheraDataVuota);
    ASSERT_TRUE(esercizio.fallimento);
    EXPECT_EQ(esercizio.fallimento->routine, "Leggi_CA_ATTIVITA_CONT");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

struct CasoApertura {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nome;
    const char* settore;
    bool periodo; // the period unreadable, else the export records
    const char* routine;
};

// WithParamInterface adds GetParam to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class FinestraApertaIlleggibile : public AperturaIlleggibile,
                                  public testing::WithParamInterface<CasoApertura> {};

TEST_P(FinestraApertaIlleggibile, ShowsTheFailureOnceAndOpens) {
    const CasoApertura& caso = GetParam();
    // Records for both sectors are written whichever one the case opens, so the renamed column is
    // the one thing that differs from a good opening.
    vinoMinimo();
    ParametriOlio olio;
    olio.gruppoOlio = QStringLiteral("OLI");
    scriviOlio(olio);
    ParametriExportOlio impresa;
    impresa.tipoImpresa = 1;
    scriviImpresa(impresa);
    tipoDocumento(QStringLiteral("Z+"), QStringLiteral("Carico olive"));
    // The rename comes after the writes, which may need the column, and before apri, which must
    // find it gone.
    if (caso.periodo)
        periodoIlleggibile();
    else
        a.esegui("ALTER TABLE XX_PAR_EXPORT RENAME COLUMN campo_01 TO altro");
    apri(QString::fromLatin1(caso.settore));
    ASSERT_TRUE(finestra && finestra->aperta()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(unErroreDi(QString::fromLatin1(caso.routine)))
        << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(campo("Anno_Sel")->text(), "2025");
    // The stored firm kind is 1, so index 0 shows that the value of a missing record was used.
    if (!caso.periodo && QByteArray(caso.settore) == "01") { // the mill of "012" is not read
        EXPECT_EQ(c<QComboBox>("Tp_Ditta")->currentIndex(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Letture, FinestraApertaIlleggibile,
    testing::Values(CasoApertura{"GruppiVino", "00", false, "Leggi_XX_PAR_EXPORT"},
                    CasoApertura{"ImpresaOlio", "01", false, "Leggi_XX_PAR_EXPORT"},
                    CasoApertura{"PeriodoVino", "00", true, "Leggi_CA_ATTIVITA_CONT"},
                    CasoApertura{"PeriodoOlio", "01", true, "Leggi_CA_ATTIVITA_CONT"}),
    [](const testing::TestParamInfo<CasoApertura>& info) { return info.param.nome; });
