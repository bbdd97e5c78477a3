/*
 * Checks that articles the window proposes by itself are shown and posted exactly like typed ones.
 * Two fixtures, one for oil and one for wine, seed a complete company, open the window and run
 * their test twice, with the bool parameter choosing between the proposal and typing. In the oil
 * window the proposal follows from the supplier; in the wine window it follows from a click on a
 * movement in a vessel. Both tests then enter the quantities, save and read the posted rows back
 * from the database, with one set of expected rows for both parameter values.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/ModelliContenitori.h"

#include <QListView>
#include <QSqlRecord>

namespace {

// The oil window on a company where "A1" loads olives bought from a supplier: the supplier
// 000300 grows olives of the origin COLLINA, and OLV1 is the olive article of that origin,
// counted in kilograms, with a standard cost of 0,8. The parameter is true when the user types
// the article after the window has proposed it.
class ProposteFinestraOlio : public FinestraCantinaDiProva,
                             public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        // The groups must match cod_grumerc and cod_sgrumerc of OLV1 below, OLI and OLV, for the
        // article to count as olives.
        ParametriOlio olio;
        olio.gruppoOlio = QStringLiteral("OLI");
        olio.sottogruppoSfusi = QStringLiteral("SFU");
        olio.sottogruppoOlive = QStringLiteral("OLV");
        scriviOlio(olio);
        scriviImpresa(ParametriExportOlio{}); // firm kind 0: every operation
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                           "ind_controparte) VALUES ('CAO', '+', '2')");
        // COLLINA here and in des_campo_libero19 of the article is the link that leads from
        // supplier to olives. Changing one side alone leaves the window with nothing to propose.
        a.esegui(a.comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, "
                           "des_campo_libero3) VALUES ('000300', 'Oleificio', 'COLLINA')");
        a.esegui("INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                 "('000300', 'F', '2.20')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                 "cod_sgrumerc, des_campo_libero4, des_campo_libero19, val_costo_std) VALUES "
                 "('OLV1', 'Olive collina', 'KG', 'OLI', 'OLV', '1', 'COLLINA', 0.8)");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLV1', 'KG', 1, 1, 1)");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
        tipoDocumento(QStringLiteral("A1"), QStringLiteral("Acquisto olive"), QStringLiteral("CAO"),
                      QStringLiteral("ACO"));
        // The opening comes last, when parameters, master data and document type are all stored.
        apri(QStringLiteral("01"));
        ASSERT_TRUE(finestra->aperta());
    }

    // Leaving the box is part of the entry: the window reacts to a value when the focus moves on,
    // so text alone would not be enough.
    void digita(const QString& nome, const QString& testo) {
        scrivi(nome, testo);
        vaiA(QStringLiteral("CmdExit"));
    }
};

TEST_P(ProposteFinestraOlio, TheOliveArticleProposedForTheSupplierShowsItsUnitAndPostsAsTyped) {
    digita(QStringLiteral("Cod_Doc"), QStringLiteral("A1"));
    // The fourth to sixth characters of the operation must be "+ O" before going on, since the
    // rest of the test relies on A1 being taken as this kind of load.
    ASSERT_EQ(finestra->stato().Op_Olio_Corrente.mid(3, 3), "+ O");
    for (const char* data : {"DT_0", "DT_1"})
        digita(QString::fromLatin1(data), QStringLiteral("15/03/2025"));
    digita(QStringLiteral("Num_Doc_0"), QStringLiteral("15"));
    digita(QStringLiteral("Ora_Reg"), QStringLiteral("10:30"));
    a.dialoghi.svuota();
    // The short code 300 has to reach the supplier stored as 000300. The article checked on the
    // next line is the visible proof that it did.
    digita(QStringLiteral("Cli_For_0"), QStringLiteral("300"));
    EXPECT_EQ(campo(QStringLiteral("Cod_Art_0"))->text(), QStringLiteral("OLV1"));
    // In the typed case the same code is entered over the proposal. The checks that follow are
    // shared, so neither road may leave a different unit, price or quantity.
    if (GetParam())
        digita(QStringLiteral("Cod_Art_0"), QStringLiteral("OLV1"));
    EXPECT_EQ(etichetta(QStringLiteral("Des_Art_0")), QStringLiteral("Olive collina"));
    EXPECT_EQ(etichetta(QStringLiteral("Lb_Um_0")), QStringLiteral("KG"));
    EXPECT_EQ(campo(QStringLiteral("Prezzo_0"))->text(), QStringLiteral("0,8"));
    // The proposal brings unit and price but no quantity; the box stays at 0 until the user fills
    // it.
    EXPECT_EQ(campo(QStringLiteral("Qta_0"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    digita(QStringLiteral("Qta_0"), QStringLiteral("100"));
    // Emptied again so that the confirmation looked for below can only come from the save.
    a.dialoghi.svuota();
    clic(QStringLiteral("Cmd_Salva"));
    EXPECT_TRUE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")))
        << a.dialoghi.testi().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(righeArticolo(), QStringList{QStringLiteral("OLV1 KG 100 0.8 Olive collina")});
}

INSTANTIATE_TEST_SUITE_P(Vie, ProposteFinestraOlio, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& via) {
                             // GoogleTest appends this text to the test name, so it must be unique
                             // for each value and made of plain letters, digits or underscores.
                             return via.param ? "Digitato" : "Proposto";
                         });

// The wine window bottling on a company with vessels required: the vessel V1 holds a load of
// 600 litres of the bulk wine SFUSO, lot-managed, whose lot is LS1; SFUSO075 is its bottle of
// 0,75 with the lot LB1, the article that the bottling pattern "?????075" links to it. The
// parameter is true when the user types both articles instead of clicking the movement.
class ProposteFinestraVino : public FinestraCantinaDiProva,
                             public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                           "('CAR', '+'), ('SCA', '-')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        // The code V1 recurs in des_campo_libero4 of the movement row below, which is what places
        // the wine in this vessel. Its 1000 litres leave room for the 600 loaded.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina) VALUES ('V1', 'Vasca uno', 1000, 'A', '00', NULL)");
        // The lot in des_campo_libero5 is the one the test expects to find proposed, LS1 for the
        // bulk wine and LB1 for the bottle. Both also exist in MG_LOTTI under the same article.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                 "cod_sgrumerc, des_campo_libero4, flg_gest_lotti, des_campo_libero5, "
                 "val_costo_std) VALUES "
                 "('SFUSO', 'Rosso sfuso', 'LT', 'VIN', 'SFU', '1', 1, 'LS1', 2), "
                 "('SFUSO075', 'Rosso in bottiglia', 'BT', 'VIN', 'CON', '0,75', 1, 'LB1', 4)");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1), "
                 "('SFUSO075', 'BT', 1, 1, 1)");
        a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
                 "('SFUSO', 'LS1', 'Lotto sfuso', 1), ('SFUSO075', 'LB1', 'Lotto bottiglie', 1)");
        // The load is dated 1 February, before the bottling of 15 March, so the wine is already in
        // the vessel on the date of the document.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (41, '2025-02-01')");
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (41, 1, 'SFUSO', 'LT', 600, 'CAR', '2025-02-01', "
                 "'000', 'V1')");
        // The stock must agree with the movement above: 600 litres loaded and nothing unloaded
        // make 600 in hand.
        a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, "
                 "qta_esistenza) VALUES ('SFUSO', 2025, '000', '01', 600)");
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
        // Bottling needs a pair of types, one with the causal CAR that adds to stock and one with
        // SCA that takes from it. The test enters IMBO alone, yet a load and an unload are both
        // posted.
        tipoDocumento(QStringLiteral("IMBO"), QStringLiteral("Imbottigliamento"),
                      QStringLiteral("CAR"), QStringLiteral("IMB"));
        tipoDocumento(QStringLiteral("IMBS"), QStringLiteral("Scarico imbottigliamento"),
                      QStringLiteral("SCA"), QStringLiteral("IMB"));
        ParametriArticoliVino gruppi;
        // VIN is the group of both articles, SFU the subgroup of the bulk wine and CON that of the
        // bottle, as in the MG_ARTBASE rows above.
        gruppi.gruppiMerce = {QStringLiteral("VIN"), QStringLiteral("SFU"), QStringLiteral("CON"),
                              QStringLiteral("IMB"), QStringLiteral("DER")};
        scriviGruppiVino(gruppi);
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("IMBO");
        vino.tipiDocumento[1] = QStringLiteral("IMBS");
        // The five question marks stand for the code of the bulk wine and 075 is added to it:
        // SFUSO gives SFUSO075. A bulk code of another length would not fit this pattern.
        vino.sfrido[0].artScarico = QStringLiteral("?????075");
        vino.obbligoBotte = true;
        scriviVino(vino);
        apri(QStringLiteral("00"));
        // The pointer is tested before it is used, so a window that was never created gives a
        // failed check and not a crash.
        ASSERT_TRUE(finestra && finestra->aperta());
    }

    void digita(const QString& nome, const QString& testo) {
        scrivi(nome, testo);
        vaiA(QStringLiteral("CmdExit"));
    }

    // Chooses V1 for the unload and clicks its load of SFUSO.
    void clicMovimento() {
        auto* vasi = c<QComboBox>(QStringLiteral("Lista_Rec_1"));
        int linea = -1;
        for (int i = 0; i < vasi->count(); ++i)
            if (vasi->itemData(i, ModelloContenitori::kRuoloCodice).toString() == "V1")
                linea = i;
        ASSERT_GT(linea, 0);
        vasi->setCurrentIndex(linea);
        // The signal is emitted by hand because setCurrentIndex does not send it. The list of
        // movements read next depends on this choice.
        emit vasi->activated(linea);
        auto* movimenti = c<QListView>(QStringLiteral("List_Mov_1"));
        // Exactly one movement is expected, the seeded load, so row 0 can be clicked without
        // searching for it.
        ASSERT_EQ(movimenti->model()->rowCount(), 1);
        const QModelIndex riga = movimenti->model()->index(0, 0);
        movimenti->setFocus(Qt::MouseFocusReason);
        // A real click on the viewport at the centre of the row passes through the view's own
        // mouse handling, which selecting the index from code would skip.
        QTest::mouseClick(movimenti->viewport(), Qt::LeftButton, {},
                          movimenti->visualRect(riga).center());
        QApplication::processEvents();
    }

    // Gives article, unit, quantity and price, without the description that the oil test finds in
    // its rows. The condition on 41 leaves out the load seeded by SetUp, so just the rows of the
    // save are returned.
    QStringList righeArticolo() {
        QStringList righe;
        const auto scritte = a.azienda.righe(
            QStringLiteral("SELECT cod_art, Cod_Um_Doc, Qta_Merce, Prz_Merce FROM MG_MOVMAGR "
                           "WHERE prg_movimento > 41 AND cod_art IS NOT NULL AND cod_art <> '' "
                           "ORDER BY prg_movimento, num_riga"),
            {});
        EXPECT_TRUE(scritte.ok());
        // The numbers are formatted by arg in their short form with a decimal point, whatever the
        // locale, so 400 is written as 400 and not as 400,00.
        for (const QSqlRecord& r : scritte.valore)
            righe << QStringLiteral("%1 %2 %3 %4")
                         .arg(r.value(0).toString(), r.value(1).toString())
                         .arg(r.value(2).toDouble())
                         .arg(r.value(3).toDouble());
        return righe;
    }
    // The lots of the posted rows.
    QStringList lottiScritti() {
        // No filter on the movement is needed, because SetUp gives the seeded load no row in
        // MG_LOTTI_RIG.
        QStringList lotti;
        const auto scritti = a.azienda.righe(
            QStringLiteral("SELECT cod_art, Cod_Lotto FROM MG_LOTTI_RIG ORDER BY prg_movimento"),
            {});
        EXPECT_TRUE(scritti.ok());
        for (const QSqlRecord& r : scritti.valore)
            lotti << r.value(0).toString() + u' ' + r.value(1).toString();
        return lotti;
    }
};

TEST_P(ProposteFinestraVino, TheArticlesOfAClickedMovementAreLaidOutAndPostedAsTyped) {
    digita(QStringLiteral("Cod_Doc"), QStringLiteral("IMBO"));
    for (const char* data : {"DT_0", "DT_1"})
        digita(QString::fromLatin1(data), QStringLiteral("15/03/2025"));
    digita(QStringLiteral("Num_Doc_0"), QStringLiteral("15"));
    digita(QStringLiteral("Ora_Reg"), QStringLiteral("10:30"));
    a.dialoghi.svuota();
    // Both branches end with the same click, since vessels are required and typing the articles
    // does not choose one. In the typed case the click must leave the articles as they were.
    if (GetParam()) {
        digita(QStringLiteral("Cod_Art_1"), QStringLiteral("SFUSO"));
        digita(QStringLiteral("Cod_Art_0"), QStringLiteral("SFUSO075"));
        clicMovimento(); // the vessel's line, then the same articles again
    } else {
        clicMovimento();
        EXPECT_EQ(campo(QStringLiteral("Cod_Art_1"))->text(), QStringLiteral("SFUSO"));
        EXPECT_EQ(etichetta(QStringLiteral("Lb_Um_1")), QStringLiteral("LT"));
        // The linked bottle waits in the load box, checked when the user leaves it.
        EXPECT_EQ(campo(QStringLiteral("Cod_Art_0"))->text(), QStringLiteral("SFUSO075"));
        EXPECT_TRUE(campo(QStringLiteral("Cod_Art_0"))->hasFocus());
        vaiA(QStringLiteral("CmdExit"));
    }
    EXPECT_EQ(etichetta(QStringLiteral("Des_Art_0")), QStringLiteral("Rosso in bottiglia"));
    EXPECT_EQ(etichetta(QStringLiteral("Lb_Um_0")), QStringLiteral("BT"));
    EXPECT_TRUE(campo(QStringLiteral("Num_Doc_2"))->isEnabled());
    EXPECT_EQ(campo(QStringLiteral("Num_Doc_2"))->text(), QStringLiteral("LB1"));

    digita(QStringLiteral("Qta_0"), QStringLiteral("400"));
    // 400 bottles of 0,75 litres take 400 × 0,75 = 300 litres, half of what the vessel holds. The
    // quantity is proposed as soon as Qta_0 is left.
    EXPECT_EQ(campo(QStringLiteral("Qta_1"))->text(), QStringLiteral("300"));
    // Entering the unload quantity lays its frame out: the bulk wine asks for its lot.
    digita(QStringLiteral("Qta_1"), QStringLiteral("300"));
    EXPECT_TRUE(campo(QStringLiteral("Num_Doc_3"))->isEnabled());
    EXPECT_EQ(campo(QStringLiteral("Num_Doc_3"))->text(), QStringLiteral("LS1"));
    // The dialogs were last emptied before the articles, so this covers the whole entry up to the
    // save and must stay ahead of it, as the save shows its own message.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    clic(QStringLiteral("Cmd_Salva"));
    EXPECT_TRUE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")))
        << a.dialoghi.testi().join(QStringLiteral(" | ")).toStdString();
    // The loaded bottle comes first and the unloaded wine second. The prices 4 and 2 are the
    // standard costs of the two articles, and the unload is written as a positive 300.
    EXPECT_EQ(righeArticolo(),
              (QStringList{QStringLiteral("SFUSO075 BT 400 4"), QStringLiteral("SFUSO LT 300 2")}));
    EXPECT_EQ(lottiScritti(),
              (QStringList{QStringLiteral("SFUSO075 LB1"), QStringLiteral("SFUSO LS1")}));
}

INSTANTIATE_TEST_SUITE_P(Vie, ProposteFinestraVino, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& via) {
                             // The names tell the two runs apart in the report: "Movimento" for
                             // the click alone, "Digitato" for the articles typed before it.
                             return via.param ? "Digitato" : "Movimento";
                         });

} // namespace
