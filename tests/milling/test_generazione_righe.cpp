/*
 * Writes single rows of movement 700 and reads their columns back, to pin down how the row type,
 * the panel and the load together decide what is stored. The row type selects between goods rows
 * and description rows, and the panel supplies prices, account kind, document types and texts. The
 * load supplies the traceability fields. A test changes the panel or the load first, then calls
 * scrivi and looks the row up by its number.
 */
#include "GenerazioneDiProva.h"
#include "platform/RiportoFallimenti.h"

#include "milling/generation/ScrittureMolitura.h"

class RigheMolitura : public GenerazioneDiProva {
protected:
    // SetUp builds it from banco for each test, so a field changed by one test does not carry over
    // to another.
    PannelloRigheMolitura pannello;

    void SetUp() override {
        GenerazioneDiProva::SetUp();
        carico.datCarico = QDate(2024, 11, 5);
        // A text with a point, which ends up as the number 8.3 in the row.
        carico.oraCarico = QStringLiteral("8.3");
        pannello = pannelloRighe(banco);
    }

    // The movement is fixed at 700, the one colonna searches, so a test with several rows must
    // give each its own number. The date is one day after the load's, which lets the checks tell
    // the two apart.
    RigaMolitura riga(qint16 tipo, const QString& articolo, const QString& quantita,
                      qint16 numero) {
        RigaMolitura r;
        r.tipo = tipo;
        r.tipoDoc = QStringLiteral("021");
        r.articolo = articolo;
        r.movimento = 700;
        r.riga = numero;
        r.data = QStringLiteral("06/11/2024");
        r.quantita = quantita;
        return r;
    }
    // The row is passed by reference and its quantity is normalised on the way: after the call
    // "7,5" reads "7.5".
    qint16 scrivi(RigaMolitura& r) {
        // As the run calls it: a refused insert is reported once, by the run.
        const EsitoScrittura scritta = Molitura::INSERT_MG_MOVMAGR(host(), carico, pannello, r);
        riporta(host(), scritta.Fallimenti);
        return scritta.Salta == 0 ? 0 : 1;
    }
    // A column name cannot be bound as a parameter, so it is placed in the text while the row
    // number is bound. Check that the write succeeded before testing for null, since a row that is
    // not there reads as null too.
    QVariant colonna(const QString& nome, int numero) {
        return valore(QStringLiteral("SELECT %1 FROM MG_MOVMAGR WHERE prg_movimento = 700 AND "
                                     "prg_movimento_riga = ?")
                          .arg(nome),
                      {numero});
    }
};

TEST_F(RigheMolitura, ChargeOnMembersAccountWithPriceIncludingVat) {
    // The price includes VAT and the value does not: 12,20 / 1.22 = 10, and 10 x 7.5 = 75. The
    // price column still keeps 12.20, with the flag telling how to read it.
    pannello.prezzo = QStringLiteral("12,20");
    pannello.prezzoConIva = QStringLiteral("1");
    RigaMolitura r = riga(5, QStringLiteral("MOLIT"), QStringLiteral("7,5"), 1);
    ASSERT_EQ(scrivi(r), 0);
    EXPECT_EQ(r.quantita, "7.5");
    EXPECT_DOUBLE_EQ(colonna("prz_merce", 1).toDouble(), 12.20);
    EXPECT_EQ(colonna("flg_prezzo_con_iva", 1).toInt(), 1);
    EXPECT_DOUBLE_EQ(colonna("val_merce", 1).toDouble(), 75);
    EXPECT_DOUBLE_EQ(colonna("val_importo_doc", 1).toDouble(), 75);
    EXPECT_EQ(colonna("num_colli", 1).toInt(), 1);
}

TEST_F(RigheMolitura, ChargeOnOwnAccountTakesTheStandardCost) {
    // On the own account the price comes from the article's standard cost and counts as without
    // VAT: 100 x 0.12 = 12. The package count is 0 here, against 1 on the member's account.
    pannello.tipoConto = 1;
    a.esegui("UPDATE MG_ARTBASE SET val_costo_std = 0.12 WHERE Cod_Art = 'MOLIT'");
    RigaMolitura r = riga(5, QStringLiteral("MOLIT"), QStringLiteral("100"), 1);
    ASSERT_EQ(scrivi(r), 0);
    EXPECT_DOUBLE_EQ(colonna("prz_merce", 1).toDouble(), 0.12);
    EXPECT_EQ(colonna("flg_prezzo_con_iva", 1).toInt(), 0);
    EXPECT_EQ(colonna("num_colli", 1).toInt(), 0);
    EXPECT_DOUBLE_EQ(colonna("val_merce", 1).toDouble(), 12);
}

