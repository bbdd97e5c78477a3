/*
 * Drives the milling workbench from search to filled panel on test data and checks the texts,
 * ticks and open states it leaves. The fixture keeps one workbench object, whose list, panel and
 * state are shared by the steps of a test. The usual path is to alter stored rows, search to build
 * the list, then click a line so that the panel is filled from it; leaving a field afterwards
 * recomputes what depends on it. Two tests skip the list and call the article assignment directly
 * on the same state and panel.
 */
#include "FrantoioDiProva.h"

#include "hostdb/DatiFrangitura.h"
#include "milling/workbench/ArticoliLavorazione.h"
#include "milling/workbench/BancoMolitura.h"
#include "milling/workbench/ParametriBanco.h"

namespace {

class PannelloBanco : public FrantoioDiProva {
protected:
    BancoMolitura b;
    SelezioniRicerca sel;

    // The parameters are loaded into b.stato, the state that later searches, clicks and direct
    // calls work on, so this has to happen before a test body runs. The selections set here are a
    // baseline that single tests narrow or widen.
    void SetUp() override {
        FrantoioDiProva::SetUp();
        b.finestra = f;
        // Selection dates are written year, month, day without separators, while the panel shows
        // 05/11/2024. The period covers the whole of November 2024 and so includes the fixture's
        // load of the 5th.
        sel.Data_Iniziale_Sel = QStringLiteral("20241101");
        sel.Data_Finale_Sel = QStringLiteral("20241130");
        sel.deposito = QStringLiteral("000");
        sel.tipiSelettore = {QStringLiteral("A1"), QStringLiteral("T1")};
        Carica_Lista_TipiDoc(host(), parametri, b.stato, QStringLiteral("  /  /    "), {});
    }
    // Returns a reference, so a test can type into a field by assigning to it. Typing alone
    // recomputes nothing; the matching esci call does that.
    QString& m(int i) { return b.pannello.Molitura[static_cast<size_t>(i)].testo; }
    bool aperto(int i) { return b.pannello.Molitura[static_cast<size_t>(i)].aperto; }
    void cerca() { b.ricerca(host(), sel); }
};

TEST_F(PannelloBanco, ThirdPartyLoadIsFilledComputedAndPriced) {
    cerca();
    ASSERT_EQ(b.righe.size(), 1);
    b.clic(host(), 0);
    // A reference and not a copy: the checks after each later esci read the recomputed panel
    // through it.
    const PannelloMolitura& p = b.pannello;
    EXPECT_TRUE(b.righe[0].selezionata());
    EXPECT_EQ(p.X_Conto_Des, "C/Terzi");
    EXPECT_EQ(p.Kg_Olive, "1000");
    // No oil has been entered yet, so these are proposed amounts: 150 kg of oil on 1000 kg of
    // olives is the yield of 15, and 400 kg of pomace is 40 percent of the olives.
    EXPECT_EQ(m(0), "150");
    EXPECT_EQ(p.Resa, "15");
    EXPECT_EQ(m(2), "400");
    EXPECT_EQ(m(14), "T3");
    EXPECT_EQ(m(15), "T2");
    EXPECT_EQ(m(16), "CSM");
    EXPECT_EQ(m(31), "021");
    // The first three movements take over the date and the number of the load, 05/11/2024 and 12.
    // Field 18 + k holds the number for movement k.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(p.Genera_Mov[k].spuntata) << k;
        EXPECT_EQ(p.DT[k].testo, "05/11/2024") << k;
        EXPECT_EQ(m(18 + static_cast<int>(k)), "12") << k;
    }
    EXPECT_FALSE(p.Genera_Mov[3].aperta);
    EXPECT_TRUE(p.Genera_Mov[4].spuntata);
    EXPECT_EQ(m(32), "1");
    EXPECT_EQ(p.DT[4].testo, "05/11/2024");
    EXPECT_FALSE(aperto(11));
    // The price applies to the olives: 1000 kg at 0,15 makes 150, and 22 percent VAT brings the
    // total to 183.
    EXPECT_EQ(m(36), "0,15");
    EXPECT_EQ(p.Tot_Spesa, "183");
    EXPECT_EQ(p.Al_Iva, "22");
    EXPECT_EQ(m(40), "1");
    EXPECT_EQ(m(41), "Fusti");
    EXPECT_FALSE(aperto(26));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    // With 160 kg of oil the yield becomes 160 / 1000 = 16 percent. The pomace is not derived from
    // the oil and stays at 400.
    m(0) = QStringLiteral("160");
    b.esci(host(), 0);
    EXPECT_EQ(p.Resa, "16");
    EXPECT_EQ(m(2), "400");

