/*
 * Runs the scan of a vessel's stock movements against test databases and checks which rows it
 * lists, in what order, and the total it builds. Each test inserts movements through the fixture,
 * adjusts a copy of a standard request and scans with a cache of its own. The cause of a movement,
 * read from the common database, decides its sign, while heads, rows, articles and lots are in the
 * company database. The scan shows no message itself: failures come back in its result, and the
 * caller reports them.
 */
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/MovimentiRecipiente.h"
#include "support/AmbienteHost.h"

#include <gtest/gtest.h>

namespace {

// Vessel V1 in depot 001, the causes in the common archives' own database.
class MovimentiRecipiente : public AmbienteHost {
protected:
    // The base set-up goes first, as the inserts need its databases. The causes cover a plus, a
    // minus, another sign, a NULL and a blank; a test that wants an unknown cause uses a code left
    // out here.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                       "('CAR', '+'), ('SCA', '-'), ('ALT', 'X'), ('NUL', NULL), ('BIA', ' ')");
        // The bottle carries its content as text with a decimal comma, which the conversion turns
        // into a factor: 100 bottles of 0,75 count as 75.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4) "
                        "VALUES ('SFUSO', 'Sfuso', NULL), ('BOT075', 'Bottiglia', '0,75')");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                        "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1), "
                        "('BOT075', 'BT', 1, 1, 1)");
    }

    // A head and one row of it; the row is numbered 1 unless told otherwise.
    void movimento(int prg, const QString& data, const QString& causale, double qta,
                   const QString& articolo = QStringLiteral("SFUSO"),
                   const QString& recipiente = QStringLiteral("V1"),
                   const QString& deposito = QStringLiteral("001"),
                   const QVariant& cliFor = QVariant(), int riga = 1) {
        // Only row 1 writes the head, so a further row of the same movement needs its row 1
        // inserted first. The time is stored with blanks around it so that trimming can be
        // checked.
        if (riga == 1)
            esegui(azienda,
                   "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_clifor_c, "
                   "ora_movimento) VALUES (?, ?, ?, ' 10:30 ')",
                   {prg, data, cliFor});
        // The vessel code is stored in the row's free field 4, the same column name that holds the
        // content on the article. An article other than SFUSO is given the unit BT.
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
               "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
               "(?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {prg, riga, articolo,
                articolo == QLatin1String("SFUSO") ? QStringLiteral("LT") : QStringLiteral("BT"),
                qta, causale, data, deposito, recipiente});
    }

    RichiestaMovimentiRecipiente richiesta() const {
        // Covers depot 001 and the whole of 2026. The bounds are written without dashes although
        // the rows store dates with them, so the scan has to cope with both forms.
        RichiestaMovimentiRecipiente r;
        r.Cod_Rec = QStringLiteral("V1");
        r.dataInizio = QStringLiteral("20260101");
        r.dataFine = QStringLiteral("20261231");
        r.deposito = QStringLiteral("001");
        r.settore = 0;
        return r;
    }

    ScansioneRecipiente scansiona(const RichiestaMovimentiRecipiente& r) {
        // A new cache for each call, so that a test can change the tables between two scans
        // without getting rows kept by the earlier one.
        CacheLetture cache(contesto());
        return scansionaMovimentiRecipiente(cache, r);
    }

    static std::vector<qint32> numeri(const ScansioneRecipiente& s) {
        std::vector<qint32> n;
        for (const MovimentoRecipiente& m : s.movimenti)
            n.push_back(m.prg_movimento);
        return n;
    }
};

// The order matters to callers because the total is built in it and the lot search follows it.
// Days always run newest first; the request only turns the order inside a day, so 3 and 5 of 10
// March swap while 4 and 1 stay put.
TEST_F(MovimentiRecipiente, GiorniPiuRecentiPrimaEMovimentiDelGiornoPerNumero) {
    movimento(1, "2026-01-05", "CAR", 10);
    movimento(5, "2026-03-10", "CAR", 10);
    movimento(3, "2026-03-10", "SCA", 1);
    movimento(4, "2026-03-12", "CAR", 10);

    EXPECT_EQ(numeri(scansiona(richiesta())), (std::vector<qint32>{4, 3, 5, 1}));

    RichiestaMovimentiRecipiente decrescente = richiesta();
    decrescente.ordine = OrdineNelGiorno::MovimentoDecrescente;
    EXPECT_EQ(numeri(scansiona(decrescente)), (std::vector<qint32>{4, 5, 3, 1}));
}

