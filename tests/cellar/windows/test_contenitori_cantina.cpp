/*
 * Tests the functions behind the vessel combo and the movement list of the cellar window, with
 * data from test databases and no window. Leggi_Lista_Contenitori reads the vessels,
 * ModelloContenitori offers them in the combo, and Lista_Rec_Click turns a choice either into an
 * update of the slot or into a line for the list of chosen vessels. Which one depends on the mode:
 * with Tipo_Lavoro "00" and Obbligo_Botte 0 the list collects vessels, otherwise it shows the
 * movements of one vessel. Lista_Rec_LostFocus and List_Mov_Click then work on the rows of that
 * list. Printed lines cut their texts to columns, so the tests also check that whole codes and
 * numbers travel beside them.
 */
#include "cellar/windows/ContenitoriCantina.h"
#include "support/AmbienteTools.h"

#include <gtest/gtest.h>

namespace {

// Wine vessels of depots 001 and 002 and one without depot, an oil silo; the causes in the
// common archives' own database.
class ContenitoriCantina : public testing::Test {
protected:
    AmbienteTools a{true};

    void SetUp() override {
        // Inserted out of code order, so the sorted lists expected below show that the reading
        // does the ordering.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina, Ori_Olio_Rec) VALUES "
                 "('V2', 'Vasca due', 500, 'A', '00', '001', NULL), "
                 "('V1', 'Vasca uno senza deposito', 1000, 'A', '00', NULL, NULL), "
                 "('A0', 'Botte', 12.5, 'C', '00', '002', NULL), "
                 "('V3', 'Vasca tre', 750, 'A', '00', '002', NULL), "
                 "('S1', 'Silo', 916, 'A', '01', NULL, 'ITA')");
        // The sign decides whether a movement adds to the content or takes from it. NUL has no
        // sign, for the case of a movement that does neither.
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                           "('CAR', '+'), ('SCA', '-'), ('NUL', NULL)");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('SFUSO', 'Sfuso'), "
                 "('ARTICOLOLUNGO123', 'Codice lungo')");
        // The factors are 1 over 1, so quantities in LT count as written.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1), "
                 "('ARTICOLOLUNGO123', 'LT', 1, 1, 1)");
    }

    ContestoHost host() { return a.ambiente().host; }

    // The default is wine in movement mode. Filtra_X_Dep is not set here, and with its default
    // value the list holds the vessels of all depots.
    static FinestraPerContenitori vino(qint16 obbligoBotte = 1) {
        FinestraPerContenitori f;
        f.Tipo_Lavoro = QStringLiteral("00");
        f.Obbligo_Botte = obbligoBotte;
        f.Cod_Dep = QStringLiteral("001");
        f.Inizio_Periodo = QStringLiteral("20260101");
        f.Fine_Periodo = QStringLiteral("20261231");
        f.Densita_Olio = QStringLiteral("0,916");
        return f;
    }

    void movimento(int prg, const QString& data, const QString& causale, double qta,
                   const QVariant& cliFor = QVariant(),
                   const QString& articolo = QStringLiteral("SFUSO"),
                   const QString& recipiente = QStringLiteral("V1")) {
        // Writes one head and its single row, numbered 1. Both carry the date, while the cause and
        // the vessel are on the row, the vessel in des_campo_libero4. A prg must be used once per
        // test, because it links the two.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_clifor_c) VALUES "
                 "(?, ?, ?)",
                 {prg, data, cliFor});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (?, 1, ?, 'LT', ?, ?, ?, '001', ?)",
                 {prg, articolo, qta, causale, data, recipiente});
    }

    static QStringList codici(const std::vector<RigaContenitore>& righe) {
        QStringList c;
        for (const RigaContenitore& r : righe)
            c << r.Cod_Rec;
        return c;
    }
    static QStringList linee(const std::vector<RigaListaMov>& righe) {
        QStringList l;
        for (const RigaListaMov& r : righe)
            l << lineaListaMov(r);
        return l;
    }
};