    // Taking the whole 160 kg in charge moves the oil type from T3 to T4 and opens field 26, which
    // was closed while nothing was taken. The total stays 183 because it depends on the olive
    // weight and not on the oil.
    m(9) = m(0); // F6 in the oil taken in charge
    b.esci(host(), 9);
    EXPECT_EQ(m(14), "T4");
    EXPECT_EQ(m(37), "160");
    EXPECT_TRUE(aperto(26));
    EXPECT_EQ(p.Tot_Spesa, "183");
}

TEST_F(PannelloBanco, ProcessedLoadShowsItsStoredData) {
    DatiFrangitura d;
    d.olio = QStringLiteral("150");
    d.sansa = QStringLiteral("400");
    d.temperature = {QStringLiteral("27"), QString(), QString(), QString()};
    d.numeroDoc = QStringLiteral("7");
    d.tipoDoc = QStringLiteral("021");
    d.dataMolitura = QDate(2009, 1, 13);
    d.oraMolitura = QTime(17, 45);
    d.generati = {true, false, false, false, false, false};
    d.primoVaso = QStringLiteral("C1");
    // The milling data are packed into two texts, stored in two free columns of the load row. The
    // panel has to unpack the same layout, so a change in componi shows up here as wrong fields.
    const TestiFrangitura t = d.componi();
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero1 = ?, des_campo_libero2 = ?, "
             "qta_campo_libero17 = 0.35 WHERE prg_movimento = 500",
             {t.primo, t.secondo});
    // Processed loads are left out of the list by default, and without this the search would not
    // return the row.
    sel.soloNonElaborati = false;
    cerca();
    ASSERT_EQ(b.righe.size(), 1);
    const EsitoSelezione e = b.clic(host(), 0);
    // A processed load fills the panel for reading but its line is not marked, which is why the
    // result is 1 and selezionata() is false.
    EXPECT_EQ(e.esito, 1);
    EXPECT_FALSE(b.righe[0].selezionata());
    const PannelloMolitura& p = b.pannello;
    EXPECT_EQ(p.DT[5].testo, "13/01/2009");
    EXPECT_FALSE(p.DT[5].aperto);
    EXPECT_EQ(m(39), "17:45");
    EXPECT_EQ(p.DT[4].testo, "13/01/2009");
    EXPECT_EQ(m(0), "150");
    EXPECT_EQ(m(5), "27");
    EXPECT_EQ(m(34), "0,35");
    EXPECT_EQ(m(32), "7");
    EXPECT_EQ(m(26), "C1");
    // The tick is the reverse of the stored flag: movement 0 was already generated and is not
    // proposed again, while 1 and 2 were not generated and stay ticked.
    EXPECT_FALSE(p.Genera_Mov[0].spuntata);
    EXPECT_TRUE(p.Genera_Mov[1].spuntata);
    EXPECT_TRUE(p.Genera_Mov[2].spuntata);
    // A processed load shows its weight formatted, 1.000,00, whereas a load still to be milled
    // shows plain 1000.
    EXPECT_EQ(p.Kg_Olive, "1.000,00");
    EXPECT_EQ(p.Resa, "15");
}

TEST_F(PannelloBanco, StoredDateWithSlashesGoesIntoTheDocumentDate) {
    // Padding to 55 characters makes the date start at the 56th, after the oil and pomace amounts
    // in two fields of ten. The text is built by hand so that the date is stored with its slashes.
    QString d1 = QStringLiteral("150       400       ").leftJustified(55, u' ');
    d1 += QStringLiteral("13/01/2009");
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero1 = ? WHERE prg_movimento = 500", {d1});
    sel.soloNonElaborati = false;
    cerca();
    b.clic(host(), 0);
    EXPECT_EQ(b.pannello.DT[4].testo, "13/01/2009");
}

TEST_F(PannelloBanco, OilTakenInChargeByLoadType) {
    struct Caso {
        QString tipo;
        bool visibile, aperto;
    };
    // The type is added to the document types before a load is given it. The same movement 500 is
    // then retyped for each case, and the single row found each time shows that a search replaces
    // the list instead of adding to it.
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('T0A', 'Reso')");
    const QList<Caso> casi{{"T0A", true, false}, {"T1", true, true}, {"A1", false, true}};
    for (const Caso& c : casi) {
        a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = ? WHERE prg_movimento = 500", {c.tipo});
        sel.tipiSelettore = {c.tipo};
        cerca();
        ASSERT_EQ(b.righe.size(), 1) << c.tipo.toStdString();
        b.clic(host(), 0);
        EXPECT_EQ(b.pannello.Molitura9_visibile, c.visibile) << c.tipo.toStdString();
        // For A1 the field is hidden, so its open state is not compared.
        if (c.visibile) {
            EXPECT_EQ(aperto(9), c.aperto) << c.tipo.toStdString();
        }
        EXPECT_EQ(m(9), "0");
    }
}