TEST_F(MovimentiRecipiente, PeriodoDepositoERecipiente) {
    // The quantities are powers of two, so a total tells which rows were counted: 6 can only be 2
    // + 4, and 38 is 2 + 4 + 32.
    movimento(1, "2025-12-31", "CAR", 1);                        // before the period
    movimento(2, "2026-01-01", "CAR", 2);                        // first day
    movimento(3, "2026-12-31", "CAR", 4);                        // last day
    movimento(4, "2027-01-01", "CAR", 8);                        // after the period
    movimento(5, "2026-06-01", "CAR", 16, "SFUSO", "V2");        // another vessel
    movimento(6, "2026-06-02", "CAR", 32, "SFUSO", "V1", "002"); // another depot

    const ScansioneRecipiente deposito = scansiona(richiesta());
    EXPECT_EQ(numeri(deposito), (std::vector<qint32>{3, 2}));
    EXPECT_DOUBLE_EQ(deposito.totale, 6);

    RichiestaMovimentiRecipiente tutti = richiesta();
    // With no depot in the request the filter falls away, and movement 6 of depot 002 joins in at
    // its place by date.
    tutti.deposito.reset();
    const ScansioneRecipiente ogniDeposito = scansiona(tutti);
    EXPECT_EQ(numeri(ogniDeposito), (std::vector<qint32>{3, 6, 2}));
    EXPECT_DOUBLE_EQ(ogniDeposito.totale, 38);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(MovimentiRecipiente, SegnoDellaCausale) {
    struct Caso {
        const char* causale;
        const char* segno; // nullptr: neither listed nor counted
        double totale;     // after a load of 100
    };
    // Any sign but plus subtracts, so X takes 10 from 100 just as minus does, yet it is still
    // handed back as X. A NULL, blank or unknown cause drops the row from both list and total.
    const Caso casi[] = {
        {"CAR", "+", 110},     {"SCA", "-", 90},      {"ALT", "X", 90},
        {"NUL", nullptr, 100}, {"BIA", nullptr, 100}, {"MANCA", nullptr, 100},
    };
    int prg = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.causale);
        // Rows and heads are emptied on each turn so that the totals don't add up across cases,
        // while the movement number keeps rising.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        movimento(++prg, "2026-02-01", "CAR", 100);
        movimento(++prg, "2026-02-02", c.causale, 10);
        const ScansioneRecipiente s = scansiona(richiesta());
        EXPECT_EQ(s.movimenti.size(), c.segno ? 2u : 1u);
        EXPECT_DOUBLE_EQ(s.totale, c.totale);
        // The movement under test is a day newer than the load, so it is at the front of the list.
        if (c.segno) {
            EXPECT_EQ(s.movimenti.front().segno, QString::fromLatin1(c.segno));
        }
    }
}

TEST_F(MovimentiRecipiente, OgniPassoArrotondatoADueDecimali) {
    // 1,004 three times: 1,00, then 2,00, then 3,00 (the unrounded sum would give 3,01).
    movimento(1, "2026-02-01", "CAR", 1.004);
    movimento(2, "2026-02-02", "CAR", 1.004);
    movimento(3, "2026-02-03", "CAR", 1.004);
    EXPECT_DOUBLE_EQ(scansiona(richiesta()).totale, 3.0);

    // Newest first: the unload of 0,333 gives -0,33, then the load of 1,006 gives 0,68 (the
    // unrounded sum would give 0,67).
    esegui(azienda, "DELETE FROM MG_MOVMAGR");
    esegui(azienda, "DELETE FROM MG_MOVMAGT");
    movimento(1, "2026-02-01", "CAR", 1.006);
    movimento(2, "2026-02-02", "SCA", 0.333);
    // In steps: 0 - 0,333 becomes -0,33, and -0,33 + 1,006 = 0,676 becomes 0,68. Rounding just
    // once at the end would start from 0,673.
    EXPECT_DOUBLE_EQ(scansiona(richiesta()).totale, 0.68);
}

