/*
 * Checks the search for olive loads in two layers. The first turns a load built in memory into a
 * list line of fixed width and compares its columns, with no database. The second runs the search
 * on stored movements and checks which rows pass the filters, which selections are refused and
 * with what message, and what the scan writes back. Both meet in the list line: its text is for
 * display, while its separate fields carry the keys that later steps use. The last test limits the
 * number of statements one search may execute.
 */
#include "FrantoioDiProva.h"

#include "milling/workbench/ParametriBanco.h"
#include "milling/workbench/RicercaPesate.h"

namespace {

// Positions matter here, since later checks cut the line by offset. Counting from 0, the mark is
// at 0, the date at 1, the number at 12, the name at 37, the weight at 61, oil and pomace at 70
// and 78, the movement at 87, the article at 98 and the acidity at 114.
const QString kRigaEsempio = QStringLiteral(
    "_05/03/2021|12     |A  |C|000123|T1 |ROSSI MARIO            |1.234,50|       |        "
    "|4711  |1  |OLIVE01        |0,00 |_|");

// Milling data and acidity are left unset on purpose: the sample line then has blank oil and
// pomace columns and an acidity of 0,00 set to the left.
CaricoOlive carico() {
    CaricoOlive c;
    c.dataMovimento = QDate(2021, 3, 5);
    c.numeroDocumento = QStringLiteral("12");
    c.serieDocumento = QStringLiteral("A");
    c.tipoParte = QStringLiteral("C");
    c.codiceParte = QStringLiteral("000123");
    c.tipoDocumento = QStringLiteral("T1");
    c.ragioneSociale = QStringLiteral("ROSSI MARIO");
    c.qtaMerce = 1234.5;
    c.movimento = 4711;
    c.riga = 1;
    c.articolo = QStringLiteral("OLIVE01");
    return c;
}

// Needs no database, because a line is made from the load's values and the dialogs alone.
class RigaLista : public testing::Test {
protected:
    ScriptedDialoghi dialoghi;
    QString riga(const CaricoOlive& c) { return Molitura::Prepara_Riga(c, dialoghi).testo(); }
};

class RicercaPesate : public FrantoioDiProva {
protected:
    SelezioniRicerca sel;

