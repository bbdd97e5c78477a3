/*
 * Checks the litres of a vessel, summed from its stock movements with the sign of each cause and
 * limited by depot, dates, origin and category. The fixture puts the causes in the common archives
 * and the origins, articles and units in the company database; each test adds its own movements
 * and lots. Carica_Tot_Litri is the reference, and the version for many vessels must agree with
 * it. The last test covers the scan that lists the movements and marks those outside the bulk
 * subgroup.
 */
#include "hostdb/CacheLetture.h"
#include "suitedb/TotaleLitri.h"
#include "support/AmbienteHost.h"

#include <gtest/gtest.h>

namespace {

// Vessel V1; the causes in the common archives; articles with and without an oil origin.
class TotaleLitri : public AmbienteHost {
protected:
    // The base SetUp has to run first because it opens the two databases written here. The three
    // causes cover a plus, a minus and an empty sign.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                       "('CAR', '+'), ('SCA', '-'), ('VUO', '')");
        esegui(azienda, "CREATE TABLE XX_TAB_ORIGINE (Cod_Ori varchar(15), Tp_Ori varchar(2), "
                        "Ex_Ori varchar(2))");
        // The codes are crossed on purpose: 01 is the Tp_Ori of ITA and the Ex_Ori of UE. A filter
        // that read the wrong column would pick the wrong article.
        esegui(azienda, "INSERT INTO XX_TAB_ORIGINE VALUES ('ITA', '01', '03'), "
                        "('UE', '02', '01')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero19) "
                        "VALUES ('SFUSO', 'Sfuso', NULL), ('EVOITA', 'Extra ITA', 'ITA'), "
                        "('EVOUE', 'Extra UE', 'UE')");
        // Litres are the main unit with factors 1 and 1, so the expected totals are the plain
        // quantities.
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                        "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1), "
                        "('EVOITA', 'LT', 1, 1, 1), ('EVOUE', 'LT', 1, 1, 1)");
    }

    // Writes a header and its single row, number 1, with the same date on both. The vessel is
    // fixed to V1 in des_campo_libero4; a test that needs another one updates the row afterwards.
    void movimento(int prg, const QString& data, const QString& causale, double qta,
                   const QString& articolo = QStringLiteral("SFUSO"),
                   const QString& deposito = QStringLiteral("001")) {
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, ?)",
               {prg, data});
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
               "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
               "(?, 1, ?, 'LT', ?, ?, ?, ?, 'V1')",
               {prg, articolo, qta, causale, data, deposito});
    }
    // Attaches a lot to row 1 of movement prg. The guid is made from the number, "{1}" for
    // movement 1, so one lot for each movement never clashes.
    void lotto(int prg, const QString& codice) {
        esegui(azienda,
               "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
               "cod_art, Cod_Lotto, qta_lotto, val_lotto) VALUES (?, ?, 1, 'SFUSO', ?, 1, 1)",
               {QStringLiteral("{%1}").arg(prg), prg, codice});
    }

    RichiestaTotLitri richiesta() const {
        RichiestaTotLitri r;
        r.deposito = QStringLiteral("001");
        r.recipiente = QStringLiteral("V1");
        r.dataDa = QStringLiteral("20250101");
        r.dataA = QStringLiteral("20251231");
        return r;
    }
    // Each call gets a new CacheLetture, so a test can insert rows between two calls and see them
    // counted.
    TotLitri totale(const RichiestaTotLitri& r) {
        CacheLetture cache(contesto());
        return Carica_Tot_Litri(cache, r);
    }
};

TEST_F(TotaleLitri, SegniDelleCausali) {
    movimento(1, "2025-02-01", "CAR", 100);
    movimento(2, "2025-02-02", "SCA", 30);
    movimento(3, "2025-02-03", "VUO", 50);
    // 100 loaded less 30 unloaded gives 70; the 50 under the cause with an empty sign count
    // neither way.
    EXPECT_DOUBLE_EQ(totale(richiesta()).totale, 70);
}

TEST_F(TotaleLitri, DepositoTuttiEDateEstremeIncluse) {
    // The quantities are powers of two, so a total tells which rows it holds: 1 is the first
    // alone, 3 the first two. The movements on the first and last day count, those one day outside
    // do not.
    movimento(1, "2025-01-01", "CAR", 1);
    movimento(2, "2025-12-31", "CAR", 2, QStringLiteral("SFUSO"), QStringLiteral("002"));
    movimento(3, "2024-12-31", "CAR", 4);
    movimento(4, "2026-01-01", "CAR", 8);
    EXPECT_DOUBLE_EQ(totale(richiesta()).totale, 1);
    RichiestaTotLitri tutti = richiesta();
    tutti.deposito = kTuttiIDepositi;
    EXPECT_DOUBLE_EQ(totale(tutti).totale, 3);
}

TEST_F(TotaleLitri, FiltriDiOrigineECategoria) {
    movimento(1, "2025-02-01", "CAR", 100, QStringLiteral("EVOITA")); // 01 / 03
    movimento(2, "2025-02-02", "CAR", 10, QStringLiteral("EVOUE"));   // 02 / 01
    movimento(3, "2025-02-03", "CAR", 1);                             // no origin
    struct Caso {
        int origine, categoria;
        double totale;
    };
    // The quantities 100, 10 and 1 show in the total which articles passed. {1, 1} gives 0 because
    // no article has both codes: 01 as origin is EVOITA, 01 as category is EVOUE. Position 0 or -1
    // means no filter and also lets through the article without an origin.
    for (const Caso& c :
         {Caso{0, 0, 111}, Caso{0, 3, 100}, Caso{2, 0, 10}, Caso{1, 1, 0}, Caso{-1, -1, 111}}) {
        SCOPED_TRACE(c.origine * 100 + c.categoria);
        RichiestaTotLitri r = richiesta();
        r.posizioneOrigine = c.origine;
        r.posizioneCategoria = c.categoria;
        EXPECT_DOUBLE_EQ(totale(r).totale, c.totale);
    }
}