TEST_F(ContenitoriCantina, ListaDeiContenitoriDelSettoreEDelDeposito) {
    struct Caso {
        const char* tipoLavoro;
        qint16 filtro;
        const char* deposito;
        QStringList attesi;
    };
    // V1 has no depot and so passes the filter for each depot, even 003, which has no vessel of
    // its own. With the filter at 0 the depot is ignored. An empty Tipo_Lavoro gives the same list
    // as "01".
    const Caso casi[] = {
        {"00", 1, "001", {"V1", "V2"}}, {"00", 1, "002", {"A0", "V1", "V3"}},
        {"00", 1, "003", {"V1"}},       {"00", 0, "001", {"A0", "V1", "V2", "V3"}},
        {"01", 1, "001", {"S1"}},       {"", 0, "001", {"S1"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipoLavoro) + " " + std::to_string(c.filtro) + " " + c.deposito);
        FinestraPerContenitori f = vino();
        f.Tipo_Lavoro = QString::fromLatin1(c.tipoLavoro);
        f.Filtra_X_Dep = c.filtro;
        f.Cod_Dep = QString::fromLatin1(c.deposito);
        EXPECT_EQ(codici(Leggi_Lista_Contenitori(host(), f).valore), c.attesi);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ContenitoriCantina, RigaDelContenitore) {
    FinestraPerContenitori f = vino();
    const std::vector<RigaContenitore> righe = Leggi_Lista_Contenitori(host(), f).valore;
    ASSERT_EQ(righe.size(), 4u);
    // Code and description take 15 characters each and the capacity 6, with a decimal comma. The
    // last column, the lot cost, stays empty until a cost is known.
    EXPECT_EQ(lineaContenitore(righe[0]), "A0             |Botte          |  12,5|");
    EXPECT_EQ(lineaContenitore(righe[1]), "V1             |Vasca uno senza|  1000|");
    // The line cuts the description to "Vasca uno senza"; the row keeps it whole.
    EXPECT_EQ(righe[1].origineODescrizione, "Vasca uno senza deposito");
    EXPECT_DOUBLE_EQ(righe[1].capacita, 1000);

    f.Tipo_Lavoro = QStringLiteral("01");
    const std::vector<RigaContenitore> olio = Leggi_Lista_Contenitori(host(), f).valore;
    ASSERT_EQ(olio.size(), 1u);
    // For oil the second column holds the origin, Ori_Olio_Rec, and not the description "Silo".
    EXPECT_EQ(lineaContenitore(olio[0]), "S1             |ITA            |   916|");
}

TEST_F(ContenitoriCantina, ColonneDellaRigaDelContenitore) {
    struct Caso {
        RigaContenitore riga;
        QString linea;
    };
    // Texts that are too long lose their end, but numbers lose their beginning: 1234567 in 6
    // places becomes 234567, and 12345678,5 in 7 places becomes 45678,5. A line is therefore no
    // source for a value.
    const Caso casi[] = {
        {{"CODICE15CARATTE", "Descrizione molto lunga", 1234567, {}},
         "CODICE15CARATTE|Descrizione mol|234567|"},
        {{"V9", "", 0.5, 3.25}, "V9             |               |   0,5|   3,25"},
        {{"V9", "X", 7, 12345678.5}, "V9             |X              |     7|45678,5"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lineaContenitore(c.riga), c.linea);
}

TEST_F(ContenitoriCantina, SenzaTabellaDeiContenitoriNessunMessaggio) {
    // A missing table counts as an empty list and not as a failure, unlike a table that exists but
    // lacks a column.
    a.esegui("DROP TABLE XX_TAB_RECIPIENTI");
    const auto lista = Leggi_Lista_Contenitori(host(), vino());
    EXPECT_TRUE(lista.valore.empty());
    EXPECT_FALSE(lista.errore());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// A vessel table that cannot be read: the failure comes back for the window to show.
TEST_F(ContenitoriCantina, LetturaFallitaTornaAllaFinestra) {
    // The table is still there, so the query itself fails. The routine's name comes back in
    // fallimento, and no dialog is opened by the reading.
    a.esegui("ALTER TABLE XX_TAB_RECIPIENTI DROP COLUMN Con_Rec");
    const auto lista = Leggi_Lista_Contenitori(host(), vino());
    ASSERT_TRUE(lista.errore());
    EXPECT_EQ(lista.fallimento.routine, "Leggi_Lista_Contenitori");
    EXPECT_TRUE(lista.valore.empty());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ContenitoriCantina, ModoMovimentiOMultiVaso) {
    struct Caso {
        const char* tipoLavoro;
        qint16 obbligoBotte;
        bool movimenti;
    };
    // Only "00" with Obbligo_Botte 0 leaves movement mode; for other values of Tipo_Lavoro the
    // flag makes no difference.
    const Caso casi[] = {
        {"00", 1, true}, {"00", 0, false}, {"01", 0, true}, {"", 0, true}, {"02", 0, true},
    };
    for (const Caso& c : casi) {
        FinestraPerContenitori f = vino(c.obbligoBotte);
        f.Tipo_Lavoro = QString::fromLatin1(c.tipoLavoro);
        EXPECT_EQ(f.modoMovimenti(), c.movimenti) << c.tipoLavoro << " " << c.obbligoBotte;
    }
}

TEST_F(ContenitoriCantina, RigheDeiMovimentiEControparteEvidenziata) {
    movimento(1, "2026-02-01", "CAR", 600, "000123");
    movimento(2, "2026-03-05", "SCA", 50.5);
    // Its cause has no sign, so the movement is missing from the lines and from the content.
    movimento(3, "2026-03-05", "NUL", 7);
    movimento(4, "2026-03-05", "CAR", 1.255, "000999");

    // Newest date first, and by movement number within a day, so 2 comes before 4. The order
    // affects the total, because the sum is rounded at each step: starting from the oldest would
    // give 600, 549,50 and then 550,755, rounded to 550,76.
    FinestraPerContenitori f = vino();
    const CaricoMovimenti senzaParte = Carica_Lista_Operazioni(host(), f, QStringLiteral("V1"));
    EXPECT_EQ(linee(senzaParte.righe), (QStringList{"|05/03/2026|SFUSO        |-|   50,50",
                                                    "|05/03/2026|SFUSO        |+|    1,26",
                                                    "|01/02/2026|SFUSO        |+|  600,00"}));
    // -50,5, then -49,245 rounded to -49,25, then 550,75 (not the 550,76 of one rounding).
    EXPECT_DOUBLE_EQ(senzaParte.contenuto, 550.75);

    // Only movement 1 has this counterpart. Its line is marked by stars in place of the bars;
    // movement 4, with 000999, keeps the bars.
    f.Cli_For_0 = QStringLiteral("000123");
    EXPECT_EQ(
        linee(Carica_Lista_Operazioni(host(), f, QStringLiteral("V1")).righe),
        (QStringList{"|05/03/2026|SFUSO        |-|   50,50", "|05/03/2026|SFUSO        |+|    1,26",
                     "*01/02/2026*SFUSO        *+*  600,00"}));
}

TEST_F(ContenitoriCantina, ContenutoTenutoComeNumero) {
    // Too long for the 8 places of the quantity column, so the content would lose digits if it
    // were read back from the printed line.
    movimento(1, "2026-02-01", "CAR", 1234567.89);
    const RigaContenitore v1{"V1", "Vasca", 2000000, {}};
    const auto agg = Aggiorna_Contenitore(host(), vino(), v1);
    ASSERT_TRUE(agg);
    EXPECT_DOUBLE_EQ(agg->Contenuto_Mostrato, 1234567.89);
    EXPECT_DOUBLE_EQ(agg->carico.contenuto, 1234567.89);
    EXPECT_DOUBLE_EQ(agg->Contenuto_Calcolato, 0);
    EXPECT_DOUBLE_EQ(agg->capacita, 2000000);
    // No value at all, as the lot display was not asked for. This differs from an empty text,
    // which would be written over the capacity.
    EXPECT_FALSE(agg->Capacita);

    // Outside movement mode there is no slot to update, so the result is empty.
    EXPECT_FALSE(Aggiorna_Contenitore(host(), vino(0), v1));
}

TEST_F(ContenitoriCantina, LottoDellUltimoCaricoSullaCapacita) {
    movimento(1, "2026-02-01", "CAR", 100);
    // A later load without a lot. The lot expected below is that of movement 1, the last load that
    // has one.
    movimento(2, "2026-03-01", "CAR", 10);
    a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, cod_art, "
             "Cod_Lotto, qta_lotto, val_lotto) VALUES ('{1}', 1, 1, 'SFUSO', 'L26', 100, 725)");
    FinestraPerContenitori f = vino();
    f.Tipo_Lavoro = QStringLiteral("01");
    f.Vis_Lot_su_Cap = 1;
    RigaContenitore v1{"V1", "Vasca", 1000, {}};
    const auto agg = Aggiorna_Contenitore(host(), f, v1);
    ASSERT_TRUE(agg);
    EXPECT_EQ(agg->Capacita, QStringLiteral("L26"));
    // Value divided by quantity of the lot: 725 / 100 = 7.25.
    EXPECT_EQ(agg->carico.costoLotto, 7.25);
    v1.costoLotto = agg->carico.costoLotto;
    EXPECT_EQ(lineaContenitore(v1), "V1             |Vasca          |  1000|   7,25");

    a.esegui("DELETE FROM MG_LOTTI_RIG");
    // With no lot left, Capacita holds an empty text rather than no value: comparing an optional
    // without a value to a QString would be false.
    EXPECT_EQ(Aggiorna_Contenitore(host(), f, v1)->Capacita, QString());
}

TEST_F(ContenitoriCantina, SceltaNellaCombo) {
    movimento(1, "2026-02-01", "CAR", 600);
    const RigaContenitore v1{"V1", "Vasca uno", 1000, {}};
    struct Caso {
        qint16 obbligoBotte;
        qint16 caricamento;
        bool vaso;
        SceltaContenitore::Azione azione;
    };
    // A caricamento other than 0 suppresses the click in both modes. Without a vessel, movement
    // mode empties the slot, while the multi-vessel mode does nothing.
    const Caso casi[] = {
        {1, 0, true, SceltaContenitore::Azione::Aggiornato},
        {1, 0, false, SceltaContenitore::Azione::SlotSvuotato},
        {0, 0, true, SceltaContenitore::Azione::VasoAccodato},
        {0, 0, false, SceltaContenitore::Azione::Nessuna},
        {1, 1, true, SceltaContenitore::Azione::Nessuna},
        {0, 1, true, SceltaContenitore::Azione::Nessuna},
    };
    for (const Caso& c : casi) {
        const SceltaContenitore s =
            Lista_Rec_Click(host(), vino(c.obbligoBotte), c.caricamento, c.vaso ? &v1 : nullptr);
        EXPECT_EQ(s.azione, c.azione) << c.obbligoBotte << c.caricamento << c.vaso;
        EXPECT_DOUBLE_EQ(s.Contenuto_Calcolato, 0);
    }
    const SceltaContenitore aggiornato = Lista_Rec_Click(host(), vino(1), 0, &v1);
    ASSERT_TRUE(aggiornato.aggiornamento);
    EXPECT_DOUBLE_EQ(aggiornato.aggiornamento->Contenuto_Mostrato, 600);
    const SceltaContenitore accodato = Lista_Rec_Click(host(), vino(0), 0, &v1);
    ASSERT_TRUE(accodato.vaso);
    // In the list of chosen vessels the code has 10 places and the description 15; the capacity is
    // neither padded nor aligned.
    EXPECT_EQ(lineaListaMov(*accodato.vaso), "|V1        |Vasca uno      |1000");
}

TEST_F(ContenitoriCantina, VasiSceltiDuplicatiEPoiTolti) {
    const FinestraPerContenitori f = vino(0);
    const RigaContenitore v1{"V1", "Vasca uno", 1000, {}};
    const RigaContenitore v2{"V2", "Vasca due", 500, {}};
    ModelloListaMovimenti lista;
    // V1 is chosen twice. Adding to the list does not refuse it; the duplicate is reported when
    // the combo loses the focus.
    for (const RigaContenitore* scelto : {&v1, &v2, &v1})
        lista.accoda(*Lista_Rec_Click(host(), f, 0, scelto).vaso);

    const auto duplicati = Lista_Rec_LostFocus(f, lista.righe());
    ASSERT_TRUE(duplicati);
    EXPECT_EQ(duplicati->messaggio, "Attenzione! Ci sono dei Vasi Vinari duplicati.");
    EXPECT_TRUE(duplicati->focusSuLista);
    EXPECT_FALSE(duplicati->svuotaTestoCombo);
    // Vasi_Scelti is filled even when there are duplicates, with the repeated code included, so
    // the message has to be checked as well.
    EXPECT_EQ(duplicati->Vasi_Scelti, "V1|V2|V1");

    // The clicked row is blanked and not removed, so the count stays 3 and the indices of the rows
    // after it remain valid.
    const ClickMovimento click = List_Mov_Click(f, 0, 0, lista.righe(), 0);
    ASSERT_EQ(click.azione, ClickMovimento::Azione::RigaSvuotata);
    lista.svuotaRiga(click.riga);
    EXPECT_EQ(lista.rowCount(), 3);
    EXPECT_EQ(lista.data(lista.index(0)).toString(), QString());

    const auto senza = Lista_Rec_LostFocus(f, lista.righe());
    ASSERT_TRUE(senza);
    // The blank row is skipped without leaving a separator, and the remaining V1 is no longer a
    // duplicate.
    EXPECT_EQ(senza->Vasi_Scelti, "V2|V1");
    EXPECT_TRUE(senza->messaggio.isEmpty());
    EXPECT_FALSE(senza->focusSuLista);
    EXPECT_TRUE(senza->svuotaTestoCombo);

    EXPECT_FALSE(Lista_Rec_LostFocus(vino(1), lista.righe()));
}

TEST_F(ContenitoriCantina, VasoSceltoConCodiceLungoIntero) {
    ModelloListaMovimenti lista;
    // The two codes differ only after the tenth character, so their printed lines are identical.
    // Comparing the lines would report a duplicate; the rows hold the whole codes and do not.
    const RigaContenitore lungo{"CODICELUNGO0001", "Vasca", 1000, {}};
    const RigaContenitore lungo2{"CODICELUNGO0002", "Vasca", 1000, {}};
    lista.accoda(Carica_Lista_Vasi(lungo));
    lista.accoda(Carica_Lista_Vasi(lungo2));
    EXPECT_EQ(lista.data(lista.index(0)).toString(), "|CODICELUNG|Vasca          |1000");
    const auto e = Lista_Rec_LostFocus(vino(0), lista.righe());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Vasi_Scelti, "CODICELUNGO0001|CODICELUNGO0002");
    EXPECT_TRUE(e->messaggio.isEmpty());
}

TEST_F(ContenitoriCantina, ClickSulMovimentoPassaLArticoloIntero) {
    movimento(1, "2026-02-01", "CAR", 10, QVariant(), QStringLiteral("ARTICOLOLUNGO123"));
    const std::vector<RigaListaMov> righe =
        Carica_Lista_Operazioni(host(), vino(), QStringLiteral("V1")).righe;
    ASSERT_EQ(righe.size(), 1u);
    // The article column has 13 places and drops the final "123". The click below must still
    // return the whole code, taken from the row.
    EXPECT_EQ(lineaListaMov(righe[0]), "|01/02/2026|ARTICOLOLUNGO|+|   10,00");

    struct Caso {
        const char* tipoLavoro;
        qint16 operazione;
        bool collegato;
    };
    // The article is returned in all three cases, but articoloCollegato is set only for wine with
    // operation 0.
    const Caso casi[] = {{"00", 0, true}, {"00", 3, false}, {"01", 0, false}};
    for (const Caso& c : casi) {
        FinestraPerContenitori f = vino();
        f.Tipo_Lavoro = QString::fromLatin1(c.tipoLavoro);
        const ClickMovimento click = List_Mov_Click(f, 0, c.operazione, righe, 0);
        EXPECT_EQ(click.azione, ClickMovimento::Azione::Articolo);
        EXPECT_EQ(click.Cod_Art, "ARTICOLOLUNGO123");
        EXPECT_EQ(click.articoloCollegato, c.collegato) << c.tipoLavoro << c.operazione;
    }
    EXPECT_EQ(List_Mov_Click(vino(), 1, 0, righe, 0).azione, ClickMovimento::Azione::Nessuna);
    // Row -1 is what Qt gives when no row is current.
    EXPECT_EQ(List_Mov_Click(vino(), 0, 0, righe, -1).azione, ClickMovimento::Azione::Nessuna);
}

TEST_F(ContenitoriCantina, DoppioClickSoloNelModoMultiVaso) {
    EXPECT_TRUE(List_Mov_DblClick(vino(0), 0));
    EXPECT_FALSE(List_Mov_DblClick(vino(1), 0));
    EXPECT_FALSE(List_Mov_DblClick(vino(0), 1));
}

TEST_F(ContenitoriCantina, ModelloDellaCombo) {
    ModelloContenitori modello;
    modello.imposta(Leggi_Lista_Contenitori(host(), vino()).valore);
    // Four vessels plus the empty line at the top, so vessel rows start at 1. riga returns null
    // for the empty line and past the end, and callers have to check for it.
    ASSERT_EQ(modello.rowCount(), 5);
    EXPECT_EQ(modello.data(modello.index(0)).toString(), QString());
    EXPECT_EQ(modello.riga(0), nullptr);
    EXPECT_EQ(modello.riga(5), nullptr);
    EXPECT_EQ(modello.riga(2)->Cod_Rec, "V1");
    // The list marks the description it cuts and holds it whole in the entry's tooltip; the
    // line the operation reads stays as the columns give it.
    EXPECT_EQ(modello.data(modello.index(2)).toString(), "V1             |Vasca uno senz…|  1000|");
    EXPECT_EQ(modello.data(modello.index(2), Qt::ToolTipRole).toString(),
              "V1 - Vasca uno senza deposito");
    EXPECT_EQ(lineaContenitore(*modello.riga(2)), "V1             |Vasca uno senza|  1000|");
    EXPECT_EQ(modello.data(modello.index(2), ModelloContenitori::kRuoloCodice).toString(), "V1");
    EXPECT_EQ(modello.indiceDi(QStringLiteral("V3")), 4);
    // The silo is not among the wine vessels loaded here, so its code is not found.
    EXPECT_EQ(modello.indiceDi(QStringLiteral("S1")), -1);

    // Only this row gets the cost; A0 in row 1 keeps its empty last column.
    modello.impostaCostoLotto(2, 4.5);
    EXPECT_EQ(modello.data(modello.index(2)).toString(),
              "V1             |Vasca uno senz…|  1000|    4,5");
    EXPECT_EQ(modello.data(modello.index(1)).toString(), "A0             |Botte          |  12,5|");

    // A depot with fewer vessels, the filter on: exactly its vessels after the empty line.
    FinestraPerContenitori altroDeposito = vino();
    altroDeposito.Filtra_X_Dep = 1;
    altroDeposito.Cod_Dep = QStringLiteral("003");
    modello.imposta(Leggi_Lista_Contenitori(host(), altroDeposito).valore);
    ASSERT_EQ(modello.rowCount(), 2);
    EXPECT_EQ(modello.riga(1)->Cod_Rec, "V1");
    // imposta replaces the rows completely: the 4,5 set on V1 before does not survive the new
    // reading.
    EXPECT_FALSE(modello.riga(1)->costoLotto);
}

TEST_F(ContenitoriCantina, LineaSceltaDopoLaFinestraDeiRecipienti) {
    ModelloContenitori modello;
    modello.imposta(Leggi_Lista_Contenitori(host(), vino()).valore);
    struct Caso {
        const char* inviato;
        const char* risposta;
        std::optional<int> linea;
    };
    const Caso casi[] = {
        {"V1", "V1", std::nullopt}, {"V1", "V3", 4}, {"V1", "", 1},
        {"", "", std::nullopt},     {"V1", "S1", 0}, {"", "V2", 3},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lineaDopoFinestraRecipienti(modello, QString::fromLatin1(c.inviato),
                                              QString::fromLatin1(c.risposta)),
                  c.linea)
            << c.inviato << " -> " << c.risposta;

    modello.imposta({});
    EXPECT_EQ(lineaDopoFinestraRecipienti(modello, QStringLiteral("V1"), QString()), 0);
}

} // namespace