TEST_F(PannelloBanco, OwnAccountLoadOfAProtectedOriginGetsOilTypeB3) {
    // The origin is changed after SetUp has loaded the parameters, so the new Tp_Ori has to be
    // picked up by the search and click that follow. Together with an own-account load of type A1
    // it gives B3.
    a.esegui("UPDATE XX_TAB_ORIGINE SET Tp_Ori = '13' WHERE Cod_Ori = 'IT01'");
    a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'A1' WHERE prg_movimento = 500");
    cerca();
    b.clic(host(), 0);
    EXPECT_EQ(b.pannello.X_Conto_Des, "C/Proprio");
    EXPECT_EQ(m(14), "B3");
}

TEST_F(PannelloBanco, MembersOfTheGroupAreNotCharged) {
    // Party 000200 belongs to the members' group, so the milling charge is not proposed, unlike
    // for 000123 in the first test, where movement 4 is ticked.
    a.esegui("UPDATE MG_MOVMAGT SET cod_clifor_c = '000200' WHERE prg_movimento = 500");
    cerca();
    b.clic(host(), 0);
    EXPECT_FALSE(b.pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata);
}

TEST_F(PannelloBanco, ProcessingTypeFromTheOrigin) {
    struct Caso {
        QString ex, lav;
        qint16 tipo;
    };
    // Ex_Ori 10 decides by itself and gives 3 even with Tp_Lav 1. With Ex_Ori 02 the type follows
    // Tp_Lav: 3 gives 2, 1 gives 1, and a blank gives 0.
    const QList<Caso> casi{{"10", "1", 3}, {"02", "3", 2}, {"02", "1", 1}, {"02", "", 0}};
    for (const Caso& c : casi) {
        a.esegui("UPDATE XX_TAB_ORIGINE SET Ex_Ori = ?, Tp_Lav = ? WHERE Cod_Ori = 'IT01'",
                 {c.ex, c.lav});
        QString articolo = QStringLiteral("OLIVE01");
        QString origine;
        // Starting from -1 makes the expected 0 of the last case a value that was really written.
        qint16 tipo = -1;
        Molitura::Assegna_Articoli_A_Lavorazione(host(), b.stato, b.pannello, b.finestra, QString(),
                                                 articolo, origine, tipo);
        EXPECT_EQ(tipo, c.tipo) << c.ex.toStdString() << "/" << c.lav.toStdString();
        EXPECT_EQ(origine, "IT01");
    }
}

TEST_F(PannelloBanco, MemberEntitledToAnotherCategoryIsAskedToSwitchTheOlives) {
    // Lot management is switched off first, because a lot-managed article is never offered for a
    // change, as the second half shows. The other article is found through its origin DOP01, the
    // same code entered on the customer.
    a.esegui("UPDATE MG_ARTBASE SET flg_gest_lotti = '0' WHERE Cod_Art = 'OLIVE01'");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
             "des_campo_libero19, flg_gest_lotti) VALUES ('OLIVEDOP', 'OLIVE DOP', 'OLI', "
             "'OLV', 'DOP01', '0')");
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
             "('DOP01', '13', '01', 'Olio DOP')");
    a.esegui(a.archivi(),
             "UPDATE CA_ANAGRAFICHE SET des_campo_libero3 = 'DOP01' WHERE cod_anagra = '000123'");
    QString articolo = QStringLiteral("OLIVE01");
    QString origine;
    qint16 tipo = 0;
    a.dialoghi.rispondi(true);
    Molitura::Assegna_Articoli_A_Lavorazione(host(), b.stato, b.pannello, b.finestra,
                                             QStringLiteral("000123"), articolo, origine, tipo);
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    const auto domanda = a.dialoghi.voci().front();
    EXPECT_EQ(domanda.testo,
              "Il Cliente è abilitato per la categoria <Olio DOP> mentre le olive in esame sono "
              "per la produzione <Extravergine Italia>.\n\rConfermi LA VARIAZIONE della "
              "Tipologia di Olive da <OLIVE01> a <OLIVEDOP> ?");
    EXPECT_EQ(domanda.titolo, "Variazione Tipo Olive su Carico");
    EXPECT_EQ(articolo, "OLIVEDOP");
    EXPECT_EQ(origine, "DOP01");

    // a lot-managed article is locked and nothing is asked
    a.dialoghi.svuota();
    a.esegui("UPDATE MG_ARTBASE SET flg_gest_lotti = '1' WHERE Cod_Art = 'OLIVE01'");
    // The previous call wrote OLIVEDOP through this argument, so it is set back before the second
    // call.
    articolo = QStringLiteral("OLIVE01");
    Molitura::Assegna_Articoli_A_Lavorazione(host(), b.stato, b.pannello, b.finestra,
                                             QStringLiteral("000123"), articolo, origine, tipo);
    EXPECT_EQ(articolo, "OLIVE01");
    EXPECT_FALSE(aperto(11));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(PannelloBanco, SelectAllOfAlikeLoadsFillsThePanelWithTheirTotal) {
    testata(501, "2024-11-06", "15");
    riga(501, 1, "OLIVE01", 500);
    cerca();
    ASSERT_EQ(b.righe.size(), 2);
    // One line has to be marked beforehand, since selecting all takes it as the model for the
    // others. The panel is then filled with the sum, 1000 + 500 = 1500 kg, and 15 percent of that
    // is the 225 kg of oil.
    b.clic(host(), 0);
    a.dialoghi.rispondi(true);
    b.selezionaTutte(host());
    EXPECT_EQ(b.stato.Totale_Righe, 2);
    EXPECT_EQ(b.stato.Documenti_Selezionati, "15/12");
    EXPECT_EQ(b.pannello.Kg_Olive, "1500");
    EXPECT_EQ(m(0), "225");
}