TEST_F(RigheMolitura, PrintedFlagsOfAnOwnAccountSianLoad) {
    pannello.tipoDocCarico = QStringLiteral("T0A");
    struct Caso {
        qint16 tipo;
        QString articolo;
        QString atteso; // "": Null
    };
    // Oil and olive rows, types 0 to 2, get the mark under this load document type. The pomace
    // row, type 3, must stay Null.
    const QList<Caso> casi{{0, QStringLiteral("OLIOSF"), QStringLiteral("0000000100")},
                           {1, QStringLiteral("OLIOSF"), QStringLiteral("0000000100")},
                           {2, QStringLiteral("OLIVE01"), QStringLiteral("0000000100")},
                           {3, QStringLiteral("SANSA"), QString()}};
    qint16 numero = 0;
    for (const Caso& c : casi) {
        RigaMolitura r = riga(c.tipo, c.articolo, QStringLiteral("10"), ++numero);
        ASSERT_EQ(scrivi(r), 0);
        const QVariant scritto = colonna("des_campo_libero6", numero);
        // A Null and an empty string both turn into "" as text, so the null test is made
        // separately.
        EXPECT_EQ(scritto.isNull(), c.atteso.isEmpty()) << c.tipo;
        EXPECT_EQ(scritto.toString(), c.atteso) << c.tipo;
    }
}

TEST_F(RigheMolitura, OliveRowOfAnOilOperationB3IsPremarked) {
    // This oil document type marks the olive row alone. The oil row of the same operation stays
    // Null, so the row type matters as well as the document type.
    pannello.tipoDocOlio = QStringLiteral("B3");
    RigaMolitura olive = riga(2, QStringLiteral("OLIVE01"), QStringLiteral("10"), 1);
    RigaMolitura olio = riga(1, QStringLiteral("OLIOSF"), QStringLiteral("10"), 2);
    ASSERT_EQ(scrivi(olive), 0);
    ASSERT_EQ(scrivi(olio), 0);
    EXPECT_EQ(colonna("des_campo_libero6", 1).toString(), Molitura::kStampatoRegistroOlio);
    EXPECT_TRUE(colonna("des_campo_libero6", 2).isNull());
}

TEST_F(RigheMolitura, TemperaturesOfTheFilledPhasesOnly) {
    // Readings and phases pair up by position, and a pair is printed when both halves are filled.
    // The second has no reading and the fourth has no phase name, so the text holds the first and
    // third. The comma in 24,5 is kept, as this is text and not a number.
    pannello.letture = {QStringLiteral("27"), QString(), QStringLiteral("24,5"),
                        QStringLiteral("30")};
    pannello.fasi = {QStringLiteral("Gramolatura"), QStringLiteral("Estrazione"),
                     QStringLiteral("Separazione"), QString()};
    RigaMolitura r = riga(9, QStringLiteral("OLIOSF"), QStringLiteral("150"), 1);
    ASSERT_EQ(scrivi(r), 0);
    EXPECT_EQ(colonna("des_articolo_riga", 1).toString(),
              "-Temperature: Gramolatura 27 % -Separazione 24,5 % -");
    // Type 9 is a description row: the 150 passed in is replaced by 0, and article and VAT code
    // are stored as Null.
    EXPECT_EQ(r.quantita, "0");
    EXPECT_EQ(colonna("ind_tiporiga", 1).toString(), "D");
    EXPECT_TRUE(colonna("cod_art", 1).isNull());
    EXPECT_TRUE(colonna("cod_iva", 1).isNull());
    EXPECT_DOUBLE_EQ(colonna("qta_merce", 1).toDouble(), 0);
}

TEST_F(RigheMolitura, DescriptionTextsOfTheProcessingDocument) {
    // Type 7 reports what goes back to the customer, 150,5 - 50 = 100,5, and type 13 reports the
    // 50 kept in vessel C01.
    pannello.olioOttenuto = QStringLiteral("150,5");
    pannello.olioTrattenuto = QStringLiteral("50");
    pannello.cisterna1 = QStringLiteral("C01");
    pannello.resa = QStringLiteral("15,05");
    struct Caso {
        qint16 tipo;
        QString articolo;
        QString descrizione;
        QString atteso;
    };
    // Each row is given quantity 400, so the 1000 in type 6 and the 50 in type 13 show that those
    // texts do not use the row's quantity. Types 11 and 99 use the description set on the row, the
    // first behind a label and the second as it stands.
    const QList<Caso> casi{
        {6, QStringLiteral("OLIVE01"), {}, QStringLiteral("-Molito KG 1000 di OLIVE DA OLIO")},
        {7, QStringLiteral("OLIOSF"), {}, QStringLiteral("-Reso  al Committente KG 100,5")},
        {8, QStringLiteral("OLIOSF"), {}, QStringLiteral("-Resa di produzione:15,05 %")},
        {10, QStringLiteral("SANSA"), {}, QStringLiteral("Reso SANSA")},
        {11, QStringLiteral("OLIOSF"), QStringLiteral("Estratto a freddo. "),
         QStringLiteral("-Tipo Lavorazione:Estratto a freddo. ")},
        {12, QString(), {}, QStringLiteral("-Percentuale di acido oleico: 0,3 %")},
        {13,
         QStringLiteral("OLIOSF"),
         {},
         QStringLiteral("-Preso in Carico su C01 KG 50 di OLIO EXTRA VERGINE")},
        {14, QStringLiteral("OLIOSF"), {}, QStringLiteral(" di OLIO EXTRA VERGINE")},
        {99, QString(), QStringLiteral("Conf. n. 20 del 06/11/2024"),
         QStringLiteral("Conf. n. 20 del 06/11/2024")},
    };
    qint16 numero = 0;
    for (const Caso& c : casi) {
        RigaMolitura r = riga(c.tipo, c.articolo, QStringLiteral("400"), ++numero);
        r.descrizione = c.descrizione;
        ASSERT_EQ(scrivi(r), 0) << c.tipo;
        EXPECT_EQ(colonna("des_articolo_riga", numero).toString(), c.atteso) << c.tipo;
    }
    // The pomace returned is a goods row.
    EXPECT_EQ(colonna("ind_tiporiga", 4).toString(), "A");
    // Type 10 is the fourth case and so row 4. Unlike the description row of type 9, it keeps its
    // quantity.
    EXPECT_DOUBLE_EQ(colonna("qta_merce", 4).toDouble(), 400);
}

