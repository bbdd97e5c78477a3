/*
 * Checks that the wine window reacts the same way whichever road of tutteLeVie() brings an
 * operation type or article code into its box. SetUp seeds the databases and the wine parameters,
 * then opens the window, so the rows and parameters are in place when it starts. The tests pass
 * codes through inserisci, which takes the road from GetParam(), while scelta keeps account of the
 * lookup lists opened on the way. One test compares the layouts of two operation types; the other
 * fills a whole load, saves it and compares the posted row.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/ModelliContenitori.h"
#include "support/ViaCodice.h"

#include <QSqlRecord>

namespace {

// The wine window on the real lookup list, on a company where "APRT" loads without
// counterpart and "TAGL" blends: a bulk wine VINO1 counted in litres, with a standard cost
// of 2,5, and a vessel V1.
class ListeFinestraVino : public FinestraCantinaDiProva,
                          public testing::WithParamInterface<ViaCodice> {
protected:
    // GoogleTest builds a new fixture for each test, so the count of opened lists starts afresh
    // and covers just the inserisci calls of that test.
    SceltaListRec scelta;

    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                           "('CAR', '+')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina) VALUES ('V1', 'Botte uno', 1000, 'C', '00', NULL)");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4, cod_um, "
                 "val_costo_std) VALUES ('VINO1', 'Vino rosso sfuso', '1', 'LT', 2.5)");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VINO1', 'LT', 1, 1, 1)");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        // The counter agrees with the highest movement present, 41. Change both rows together, or
        // the numbering and the table will tell different stories.
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
        tipoDocumento(QStringLiteral("TAGL"), QStringLiteral("Taglio vini"), QStringLiteral("CAR"),
                      QStringLiteral("TAG"));
        tipoDocumento(QStringLiteral("APRT"), QStringLiteral("Altre pratiche"),
                      QStringLiteral("CAR"), QStringLiteral("APR"));
        ParametriCantinaVino vino;
        // The position counts as well as the code: the tests expect a blend from the type at 8 and
        // a transfer from the one at 21.
        vino.tipiDocumento[8] = QStringLiteral("TAGL");
        vino.tipiDocumento[21] = QStringLiteral("APRT");
        vino.obbligoBotte = true;
        scriviVino(vino);

        // The window's own lookup list.
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("00");
        const ContestoFinestra contesto(stato, finestre, parametri, apertura,
                                        ContestoFinestra::Origine::Menu);
        finestra = new Q_G_PROD(contesto);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // window that did not open.
        ASSERT_TRUE(finestra->aperta());
        finestra->show();
        // The helpers work by moving the keyboard focus, which Qt gives to widgets of the active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.data()));
        // Messages shown during the opening are dropped here, so that later checks see just those
        // caused by the test.
        a.dialoghi.svuota();
    }

    // The code into the box by the road of the test (the caption is the "Tipo Op." label or
    // the frame of the article); then the focus moves on.
    void inserisci(const QString& box, const QString& didascalia, const QString& codice) {
        inserisciCodice(scelta, GetParam(), campo(box), codice, c<QWidget>(didascalia),
                        c<QWidget>(QStringLiteral("CmdExit")));
    }

    void tipoOperazione(const QString& codice) {
        inserisci(QStringLiteral("Cod_Doc"), QStringLiteral("Label1"), codice);
    }

    // A load of 100 litres of VINO1 into V1 under APRT.
    void compilaCarico() {
        tipoOperazione(QStringLiteral("APRT"));
        // Each box is left before the next is filled, as a user would do. The date falls within
        // the 2025 financial year seeded in CA_ATTIVITA_CONT.
        for (const char* data : {"DT_0", "DT_1"}) {
            scrivi(QString::fromLatin1(data), QStringLiteral("15/03/2025"));
            vaiA(QStringLiteral("CmdExit"));
        }
        scrivi(QStringLiteral("Num_Doc_0"), QStringLiteral("15"));
        vaiA(QStringLiteral("CmdExit"));
        scrivi(QStringLiteral("Ora_Reg"), QStringLiteral("10:30"));
        vaiA(QStringLiteral("CmdExit"));
        inserisci(QStringLiteral("Cod_Art_0"), QStringLiteral("Frm_Car_0"),
                  QStringLiteral("VINO1"));
        scrivi(QStringLiteral("Qta_0"), QStringLiteral("100"));
        vaiA(QStringLiteral("CmdExit"));
        QComboBox* vasi = c<QComboBox>(QStringLiteral("Lista_Rec_0"));
        int linea = -1;
        for (int i = 0; i < vasi->count(); ++i)
            if (vasi->itemData(i, ModelloContenitori::kRuoloCodice).toString() == "V1")
                linea = i;
        ASSERT_GT(linea, 0);
        vasi->setCurrentIndex(linea);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        emit vasi->activated(linea);
        // A click toggles the box, and APRT already ticks it during the layout. Clicking without
        // this test would clear the tick instead of setting it.
        if (!c<QCheckBox>(QStringLiteral("Ciclo_Inv_0"))->isChecked())
            clic(QStringLiteral("Ciclo_Inv_0"));
        campo(QStringLiteral("Num_Doc_4"))->setText(QStringLiteral("7"));
    }
};

TEST_P(ListeFinestraVino, AnOperationTypeFromTheListLaysTheWindowOutAsTypingIt) {
    // The window opens on the first operation type, bottling is not configured: TAGL lays
    // out a blend, then APRT a transfer with start of ageing.
    tipoOperazione(QStringLiteral("TAGL"));
    EXPECT_EQ(etichetta(QStringLiteral("Des_Op")), QStringLiteral("Taglio vini"));
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frm_Car_1"))->title(),
              QStringLiteral("1° Prodotto Sfuso da Scaricare per Taglio"));
    EXPECT_TRUE(c<QGroupBox>(QStringLiteral("Frm_Car_2"))->isEnabled());

    // The second type is entered on the same window without reopening it, so the layout of the
    // blend must give way to that of the transfer.
    tipoOperazione(QStringLiteral("APRT"));
    EXPECT_EQ(etichetta(QStringLiteral("Des_Op")), QStringLiteral("Altre pratiche"));
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frm_Car_0"))->title(),
              QStringLiteral("Prodotto Sfuso da Caricare per Travaso"));
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("Ciclo_Inv_0"))->isChecked());
    EXPECT_TRUE(scelta.tutteScelte());
}

TEST_P(ListeFinestraVino, AnArticleFromTheListShowsItsUnitAndPriceAndPostsTheRowsOfTypingIt) {
    compilaCarico();
    EXPECT_EQ(etichetta(QStringLiteral("Des_Art_0")), QStringLiteral("Vino rosso sfuso"));
    EXPECT_EQ(etichetta(QStringLiteral("Lb_Um_0")), QStringLiteral("LT"));
    EXPECT_EQ(campo(QStringLiteral("Prezzo_0"))->text(), QStringLiteral("2,5"));
    // Typing opens no list. The other roads open two, one for APRT and one for VINO1, the two
    // codes that compilaCarico passes through inserisci.
    EXPECT_EQ(scelta.aperte, GetParam() == ViaCodice::Digitato ? 0 : 2);
    EXPECT_TRUE(scelta.tutteScelte());

    a.dialoghi.svuota();
    clic(QStringLiteral("Cmd_Salva"));
    EXPECT_TRUE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")))
        << a.dialoghi.testi().join(QStringLiteral(" | ")).toStdString();
    // The price is shown with a comma, as 2,5, but comes back from the posted row as the number
    // 2.5. A single row is expected, whatever the road.
    EXPECT_EQ(righeArticolo(), QStringList{QStringLiteral("VINO1 LT 100 2.5 Vino rosso sfuso")});
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeFinestraVino, tutteLeVie(), nomeVia);

} // namespace