TEST_F(MovimentiRecipiente, ConversioneControparteEOraDellaTestata) {
    movimento(1, "2026-02-01", "CAR", 100, "BOT075", "V1", "001", " 000123 ");
    const ScansioneRecipiente s = scansiona(richiesta());
    // Must stop the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(s.movimenti.size(), 1u);
    const MovimentoRecipiente& m = s.movimenti.front();
    // The quantity is the converted one, 100 x 0,75, not the 100 stored on the row.
    EXPECT_DOUBLE_EQ(m.quantita, 75);
    EXPECT_EQ(m.cod_clifor_c, "000123");
    EXPECT_EQ(m.ora_movimento, "10:30");
    EXPECT_EQ(m.dat_movimento, QDate(2026, 2, 1));
    EXPECT_EQ(m.Cod_Art, "BOT075");
    EXPECT_EQ(m.Cod_Caumag, "CAR");
}

TEST_F(MovimentiRecipiente, FiltroSullaControparte) {
    movimento(1, "2026-02-01", "CAR", 100, "SFUSO", "V1", "001", "000123");
    movimento(2, "2026-02-02", "CAR", 10, "SFUSO", "V1", "001", "000999");
    // This movement has no counterpart at all. The filter leaves it out too, and out of the total
    // as well as the list.
    movimento(3, "2026-02-03", "CAR", 1);
    RichiestaMovimentiRecipiente r = richiesta();
    r.soloCliFor = QStringLiteral("000123");
    const ScansioneRecipiente s = scansiona(r);
    EXPECT_EQ(numeri(s), (std::vector<qint32>{1}));
    EXPECT_DOUBLE_EQ(s.totale, 100);
}

TEST_F(MovimentiRecipiente, LeQueryNonCresconoConLeRighe) {
    // Counts the statements that one scan runs on both databases, as the difference of their
    // running counters.
    auto istruzioni = [this] {
        const quint64 prima = azienda.istruzioniEseguite() + comune.istruzioniEseguite();
        scansiona(richiesta());
        return azienda.istruzioniEseguite() + comune.istruzioniEseguite() - prima;
    };
    // The baseline already holds both articles, so the converted one is part of the cost being
    // compared.
    movimento(1, "2026-02-01", "CAR", 10, "BOT075");
    movimento(2, "2026-02-01", "CAR", 10);
    const quint64 dueRighe = istruzioni();
    // Adds 58 rows on another day, unloads for the even numbers and bottles for the multiples of
    // three. An equal count afterwards means no read is made per row, nor for the new cause SCA.
    for (int prg = 3; prg <= 60; ++prg)
        movimento(prg, "2026-02-02", prg % 2 ? "CAR" : "SCA", 1,
                  prg % 3 ? QStringLiteral("SFUSO") : QStringLiteral("BOT075"));
    EXPECT_EQ(istruzioni(), dueRighe);
}

TEST_F(MovimentiRecipiente, LottoDellUltimoCaricoCheNeHaUno) {
    movimento(1, "2026-02-01", "CAR", 100); // older load with lot L1
    movimento(2, "2026-03-01", "CAR", 50);  // newer load, no lot
    movimento(3, "2026-04-01", "SCA", 10);  // unload with lot L9
    movimento(4, "2026-01-15", "CAR", 20);  // oldest load with lot L0
    auto lotto = [this](int prg, const char* codice, double qta, double valore) {
        esegui(azienda,
               "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
               "cod_art, Cod_Lotto, qta_lotto, val_lotto) VALUES (?, ?, 1, 'SFUSO', ?, ?, ?)",
               {QStringLiteral("{%1}").arg(prg), prg, codice, qta, valore});
    };
    // The unit value is lot value over lot quantity, 250 / 100 = 2,5.
    lotto(1, "L1", 100, 250);
    lotto(3, "L9", 10, 10);
    lotto(4, "L0", 20, 20);

    RichiestaMovimentiRecipiente r = richiesta();
    // The lot is looked for only on request; the lots are already in the table at this point.
    EXPECT_FALSE(scansiona(r).lotto);
    r.cercaLotto = true;
    const ScansioneRecipiente s = scansiona(r);
    ASSERT_TRUE(s.lotto);
    // Going back from the newest: 3 is an unload and is skipped, 2 is a load without a lot, 1
    // supplies L1. The older load 4 also has a lot but comes too late.
    EXPECT_EQ(s.lotto->Cod_Lotto, "L1");
    EXPECT_EQ(s.lotto->valoreUnitario, 2.5);
    EXPECT_EQ(s.lotto->prg_movimento, 1);
    // Finding the lot doesn't cut the scan short: 100 + 50 - 10 + 20 = 160 still includes the
    // older load.
    EXPECT_DOUBLE_EQ(s.totale, 160);

    // Just the unload's lot is left, and that doesn't count as a lot of the vessel.
    esegui(azienda, "DELETE FROM MG_LOTTI_RIG WHERE prg_movimento <> 3");
    EXPECT_FALSE(scansiona(r).lotto);
}