TEST_F(RigheMolitura, VesselOnlyWhereTheOilGoesToTheMillsTanks) {
    struct Caso {
        qint16 tipo;
        bool inCisterna;
        QString atteso; // "": Null
    };
    // Type 1 stores the vessel when the oil goes into a tank, and type 4 stores it even with the
    // flag off. Type 3 leaves it Null even with the flag on, although the row names C01 in all
    // four cases.
    const QList<Caso> casi{{1, false, QString()},
                           {1, true, QStringLiteral("C01")},
                           {4, false, QStringLiteral("C01")},
                           {3, true, QString()}};
    qint16 numero = 0;
    for (const Caso& c : casi) {
        pannello.olioInCisterna = c.inCisterna;
        RigaMolitura r = riga(c.tipo, QStringLiteral("OLIOSF"), QStringLiteral("10"), ++numero);
        r.cisterna = QStringLiteral("C01");
        ASSERT_EQ(scrivi(r), 0);
        const QVariant scritto = colonna("des_campo_libero4", numero);
        EXPECT_EQ(scritto.isNull(), c.atteso.isEmpty()) << c.tipo;
        EXPECT_EQ(scritto.toString(), c.atteso) << c.tipo;
    }
}

TEST_F(RigheMolitura, RowTakesTheLoadsTraceability) {
    carico.cod_tipoomag = QStringLiteral("OM");
    carico.cod_attivita_cont = QStringLiteral("02");
    // A year other than that of the dates, so a row that worked out its year from them would fail
    // the check.
    carico.num_esercizio = 2023;
    RigaMolitura r = riga(3, QStringLiteral("SANSA"), QStringLiteral("400"), 1);
    ASSERT_EQ(scrivi(r), 0);
    EXPECT_EQ(colonna("cod_tipoomag", 1).toString(), "OM");
    EXPECT_EQ(colonna("cod_attivita_cont", 1).toString(), "02");
    EXPECT_EQ(colonna("num_esercizio", 1).toInt(), 2023);
    // The load's own date, 5 November, goes here, while the creation and change dates below take
    // the row's date, 6 November.
    EXPECT_EQ(Db::data(colonna("dat_campo_libero12", 1)), QDate(2024, 11, 5));
    EXPECT_DOUBLE_EQ(colonna("val_campo_libero10", 1).toDouble(), 8.3);
    EXPECT_EQ(Db::data(colonna("dat_utente_cre", 1)), QDate(2024, 11, 6));
    EXPECT_EQ(Db::data(colonna("dat_utente_mod", 1)), QDate(2024, 11, 6));
    EXPECT_TRUE(colonna("cod_utente_cre", 1).isNull());
}

TEST_F(RigheMolitura, PanelNumbersInTheRegionalFormReachTheStatement) {
    // The colon becomes the decimal point, so 10:45 is stored as 10.45 and not as the fraction
    // 10.75.
    pannello.oraMolitura = QStringLiteral("10:45");
    RigaMolitura r = riga(1, QStringLiteral("OLIOSF"), QStringLiteral("1.234,5"), 1);
    ASSERT_EQ(scrivi(r), 0);
    // The thousands point is dropped before the comma becomes a point. Then 1234.5 x 4 gives the
    // 4938 below.
    EXPECT_EQ(r.quantita, "1234.5");
    EXPECT_DOUBLE_EQ(colonna("qta_merce", 1).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(colonna("val_merce", 1).toDouble(), 4938); // standard cost 4
    EXPECT_DOUBLE_EQ(colonna("val_campo_libero11", 1).toDouble(), 10.45);
}
