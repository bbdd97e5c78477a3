/*
 * Checks the yearly totals kept in XX_PRO_CATOLIO, read by numeric id and written by key, and the
 * running totals held in memory by depot column and origin row. The reading tests look at the
 * number, at Salta, which tells why no value came back, and at whether a dialog appeared. The
 * in-memory tests turn a depot code and an origin code into positions, add quantities by sign and
 * type, and read the single cells back. Lists of depots and origins are loaded from the database
 * first, so rows have to be inserted before the window state is built.
 */
#include "RegistroOlioDiProva.h"
#include "platform/RiportoFallimenti.h"

#include "oil/register/TotaliAnnoOlio.h"
#include "suitedb/TestiSuite.h"

using namespace Olio;

namespace {

class TotaliRegistroOlio : public RegistroOlioDiProva {
protected:
    // Bulk oil and olives receive the same three amounts, so their balances, ids 9 and 14, must
    // agree; packed oil stays at zero. A Null waste is written as 0 for bulk oil but stays Null
    // for olives, which gives id 13 a Null to read.
    void rigaTotali(const QString& categoria, const QVariant& carichi, const QVariant& scarichi,
                    const QVariant& sfridi) {
        esegui(azienda,
               "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, qta_carichi_sfuso, "
               "qta_scarichi_sfuso, qta_carichi_confe, qta_scarichi_confe, qta_sfridi_sfuso, "
               "qta_sfridi_confe, qta_carichi_olive, qta_scarichi_olive, qta_sfridi_olive) "
               "VALUES (?, '000', 2025, ?, ?, 0, 0, ?, 0, ?, ?, ?)",
               {categoria, carichi, scarichi, sfridi.isNull() ? QVariant(0) : sfridi, carichi,
                scarichi, sfridi});
    }
};

TEST_F(TotaliRegistroOlio, IBilanciSonoArrotondatiEIValoriSingoliNo) {
    struct Caso {
        const char* categoria;
        QVariant carichi, scarichi, sfridi;
        double saldo;
    };
    // Load less unload less waste, rounded to two decimals: 100 - 30 with a Null waste counted as
    // 0 gives 70; 100 - 130 - 0.254 = -30.254 becomes -30.25; 0.003 becomes 0.
    const Caso casi[] = {
        {"A", 100, 30, QVariant(), 70}, {"B", 100, 130, 0.254, -30.25}, {"C", 0.003, 0, 0, 0}};
    for (const Caso& c : casi) {
        rigaTotali(c.categoria, c.carichi, c.scarichi, c.sfridi);
        auto s = suite();
        for (const qint16 id : {9, 14}) {
            const auto v = Leggi_XX_PRO_CATOLIO(s, c.categoria, "000", 2025, id);
            EXPECT_EQ(v.Salta, 0) << c.categoria << " id " << id;
            EXPECT_DOUBLE_EQ(v.numero, c.saldo) << c.categoria << " id " << id;
        }
    }
    auto s = suite();
    // Id 7 reads the single bulk waste, which comes back as stored, 0.254, without the rounding of
    // the balances.
    const auto sfrido = Leggi_XX_PRO_CATOLIO(s, "B", "000", 2025, 7);
    EXPECT_EQ(sfrido.Salta, 0);
    EXPECT_DOUBLE_EQ(sfrido.numero, 0.254);
    EXPECT_EQ(Leggi_XX_PRO_CATOLIO(s, "A", "000", 2025, 13).Salta, 1); // Null olive waste
    // Ids 1 and 2 give parts of the key, the depot and the year, and answer in testo rather than
    // in numero.
    EXPECT_EQ(Leggi_XX_PRO_CATOLIO(s, "A", "000", 2025, 1).testo, "000");
    EXPECT_EQ(Leggi_XX_PRO_CATOLIO(s, "A", "000", 2025, 2).testo, "2025");
}

TEST_F(TotaliRegistroOlio, IdFuoriTabellaEChiaveMancante) {
    auto s = suite();
    // The ids on either side of the range 1 to 14. They give zero with Salta 0 and no error, so
    // Salta 0 alone does not prove that a column was read.
    for (const qint16 id : {0, 15}) {
        const auto v = Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2025, id);
        EXPECT_EQ(v.Salta, 0);
        EXPECT_EQ(v.numero, 0);
    }
    // No row exists for depot 001. Salta 1 tells this apart from a total that really is zero.
    const auto mancante = Leggi_XX_PRO_CATOLIO(s, "ITA01", "001", 2025, 9);
    EXPECT_EQ(mancante.Salta, 1);
    EXPECT_EQ(mancante.numero, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TotaliRegistroOlio, SenzaColonneOliveIlSaltoE2DalCatalogo) {
    esegui(azienda, "DROP TABLE XX_PRO_CATOLIO");
    esegui(azienda, "CREATE TABLE XX_PRO_CATOLIO (cod_cat varchar(15) NOT NULL, cod_dep "
                    "varchar(3) NOT NULL, num_esercizio int NOT NULL, qta_carichi_sfuso "
                    "decimal(13,5), qta_scarichi_sfuso decimal(13,5), qta_carichi_confe "
                    "decimal(13,5), qta_scarichi_confe decimal(13,5), qta_sfridi_sfuso "
                    "decimal(13,5), qta_sfridi_confe decimal(13,5))");
    esegui(azienda, "INSERT INTO XX_PRO_CATOLIO VALUES ('ITA01', '000', 2025, 5, 1, 0, 0, 0, 0)");
    auto s = suite();
    // Both ids need olive columns, which this table lacks. The answer is Salta 2 with zero and no
    // dialog, while id 9 on the same row still works: 5 - 1 - 0 = 4.
    for (const qint16 id : {12, 14}) {
        const auto v = Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2025, id);
        EXPECT_EQ(v.Salta, 2) << id;
        EXPECT_EQ(v.numero, 0);
    }
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2025, 9).numero, 4);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TotaliRegistroOlio, UnaLetturaFallitaRendeIlSuoFallimentoSenzaMostrarlo) {
    esegui(azienda, "DROP TABLE XX_PRO_CATOLIO");
    auto s = suite();
    const auto v = Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2025, 9);
    // Guards the dereference below. The read only hands its failure back; the dialog appears when
    // the caller passes it to riporta, so a caller that ignores it leaves the user without a
    // message.
    ASSERT_TRUE(v.fallimento);
    EXPECT_EQ(v.numero, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(s, *v.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_XX_PRO_CATOLIO"));
}

TEST_F(TotaliRegistroOlio, LAggiornamentoDiUnaChiaveSenzaRigaLaInserisce) {
    auto s = suite();
    // Load, unload and waste for bulk oil, then for packed oil, then for olives. The balances are
    // 10 - 2 - 1 = 7, 20 - 4 - 3 = 13 and 7 - 5 - 1 = 1; id 8 is the packed waste, 3.
    const QuantitaTotaliOlio q{10, 2, 1, 20, 4, 3, 7, 5, 1};
    ASSERT_TRUE(Scrive_su_XX_PRO_CATOLIO(s.azienda, kAggiornaTotali, "ITA01", "000", 2026, q).ok());
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2026, 9).numero, 7);
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2026, 10).numero, 13);
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2026, 14).numero, 1);
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2026, 8).numero, 3);

    // A second update replaces the amounts and does not add to them: the bulk balance becomes 1,
    // not 8, and the year still has one row.
    ASSERT_TRUE(Scrive_su_XX_PRO_CATOLIO(s.azienda, kAggiornaTotali, "ITA01", "000", 2026,
                                         QuantitaTotaliOlio{1, 0, 0, 0, 0, 0, 0, 0, 0})
                    .ok());
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2026, 9).numero, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM XX_PRO_CATOLIO WHERE num_esercizio = 2026"), 1);
}