    void SetUp() override {
        FrantoioDiProva::SetUp();
        sel.Data_Iniziale_Sel = QStringLiteral("20241101");
        sel.Data_Finale_Sel = QStringLiteral("20241130");
        sel.deposito = QStringLiteral("000");
        // The search reads its settings from s, so they are loaded after the base fixture is ready
        // and before a test changes the selections.
        sel.tipiSelettore = {QStringLiteral("A1"), QStringLiteral("T1")};
        // the parameters as the window loads them
        Carica_Lista_TipiDoc(host(), parametri, s, QStringLiteral("  /  /    "), {});
    }
    EsitoRicerca cerca() { return Molitura::Ricerca_Pesate(host(), s, p, sel, kTitolo); }
    QList<qint32> movimenti(const EsitoRicerca& e) {
        QList<qint32> m;
        for (const auto& r : e.righe)
            m << r.movimento;
        return m;
    }
};

TEST_F(RigaLista, LineOfALoadHasTheFixedColumns) {
    const QString linea = riga(carico());
    EXPECT_EQ(linea, kRigaEsempio);
    EXPECT_EQ(linea.size(), RigaListaDoc::kLunghezza);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST_F(RigaLista, ColumnsOfMillingDataAcidityWeightAndName) {
    struct Caso {
        const char* nome;
        std::function<void(CaricoOlive&)> cambia;
        // The start column counts from 1, and the loop subtracts 1 for mid(). The weight, for
        // example, is given as 62 and read from offset 61.
        int da, lunghezza;
        QString atteso;
    };
    const QList<Caso> casi{
        {"empty milling data", [](CaricoOlive& c) { c.datiFrangitura = QStringLiteral(""); }, 71,
         16, QStringLiteral("   0,00|    0,00")},
        {"stored oil and pomace",
         [](CaricoOlive& c) { c.datiFrangitura = QStringLiteral("150       400       "); }, 71, 16,
         QStringLiteral(" 150,00|  400,00")},
        {"acidity 0", [](CaricoOlive& c) { c.acidita = 0.0; }, 115, 5, QStringLiteral(" 0,00")},
        {"large weight", [](CaricoOlive& c) { c.qtaMerce = 12345.67; }, 62, 8,
         QStringLiteral("12345,67")},
        {"null weight", [](CaricoOlive& c) { c.qtaMerce = QVariant(); }, 62, 8,
         QStringLiteral("    0,00")},
        {"long name", [](CaricoOlive& c) { c.ragioneSociale = QString(30, u'N'); }, 38, 24,
         QString(23, u'N') + u'|'},
        {"null number and series",
         [](CaricoOlive& c) {
             c.numeroDocumento = QVariant();
             c.serieDocumento = QVariant();
         },
         13, 11, QStringLiteral("       |   ")},
    };
    for (const Caso& caso : casi) {
        CaricoOlive c = carico();
        caso.cambia(c);
        const QString linea = riga(c);
        EXPECT_EQ(linea.mid(caso.da - 1, caso.lunghezza), caso.atteso) << caso.nome;
        // The total width must hold in each case, because a column that grew by one character
        // would shift all those read by offset after it.
        EXPECT_EQ(linea.size(), RigaListaDoc::kLunghezza) << caso.nome;
    }
}

TEST_F(RigaLista, KeysOfALongMovementNumberComeFromTheValues) {
    CaricoOlive c = carico();
    // Seven digits do not fit the six-character column, and the text shows 123456, which is
    // another movement. Code that needs the key must therefore take it from the fields and not
    // parse it from the line.
    c.movimento = 1234567;
    const RigaListaDoc r = Molitura::Prepara_Riga(c, dialoghi);
    EXPECT_EQ(r.testo().mid(87, 7), QStringLiteral("123456|"));
    EXPECT_EQ(r.movimento, 1234567);
    EXPECT_EQ(r.riga, 1);
    EXPECT_EQ(r.articolo, "OLIVE01");
    EXPECT_EQ(r.kg, 1234.5);
}

TEST_F(RigaLista, ArticleChangeRewritesValueAndColumnsOnly) {
    RigaListaDoc r = Molitura::Prepara_Riga(carico(), dialoghi);
    r.segna(true);
    // The code has 19 characters: the field keeps them all, the column only the first 15. The mark
    // set just before must survive the rewrite.
    r.cambiaArticolo(QStringLiteral("OLIVE-BIOLOGICHE-01"));
    EXPECT_EQ(r.articolo, "OLIVE-BIOLOGICHE-01");
    EXPECT_EQ(r.testo().mid(98, 16), QStringLiteral("OLIVE-BIOLOGICH|"));
    EXPECT_EQ(r.testo().left(1), "X");
    EXPECT_EQ(r.testo().size(), RigaListaDoc::kLunghezza);
}

TEST_F(RigaLista, ProgressTextOfAHead) {
    // The short date format depends on the machine's locale, so the expected text is built with
    // the same locale and not written out.
    const QString data = QLocale::system().toString(QDate(2021, 3, 5), QLocale::ShortFormat);
    EXPECT_EQ(Molitura::Prepara_Riga_Pannello(QStringLiteral("12"), QStringLiteral("A"),
                                              QStringLiteral("2021-03-05")),
              QStringLiteral("Esame Documento n. 12/A del ") + data);
    // A blank series drops the slash too. A null number leaves its place empty, which gives the
    // two spaces before "del" in the last check.
    EXPECT_EQ(Molitura::Prepara_Riga_Pannello(QStringLiteral("12"), QStringLiteral(" "),
                                              QStringLiteral("2021-03-05")),
              QStringLiteral("Esame Documento n. 12 del ") + data);
    EXPECT_EQ(Molitura::Prepara_Riga_Pannello(QVariant(), QVariant(), QStringLiteral("2021-03-05")),
              QStringLiteral("Esame Documento n.  del ") + data);
}

TEST_F(RicercaPesate, LoadOfTheMillGivesItsLine) {
    const EsitoRicerca e = cerca();
    ASSERT_FALSE(e.rifiuto);
    ASSERT_EQ(e.righe.size(), 1);
    EXPECT_EQ(e.righe[0].testo(),
              QStringLiteral("_05/11/2024|12     |   |C|000123|T1 |ROSSI MARIO            "
                             "|1.000,00|       |        |500   |1  |OLIVE01        |0,00 |_|"));
    EXPECT_EQ(e.Flg_Lotti_Deposito, "1");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(RicercaPesate, RefusedSelectionsScanNothing) {
    // The row starts with null flags. A scan would fill them, so finding them still null at the
    // end proves that a refused search stopped before touching the rows.
    riga(500, 2, "OLIVE01", 10); // would get its flags normalised by a scan
    struct Caso {
        QString inizio, fine;
        qint16 variante;
        QString messaggio, fuoco;
    };
    const QList<Caso> casi{
        {"20241201", "20241130", 0, Molitura::kPeriodoInvertito, "TDataF"},
        {"", "20241130", 0, Molitura::kPeriodoObbligatorio, "TData"},
        {"20241101", "00000000", 0, Molitura::kPeriodoObbligatorio, "TData"},
    };
    for (const Caso& c : casi) {
        a.dialoghi.svuota();
        sel.Data_Iniziale_Sel = c.inizio;
        sel.Data_Finale_Sel = c.fine;
        const EsitoRicerca e = cerca();
        ASSERT_TRUE(e.rifiuto) << c.messaggio.toStdString();
        EXPECT_EQ(e.rifiuto->fuoco, c.fuoco);
        EXPECT_EQ(testi(), QStringList{c.messaggio});
        EXPECT_EQ(a.dialoghi.voci().front().titolo, kTitolo);
        EXPECT_TRUE(e.righe.isEmpty());
    }
    EXPECT_TRUE(libero(500, 2, 6).isNull());
}

TEST_F(RicercaPesate, DeferredInvoicingNeedsTheMembersGroup) {
    // The group is blanked after SetUp has loaded the parameters, so the refusal depends on the
    // search looking at the stored value when it runs.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = '' WHERE cod_rec = '013'");
    sel.variante = 1;
    const EsitoRicerca e = cerca();
    ASSERT_TRUE(e.rifiuto);
    EXPECT_EQ(e.rifiuto->fuoco, "Cmd_Par");
    EXPECT_EQ(testi(), QStringList{Molitura::kGruppoSociMancante});
}

TEST_F(RicercaPesate, HeadAndRowFiltersOfMillingManagement) {
    const QString elaborata = QStringLiteral("150       400       ");
    testata(501, "2024-11-06", "13");
    riga(501, 1, "OLIVE01", 100, elaborata); // processed
    riga(501, 2, "SANSA", 50);               // pomace: listed
    riga(501, 3, "OLIOSF", 20);              // bulk oil: not listed
    // The fifteenth flag set to 1 means the olives were resold. Such a row stays out of both
    // searches below.
    riga(501, 4, "OLIVE01", 30, QVariant(), QVariant(),
         "00000000000000"
         "1");                                                       // resold
    // The ninth flag set to 1 means printed. This row is also processed, yet it does not come back
    // when processed loads are admitted, because the flag excludes it separately.
    riga(501, 5, "OLIVE01", 40, elaborata, QVariant(), "000000001"); // printed
    riga(501, 6, "OLIVE01", 40, QVariant(), QVariant(), QVariant(), QVariant(), "D");
    testata(502, "2024-11-06", "14", QVariant(), "T1", "000123", "000", "XXX"); // no cause
    riga(502, 1, "OLIVE01", 10);
    testata(503, "2024-11-06", "15", QVariant(), "T1", "000123", "000", "CAR", 1); // bis
    riga(503, 1, "OLIVE01", 10);
    testata(504, "2024-11-06", "16", QVariant(), "T1", "000123", "002"); // other depot
    riga(504, 1, "OLIVE01", 10);
    testata(505, "2024-12-01", "17"); // outside the period
    riga(505, 1, "OLIVE01", 10);
    testata(506, "2024-11-07", "18", QVariant(), "T9"); // type not in the selector
    riga(506, 1, "OLIVE01", 10);

    EsitoRicerca e = cerca();
    QList<QPair<qint32, qint16>> chiavi;
    for (const auto& r : e.righe)
        chiavi << qMakePair(r.movimento, r.riga);
    // Row 2 of movement 501 is listed although its neighbours are dropped, since these filters
    // work on single rows. Movements 502 to 506 each fail one condition on the head.
    EXPECT_EQ(chiavi, (QList<QPair<qint32, qint16>>{{500, 1}, {501, 2}}));

    // Admitting processed loads brings back row 501/1 and nothing else; the resold and printed
    // rows remain excluded.
    sel.soloNonElaborati = false;
    e = cerca();
    chiavi.clear();
    for (const auto& r : e.righe)
        chiavi << qMakePair(r.movimento, r.riga);
    EXPECT_EQ(chiavi, (QList<QPair<qint32, qint16>>{{500, 1}, {501, 1}, {501, 2}}));
    EXPECT_EQ(e.righe[1].testo().mid(70, 16), QStringLiteral(" 150,00|  400,00"));
    // Rows that reached the flags test hold fifteen "0"; a resold row keeps its own.
    EXPECT_EQ(libero(501, 1, 6).toString(), "000000000000000");
    EXPECT_EQ(libero(501, 4, 6).toString(), "000000000000001");
    // Still null, because this row was dropped before the step that normalises the flags. The
    // order of the filters therefore decides which rows get written.
    EXPECT_TRUE(libero(501, 6, 6).isNull());
}

TEST_F(RicercaPesate, SelectorSeriesAndPartyFilters) {
    testata(501, "2024-11-06", "13", "B", "A1", "000200");
    riga(501, 1, "OLIVE01", 100);
    struct Caso {
        QString tipo, serie, parte;
        QList<qint32> attesi;
    };
    // A blank selection does not filter, so the first case returns both loads. Each of the others
    // sets one filter, and type, series and party are all reassigned on every pass so that none
    // carries over.
    const QList<Caso> casi{
        {"", "", "", {500, 501}},
        {"A1", "", "", {501}},
        {"", "B", "", {501}},
        {"", "", "000123", {500}},
    };
    for (const Caso& c : casi) {
        sel.Cod_Tipodoc_Sel = c.tipo;
        sel.serie = c.serie;
        sel.parte = c.parte;
        EXPECT_EQ(movimenti(cerca()), c.attesi)
            << c.tipo.toStdString() << c.serie.toStdString() << c.parte.toStdString();
    }
}

TEST_F(RicercaPesate, DeferredInvoicingListsProcessedLoadsOfMembersNotInvoiced) {
    const QString elaborata = QStringLiteral("150       400       ");
    QString fatturata(30, u' ');
    // The thirtieth character of the second milling text, index 29, marks the load as invoiced.
    fatturata[29] = u'1';
    testata(501, "2024-11-06", "13", QVariant(), "T1", "000200");
    riga(501, 1, "OLIVE01", 100, elaborata);
    riga(501, 2, "OLIVE01", 100, elaborata, fatturata);
    riga(501, 3, "OLIVE01", 100);
    // Both the printed and the resold flag are set, and the row is still expected: in this mode
    // the flags that hide a row in milling management do not count. What counts is that the load
    // is processed, belongs to a member and is not invoiced.
    riga(501, 4, "OLIVE01", 100, elaborata, QVariant(), "000000001000001");
    testata(502, "2024-11-06", "14"); // not a member
    riga(502, 1, "OLIVE01", 100, elaborata);
    sel.variante = 1;
    const EsitoRicerca e = cerca();
    QList<qint16> righe;
    for (const auto& r : e.righe)
        righe << r.riga;
    EXPECT_EQ(movimenti(e), (QList<qint32>{501, 501}));
    EXPECT_EQ(righe, (QList<qint16>{1, 4}));
}

TEST_F(RicercaPesate, NoLineAsksToChangeThePeriod) {
    sel.deposito = QStringLiteral("002");
    const EsitoRicerca e = cerca();
    EXPECT_TRUE(e.righe.isEmpty());
    // An empty result is returned as a refusal too, so callers see a message and a field to focus
    // even though the selections were valid and the scan did run.
    ASSERT_TRUE(e.rifiuto);
    EXPECT_EQ(e.rifiuto->fuoco, "TDataF");
    EXPECT_EQ(testi(), QStringList{Molitura::kNessunDocumento});
}

TEST_F(RicercaPesate, SearchReadsMasterDataOncePerRun) {
    for (int i = 0; i < 20; ++i) {
        testata(600 + i, "2024-11-10", QString::number(i));
        // Flags already at fifteen zeros need no normalising, so these forty rows cause no update
        // and only the fixture's own row may need one.
        const QString zeri(15, u'0');
        riga(600 + i, 1, "OLIVE01", 10, QVariant(), QVariant(), zeri);
        riga(600 + i, 2, "OLIVE01", 10, QVariant(), QVariant(), zeri);
    }
    const quint64 prima = a.azienda.istruzioniEseguite() + a.archivi().istruzioniEseguite();
    // Calls the scan directly, leaving the checks and messages of the full search out of the
    // count.
    const EsitoRicerca e = Molitura::ESAMINA_DOCUMENTI(host(), s, sel);
    const quint64 dopo = a.azienda.istruzioniEseguite() + a.archivi().istruzioniEseguite();
    // 20 movements with 2 rows each, plus the fixture's row, make 41. Reading cause, article and
    // party again for each row would take far more than the 12 statements allowed below.
    EXPECT_EQ(e.righe.size(), 41);
    // one scan, one read of the cause, the article and the party, one flags update
    EXPECT_LT(dopo - prima, 12u);
}

} // namespace