TEST_F(PannelloBanco, LoadWithoutPomaceSwitchesOffItsRowsUntilTheNextSearch) {
    a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 500");
    a.esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento = 500");
    testata(501, "2024-11-05", "15", QVariant(), "G1");
    riga(501, 1, "OLIVE01", 500);
    // G1 is not among the default types, so the load would not be listed without adding it.
    sel.tipiSelettore << QStringLiteral("G1");
    cerca();
    ASSERT_EQ(b.righe.size(), 1);
    // Checked before the click, so that the closed row afterwards can only come from selecting a
    // load without pomace.
    ASSERT_TRUE(b.pannello.Genera_Mov[2].aperta);

    b.clic(host(), 0);
    EXPECT_FALSE(b.pannello.Genera_Mov[2].spuntata);
    EXPECT_FALSE(b.pannello.Genera_Mov[2].aperta);
    EXPECT_FALSE(b.pannello.Genera_Mov[3].aperta);
    EXPECT_TRUE(m(12).isEmpty());
    EXPECT_TRUE(m(13).isEmpty());

    // The rows were switched off in the shared panel, and a new search has to restore them, or the
    // next load with pomace would find them closed and empty.
    cerca();
    EXPECT_TRUE(b.pannello.Genera_Mov[2].aperta);
    EXPECT_EQ(m(12), "SANSA");
}

TEST_F(PannelloBanco, LeavingTheMillingDateCopiesItAndInDeferredInvoicingNumbersTheDocument) {
    auto& p = b.pannello;
    p.Data_Documento = QStringLiteral("05/11/2024");
    for (size_t k = 0; k < 5; ++k) {
        // Movement 1 is left unticked, so its date must keep the old value while the ticked ones
        // follow the milling date.
        p.Genera_Mov[k].spuntata = k != 1;
        p.DT[k].testo = QStringLiteral("05/11/2024");
    }
    p.DT[5].testo = QStringLiteral("10/11/2024");
    EsitoUscita e = b.esciDataMolitura(host());
    EXPECT_EQ(e.fuoco, "Molitura_39");
    EXPECT_EQ(p.DT[0].testo, "10/11/2024");
    EXPECT_EQ(p.DT[1].testo, "05/11/2024"); // its row is not generated
    EXPECT_EQ(p.DT[4].testo, "10/11/2024");
    EXPECT_EQ(b.finestra.Anno_Lavoro, 2024);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // deferred invoicing: the year of the milling date numbers the invoice of series A
    a.esegui("INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, "
             "sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (1, 1, 'V', '2024', 'A', 3, "
             "'2024-06-01'), (2, 1, 'V', '2025', 'A', 7, '2025-06-01')");
    b.finestra.variante = 1;
    p.Genera_Mov[4].spuntata = false;
    p.DT[4].testo.clear();
    m(31) = QStringLiteral("FT1");
    m(33) = QStringLiteral("A");
    struct Caso {
        const char* data;
        qint16 anno;
        const char* numero;
    };
    // The number is the last one of the series in that year plus one: 7 gives 8 for 2025 and 3
    // gives 4 for 2024. Going back to 2024 shows that number and working year are worked out again
    // at each exit, not kept from the previous one.
    for (const Caso& caso : {Caso{"30/11/2025", 2025, "8"}, Caso{"30/11/2024", 2024, "4"}}) {
        p.DT[5].testo = QString::fromLatin1(caso.data);
        e = b.esciDataMolitura(host());
        EXPECT_TRUE(e.fuoco.isEmpty());
        EXPECT_EQ(b.finestra.Anno_Lavoro, caso.anno);
        EXPECT_EQ(m(32), caso.numero) << caso.data;
    }
}

} // namespace