TEST_F(TotaliRegistroOlio, LInserimentoDiUnaChiaveEsistenteFallisceESegnala) {
    auto s = suite();
    // The key ITA01, 000, 2025 is already in the test data, so the insert fails. riporta shows the
    // error and returns false, and the stored row keeps its balance of 1000.
    EXPECT_FALSE(riporta(
        s, Fallimento::seErrore(kRoutineScriveCatOlio,
                                Scrive_su_XX_PRO_CATOLIO(s.azienda, kInserisciTotali, "ITA01",
                                                         "000", 2025, QuantitaTotaliOlio{}))));
    EXPECT_TRUE(unErroreDi("Scrive_su_XX_PRO_CATOLIO"));
    EXPECT_DOUBLE_EQ(Leggi_XX_PRO_CATOLIO(s, "ITA01", "000", 2025, 9).numero, 1000);
}

TEST_F(TotaliRegistroOlio, AccumulaPerSegnoETipo) {
    StatoRegistroOlio stato = statoFinestra();
    // Makes APE one of the document types whose loads of oil are totalled apart, in the tables
    // ending in _Doc.
    stato.Tp_Doc_No_UpLoad[0] = QStringLiteral("APE");
    using T = TabellaTotaliOlio;
    // Type 5 is unknown, and the signs count only in lower case: "S" and "T" add nothing. The loop
    // looks at the cell in every table, so a quantity landing in the wrong one would show.
    Accumula_Totali_Categoria(stato, "+", 5, 0, 1, 9, "ACO");
    Accumula_Totali_Categoria(stato, "S", 1, 0, 1, 9, "ACO");
    Accumula_Totali_Categoria(stato, "T", 1, 0, 1, 9, "ACO");
    for (int t = 0; t < kTabelleTotaliOlio; ++t)
        EXPECT_EQ(stato.totali.valore(static_cast<T>(t), 0, 1), 0) << t;

    // Types 3 and 4 are both olives and share one total, 4 + 6 = 10, with no split for the APE
    // document.
    Accumula_Totali_Categoria(stato, "+", 3, 0, 1, 4, "APE");
    Accumula_Totali_Categoria(stato, "+", 4, 0, 1, 6, "ACO");
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Olive, 0, 1), 10);
    // The same sign and type with two documents: 15 goes to the _Doc table for APE and 2 to the
    // plain one for ACO.
    Accumula_Totali_Categoria(stato, "+", 1, 0, 1, 15, "APE");
    Accumula_Totali_Categoria(stato, "+", 1, 0, 1, 2, "ACO");
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Sfuso_Doc, 0, 1), 15);
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 1), 2);
    Accumula_Totali_Categoria(stato, "+", 2, 0, 1, 3, "APE");
    // The split holds for loads only: an APE unload goes to the plain Tot_Sca_Conf.
    Accumula_Totali_Categoria(stato, "-", 2, 0, 1, 1, "APE");
    Accumula_Totali_Categoria(stato, "s", 1, 0, 1, 0.5, "ACO");
    // A "t" quantity keeps its sign, so -8 is stored as -8.
    Accumula_Totali_Categoria(stato, "t", 4, 0, 1, -8, "ACO");
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Conf_Doc, 0, 1), 3);
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Conf, 0, 1), 1);
    EXPECT_EQ(stato.totali.valore(T::Tot_Sfr_Sfuso, 0, 1), 0.5);
    EXPECT_EQ(stato.totali.valore(T::Tot_T_Olive, 0, 1), -8);
}