// An empty vessel is a valid answer, with total 0, and must not be taken for a failed read.
TEST_F(MovimentiRecipiente, NessunaRigaNessunMessaggio) {
    const ScansioneRecipiente s = scansiona(richiesta());
    EXPECT_FALSE(s.errore());
    EXPECT_TRUE(s.movimenti.empty());
    EXPECT_DOUBLE_EQ(s.totale, 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(MovimentiRecipiente, ErroreRiportatoConLaRoutineDellaRichiesta) {
    // The closed context makes the read fail. The name set in the request travels with the
    // failure, so the report names the caller's routine instead of the scan.
    CacheLetture cache(contestoChiuso());
    RichiestaMovimentiRecipiente r = richiesta();
    r.routine = QStringLiteral("Carica_Tot_Litri");
    const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
    EXPECT_TRUE(s.errore());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contesto(), s.fallimenti); // as the vessel windows show them
    EXPECT_TRUE(unErroreDi(QStringLiteral("Carica_Tot_Litri")));

    // Many vessels: one failure for the read of them all.
    dialoghi.svuota();
    // Each vessel is marked as failed but carries no failure of its own; the single one sits on
    // the common result. A caller that reports that list shows one message, however many vessels
    // it asked for.
    const ScansioneRecipienti molti =
        scansionaMovimentiRecipienti(cache, r, {QStringLiteral("V1"), QStringLiteral("V2")});
    for (const auto& [codice, uno] : molti.recipienti) {
        EXPECT_TRUE(uno.errore()) << codice.toStdString();
        EXPECT_TRUE(uno.fallimenti.empty()) << codice.toStdString();
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contesto(), molti.fallimenti);
    EXPECT_TRUE(unErroreDi(QStringLiteral("Carica_Tot_Litri")));
}

// A row the conversion refuses is listed with 0 and left out; the scan goes on and hands back
// each refusal in scan order (a scan of many reads them vessel by vessel).
TEST_F(MovimentiRecipiente, RigheNonConvertiteTenuteInOrdine) {
    // This article gets no row in the units table, which is what makes the conversion refuse it.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('SENZAUM', 'Senza')");
    movimento(1, "2026-02-01", "CAR", 100);
    movimento(2, "2026-02-02", "CAR", 10, "SENZAUM");
    movimento(3, "2026-02-04", "CAR", 5, "SENZAUM");
    movimento(4, "2026-02-03", "CAR", 7, "SENZAUM", "V2");
    const auto movimentiDi = [](const std::vector<Fallimento>& fallimenti) {
        QStringList testi;
        for (const Fallimento& f : fallimenti) {
            EXPECT_EQ(f.routine, QStringLiteral("Calcola_QTA"));
            // Keeps the first two words of the description, such as "Movimento 3", enough to tell
            // which row was refused.
            testi << f.errore.descrizione.section(u' ', 0, 1);
        }
        return testi;
    };

    const ScansioneRecipiente s = scansiona(richiesta());
    // A refused row is not a failed scan: errore() stays false although the failure list has
    // entries, so callers must look at both.
    EXPECT_FALSE(s.errore());
    EXPECT_EQ(numeri(s), (std::vector<qint32>{3, 2, 1}));
    // Only movement 1 counts. The two refused rows are still listed, in their usual order.
    EXPECT_DOUBLE_EQ(s.totale, 100);
    EXPECT_EQ(movimentiDi(s.fallimenti), (QStringList{"Movimento 3", "Movimento 2"}));

    CacheLetture cache(contesto());
    const ScansioneRecipienti molti = scansionaMovimentiRecipienti(
        cache, richiesta(), {QStringLiteral("V1"), QStringLiteral("V2")});
    EXPECT_DOUBLE_EQ(molti.recipienti.at(QStringLiteral("V1")).totale, 100);
    EXPECT_DOUBLE_EQ(molti.recipienti.at(QStringLiteral("V2")).totale, 0);
    // Movement 4 is dated between 2 and 3 but comes last, because V1 is finished before V2 starts.
    EXPECT_EQ(movimentiDi(molti.fallimenti),
              (QStringList{"Movimento 3", "Movimento 2", "Movimento 4"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