TEST_F(TotaleLitri, LottoDellUltimoCaricoCheNeHaUno) {
    RichiestaTotLitri r = richiesta();
    r.cercaLotto = true;
    // "0" means that no load was found or no lot was asked for; an empty text means that there are
    // loads but none has a lot.
    EXPECT_EQ(totale(r).lotto, "0"); // no load at all

    movimento(1, "2025-02-01", "CAR", 10);
    movimento(2, "2025-03-01", "CAR", 10);
    EXPECT_EQ(totale(r).lotto, ""); // loads without a lot row

    lotto(1, QStringLiteral("L"));
    // Movement 2 is the later load but has no lot row, so the search goes back to movement 1 and
    // takes "L".
    EXPECT_EQ(totale(r).lotto, "L");
    r.cercaLotto = false;
    EXPECT_EQ(totale(r).lotto, "0");
}

TEST_F(TotaleLitri, ArrotondatoDopoOgniRiga) {
    movimento(1, "2025-02-01", "CAR", 0.333);
    movimento(2, "2025-02-02", "CAR", 0.333);
    movimento(3, "2025-02-03", "CAR", 0.334);
    // The running total is rounded to two decimals at each row: 0.333 gives 0.33, then 0.663 gives
    // 0.66, then 0.994 gives 0.99. Rounding only at the end would give 1.00.
    EXPECT_DOUBLE_EQ(totale(richiesta()).totale, 0.99);
}

TEST_F(TotaleLitri, RigaNonConvertibileEsclusaDalTotale) {
    movimento(1, "2025-02-01", "CAR", 100);
    // SENZAUM has no article or unit row, so its 40 cannot be converted to litres and are left
    // out, without stopping the sum.
    movimento(2, "2025-02-02", "CAR", 40, QStringLiteral("SENZAUM"));
    EXPECT_DOUBLE_EQ(totale(richiesta()).totale, 100);
}

TEST_F(TotaleLitri, NessunaRigaZeroSenzaMessaggi) {
    const TotLitri t = totale(richiesta());
    EXPECT_DOUBLE_EQ(t.totale, 0);
    EXPECT_EQ(t.lotto, "0");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace

namespace {

TEST_F(TotaleLitri, MoltiRecipientiComeUnoAllaVolta) {
    movimento(1, "2025-02-01", "CAR", 100);
    movimento(2, "2025-02-02", "SCA", 30, QStringLiteral("EVOITA"));
    movimento(3, "2025-02-03", "CAR", 5, QStringLiteral("EVOUE"), QStringLiteral("002"));
    // The helper writes V1 on each row, so movement 3 is moved to V2 here. V3 stays without
    // movements.
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero4 = 'V2' WHERE prg_movimento = 3");
    lotto(1, QStringLiteral("L"));
    for (const char* deposito : {"001", "999"}) {
        SCOPED_TRACE(deposito);
        RichiestaTotLitri r = richiesta();
        r.deposito = QString::fromLatin1(deposito);
        r.cercaLotto = true;
        CacheLetture cache(contesto());
        const auto letti = Carica_Tot_Litri_Recipienti(
            cache, r, {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V3")});
        EXPECT_TRUE(letti.fallimenti.empty());
        const auto& totali = letti.totali;
        // The result has an entry for each vessel asked for, even V3 with nothing in it; the at()
        // calls below count on that.
        ASSERT_EQ(totali.size(), 3u);
        for (const char* codice : {"V1", "V2", "V3"}) {
            RichiestaTotLitri uno = r;
            uno.recipiente = QString::fromLatin1(codice);
            // The expected value is computed by the single-vessel call on the same request, so the
            // two paths must agree on total and lot.
            const TotLitri atteso = totale(uno);
            EXPECT_DOUBLE_EQ(totali.at(uno.recipiente).totale, atteso.totale) << codice;
            EXPECT_EQ(totali.at(uno.recipiente).lotto, atteso.lotto) << codice;
        }
    }
}

} // namespace

namespace {

TEST_F(TotaleLitri, ControlloSfusoSegnaLaRigaECheContaComunque) {
    // The fixture sets no subgroup, so the two articles get theirs here: SFUSO the one the request
    // asks for, EVOITA a different one.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_sgrumerc = 'SFU' WHERE Cod_Art = 'SFUSO'");
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_sgrumerc = 'BOT' WHERE Cod_Art = 'EVOITA'");
    movimento(1, "2025-02-01", "CAR", 100);
    movimento(2, "2025-02-02", "CAR", 10, QStringLiteral("EVOITA"));
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = QStringLiteral("V1");
    r.dataInizio = QStringLiteral("20250101");
    r.dataFine = QStringLiteral("20251231");
    r.sottogruppoSfuso = QStringLiteral("SFU");
    CacheLetture cache(contesto());
    const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
    ASSERT_EQ(s.movimenti.size(), 2u);
    EXPECT_TRUE(s.movimenti[0].fuoriSfuso);  // newest first: EVOITA
    EXPECT_FALSE(s.movimenti[1].fuoriSfuso); // SFUSO
    // The mark does not exclude the row: 100 and the marked 10 are both in the total.
    EXPECT_DOUBLE_EQ(s.totale, 110);
}

} // namespace