TEST_F(TotaliRegistroOlio, RaggruppamentoETotaleSonoCelleProprie) {
    StatoRegistroOlio stato = statoFinestra();
    using T = TabellaTotaliOlio;
    // Neither write reaches cell (0, 1): the grouping column and the total row are not kept up to
    // date from the single cells, nor the other way round, so whoever adds a quantity must fill
    // each of them.
    stato.totali.aggiungi(T::Tot_Car_Sfuso, TotaliCategorieOlio::kColonnaRaggruppamento, 1, 4);
    stato.totali.aggiungi(T::Tot_Car_Sfuso, 0, TotaliCategorieOlio::kRigaTotale, 6);
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 1), 0);
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Sfuso, TotaliCategorieOlio::kColonnaRaggruppamento, 1),
              4);
    EXPECT_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, TotaliCategorieOlio::kRigaTotale), 6);
    EXPECT_FALSE(stato.totali.aggiungi(T::Tot_Car_Sfuso, 1, 1, 1)); // no such depot column
    EXPECT_FALSE(stato.totali.aggiungi(T::Tot_Car_Sfuso, 0, 2, 1)); // no such origin row
}

TEST_F(TotaliRegistroOlio, CercaOrigineEsattaESenzaTaglio) {
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                    "('ESP01', '5', '2', 'Spagna'), ('GRE01', '5', '2', 'Grecia')");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_EQ(stato.CatOlio, QStringList({"ESP01", "GRE01", "ITA01"}));
    // Positions start at 1 in code order, ESP01, GRE01, ITA01, so that 0 can mean not found. Lower
    // case or a trailing space is enough to miss.
    EXPECT_EQ(Cerca_Origine(stato, "ITA01"), 3);
    EXPECT_EQ(Cerca_Origine(stato, "ESP01"), 1);
    EXPECT_EQ(Cerca_Origine(stato, "ita01"), 0);
    EXPECT_EQ(Cerca_Origine(stato, "ITA01 "), 0);
    EXPECT_EQ(Cerca_Origine(stato, "FRA01"), 0);
}

TEST_F(TotaliRegistroOlio, CercaDepositoRispondeDallaCacheEUnCodiceMancanteLaSvuota) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('002', 0, 'Magazzino')");
    StatoRegistroOlio stato = statoFinestra();
    EXPECT_EQ(Cerca_Deposito(stato, "002"), 1);
    EXPECT_EQ(stato.Dep_Cercato, "002");
    // The cached answer comes from Ind_Dep, not from the list.
    stato.Ind_Dep = 7;
    EXPECT_EQ(Cerca_Deposito(stato, "002"), 7);
    // Depot columns start at 0, so 0 is also the column of depot 000; after a miss it is the
    // emptied Dep_Cercato that shows nothing was found.
    EXPECT_EQ(Cerca_Deposito(stato, "009"), 0);
    EXPECT_EQ(stato.Dep_Cercato, "");
    // With the cache emptied the search goes back to the list and finds 1 again, not the 7 set by
    // hand.
    EXPECT_EQ(Cerca_Deposito(stato, "002"), 1);
}

TEST_F(TotaliRegistroOlio, SuTuttiIDepositiUnDepositoFuoriListaHaLaSuaColonna) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('005', 1, 'Deposito terzi')");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_EQ(stato.Deposito_Sel, QStringList({"000 - Deposito Centrale"}));
    // Depot 005 is of type 1 and so is not in the list. With this flag on, the lookup gives it a
    // new column after the listed ones, here 1.
    stato.TuttiIDepositi = true;
    const int colonna = Cerca_Deposito(stato, "005");
    EXPECT_EQ(colonna, 1);
    EXPECT_EQ(stato.totali.codiceColonna(colonna), "005");
    Accumula_Totali_Categoria(stato, "+", 1, colonna, 1, 30, "ACO");
    Accumula_Totali_Categoria(stato, "+", 1, Cerca_Deposito(stato, "000"), 1, 12, "ACO");
    EXPECT_EQ(stato.totali.valore(TabellaTotaliOlio::Tot_Car_Sfuso, 0, 1), 12);
    EXPECT_EQ(stato.totali.valore(TabellaTotaliOlio::Tot_Car_Sfuso, 1, 1), 30);
    // Depot 000 was looked up in between, so this answer comes from the column already assigned
    // and no second one is created for 005.
    EXPECT_EQ(Cerca_Deposito(stato, "005"), 1);
}

TEST_F(TotaliRegistroOlio, ListaDepositiSoloTipoZeroEScelta) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('001', 1, 'Conto terzi'), ('005', 0, 'Frantoio')");
    const auto lista = Leggi_Lista_MG_DEPOSITI(host(), "005");
    ASSERT_TRUE(lista.trovato());
    EXPECT_EQ(lista.valore.voci, QStringList({"000 - Deposito Centrale", "005 - Frantoio"}));
    // The choice is a position from 0 in the filtered list. Depot 001 exists but its type keeps it
    // out, so asking for it gives -1.
    EXPECT_EQ(lista.valore.scelta, 1);
    EXPECT_EQ(Leggi_Lista_MG_DEPOSITI(host(), "001").valore.scelta, -1);
}

TEST_F(TotaliRegistroOlio, OriginiObsoleteAllaDataDiRiferimentoEScorporate) {
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Obs_Ori) "
                    "VALUES ('OBS01', '1', '2', 'Scade il giorno', '2025-02-28'), "
                    "('OBS02', '1', '2', 'Scade il giorno dopo', '2025-03-01')");
    StatoRegistroOlio stato;
    // An origin is obsolete from its own date onwards: with 28 February as the reference, OBS01
    // drops out of the list and OBS02, dated 1 March, stays.
    ASSERT_FALSE(Leggi_Lista_CATEG_OLIO(host(), "20250228", stato));
    EXPECT_EQ(stato.CatOlio, QStringList({"ITA01", "OBS02"}));
    ASSERT_NE(stato.origine("OBS01"), nullptr); // still known for its columns
    EXPECT_EQ(stato.origine("ITA01")->Des_Ori, "Extra vergine italiano");
    EXPECT_EQ(stato.origine("ITA01")->Ex_Ori, "2");
}

TEST_F(TotaliRegistroOlio, CentoUnoOriginiSonoTutteCaricateSenzaMessaggio) {
    for (int i = 1; i <= 101; ++i)
        esegui(azienda,
               "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
               "VALUES (?, '1', '2', 'Origine')",
               {QStringLiteral("O%1").arg(i, 3, 10, QChar(u'0'))});
    StatoRegistroOlio stato = statoFinestra();
    EXPECT_EQ(stato.PCatOlio(), 102); // ITA01 first, then the 101 others
    // ITA01 sorts before O001, so O101 stands at 1 + 101 = 102. The totals must have a row for it
    // too, or the addition below would return false.
    EXPECT_EQ(Cerca_Origine(stato, "O101"), 102);
    EXPECT_TRUE(stato.totali.aggiungi(TabellaTotaliOlio::Tot_Car_Sfuso, 0, 102, 1));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
