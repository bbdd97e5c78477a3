/*
 * Checks the reading of lot rows and lot descriptions and the writing of lots in the company
 * database. The readers return a Lettura, which the tests unpack or inspect directly, while
 * Scrive_su_MG_LOTTI returns a bare DbError that its caller has to report under a routine name.
 * The write tests then count rows in MG_LOTTI to see exactly what changed, including that nothing
 * changed after a failure.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/Lotti.h"
#include "hostdb/ValoriHost.h"

namespace {

class Lotti : public AmbienteHost {
protected:
    void rigaLotto(int movimento, const QVariant& quantita, const QVariant& valore) {
        // The row number is fixed at 1 and the lot code ends in a blank, which the reader must
        // keep. The identifier is built from the movement, so movement 2 gets {G2}.
        esegui(azienda,
               "INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_art, prg_movimento, prg_movimento_riga, "
               "Cod_Lotto, qta_lotto, val_lotto) VALUES (?, 'VINO', ?, 1, 'L24 ', ?, ?)",
               {QStringLiteral("{G%1}").arg(movimento), movimento, quantita, valore});
    }
    // The test stands for the run: it takes the values and shows the failure given back.
    qint16 esito(const Lettura<LottoDellaRiga>& letto, QString& lotto, QVariant& unitario) {
        // Both values are taken before the failure is looked at, so after an error the variables
        // hold what the lookup handed back.
        lotto = letto.valore.codiceLotto;
        unitario = letto.valore.valoreUnitario;
        if (letto.errore())
            riporta(dialoghi, letto.fallimento);
        return letto.esito;
    }
};

TEST_F(Lotti, UnitValueOfALotRow) {
    // The unit value is value divided by quantity, rounded to two decimals: 10 / 3 gives 3.33, and
    // a negative quantity keeps its sign. 2.01 / 2 is 1.005 and must give 1.01, although a double
    // holds it slightly below the half. A zero or Null quantity, or a Null value, gives an invalid
    // QVariant while the row still counts as found.
    const struct {
        int movimento;
        QVariant quantita;
        QVariant valore;
        QVariant atteso; // invalid: not available
    } casi[] = {
        {1, 3, 10, 3.33},
        {2, 4, 10, 2.5},
        {3, 2, 2.01, 1.01},
        {4, -3, 10, -3.33},
        {5, 0, 10, QVariant()},
        {6, QVariant(), 10, QVariant()},
        {7, 3, QVariant(), QVariant()},
    };
    for (const auto& c : casi) {
        rigaLotto(c.movimento, c.quantita, c.valore);
        QString lotto = "prima";
        // Starts as a valid number, so an invalid result proves that the lookup cleared it.
        QVariant unitario = 99.0;
        EXPECT_EQ(esito(Leggi_MG_LOTTI_RIG(contesto(), "VINO", c.movimento, 1, unitario), lotto,
                        unitario),
                  Esito::kTrovato);
        EXPECT_EQ(lotto, "L24 ");
        EXPECT_EQ(unitario.isValid(), c.atteso.isValid()) << c.movimento;
        if (c.atteso.isValid()) {
            EXPECT_DOUBLE_EQ(unitario.toDouble(), c.atteso.toDouble()) << c.movimento;
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Lotti, MovementRowWithoutALotRow) {
    rigaLotto(1, 3, 10);
    QString lotto = "prima";
    QVariant unitario = 99.0;
    EXPECT_EQ(esito(Leggi_MG_LOTTI_RIG(contesto(), "VINO", 1, 2, unitario), lotto, unitario),
              Esito::kNonTrovato);
    // The two outputs behave differently when there is no row: the lot code is emptied and the
    // caller's unit value stays.
    EXPECT_EQ(lotto, "");
    EXPECT_EQ(unitario, QVariant(99.0));
    // Movement and row exist, but for another article, so the article is part of the key.
    EXPECT_EQ(esito(Leggi_MG_LOTTI_RIG(contesto(), "ALTRO", 1, 1, unitario), lotto, unitario),
              Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Lotti, LotDescription) {
    esegui(azienda, "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) "
                    "VALUES ('VINO', 'L1', ' Vendemmia ', 1), ('VINO', 'L2', NULL, 1)");
    const auto l1 = Leggi_MG_LOTTI(contesto(), "VINO", "L1");
    EXPECT_EQ(l1.esito, Esito::kTrovato);
    // The description keeps its blanks, and a Null one is found with empty text. Only an absent
    // row gives kNonTrovato.
    EXPECT_EQ(l1.valore, " Vendemmia ");
    const auto l2 = Leggi_MG_LOTTI(contesto(), "VINO", "L2");
    EXPECT_EQ(l2.esito, Esito::kTrovato);
    EXPECT_EQ(l2.valore, "");
    EXPECT_EQ(Leggi_MG_LOTTI(contesto(), "OLIO", "L1").esito, Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Lotti, InsertThenUpdateALot) {
    ASSERT_EQ(Leggi_MG_LOTTI(contesto(), "VINO", "L9").esito, Esito::kNonTrovato);
    // Mode 0 inserts, and the new lot gets prg_art 1 without the caller giving it.
    EXPECT_TRUE(Scrive_su_MG_LOTTI(contesto(), 0, "L9", "Nuovo", "VINO").ok());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI WHERE Cod_Lotto = 'L9' "
                             "AND Cod_Art = 'VINO' AND prg_art = 1 AND Des_Lotto = 'Nuovo'"),
              1);
    // Mode 1 updates. L9 is stored under VINO but is still found when VINO2 is passed, and its
    // article is rewritten along with the description. The total of 1 below shows that no second
    // row was added.
    EXPECT_TRUE(Scrive_su_MG_LOTTI(contesto(), 1, "L9", "Cambiato", "VINO2").ok());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI WHERE Cod_Lotto = 'L9' "
                             "AND Cod_Art = 'VINO2' AND Des_Lotto = 'Cambiato'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI"), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A lot with no article yet takes the one given; another lot of the same code keeps its own.
TEST_F(Lotti, UpdateOfALotWithoutArticleGivesItTheArticle) {
    // A Null article never equals a value in SQL, so an update that only compared articles would
    // miss this row.
    esegui(azienda, "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) "
                    "VALUES (NULL, 'L5', 'Senza articolo', 1)");
    EXPECT_TRUE(Scrive_su_MG_LOTTI(contesto(), 1, "L5", "Assegnato", "VINO").ok());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI WHERE Cod_Lotto = 'L5' "
                             "AND Cod_Art = 'VINO' AND Des_Lotto = 'Assegnato'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI WHERE Cod_Art IS NULL"), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Lotti, UpdateOfAMissingLotIsReportedAndChangesNothing) {
    esegui(azienda, "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) "
                    "VALUES ('VINO', 'L1', 'A', 1)");
    const DbError mancante = Scrive_su_MG_LOTTI(contesto(), 1, "L2", "B", "VINO");
    // An update that touches no row is returned as an error of its own kind; the caller can't take
    // it for success.
    EXPECT_EQ(mancante.tipo, DbError::Tipo::NessunaRiga);
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    // The DbError doesn't name its routine, so the caller pairs it with kRoutineScriveLotti before
    // showing it.
    riporta(contesto(), Fallimento{kRoutineScriveLotti, mancante});
    EXPECT_TRUE(unErroreDi("Scrive_su_MG_LOTTI"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI WHERE Des_Lotto = 'A'"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI"), 1);
}

TEST_F(Lotti, RefusedInsertIsReportedOnceAndAddsNoRow) {
    // The SQLite trigger makes every insert fail with a known text. The table is empty, so the
    // refusal can't come from an existing lot.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_LOTTI "
                    "BEGIN SELECT RAISE(ABORT, 'lotto rifiutato'); END");
    const DbError doppio = Scrive_su_MG_LOTTI(contesto(), 0, "L1", "A", "VINO");
    EXPECT_FALSE(doppio.ok());
    riporta(contesto(), Fallimento{kRoutineScriveLotti, doppio});
    EXPECT_TRUE(unErroreDi("Scrive_su_MG_LOTTI"));
    // The database's own message has to reach the user's dialog, not just the routine name.
    EXPECT_TRUE(dialoghi.voci().first().testo.contains("lotto rifiutato"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_LOTTI"), 0);
}

TEST_F(Lotti, DatabaseErrorsAreReported) {
    QString lotto = "prima";
    QVariant unitario = 5.0;
    EXPECT_EQ(esito(Leggi_MG_LOTTI_RIG(contestoChiuso(), "VINO", 1, 1, unitario), lotto, unitario),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_LOTTI_RIG"));
    // On a database error the unit value stays as the caller had it, whereas a row with zero
    // quantity clears it.
    EXPECT_EQ(unitario, QVariant(5.0));
    dialoghi.svuota();
    const auto descrizione = Leggi_MG_LOTTI(contestoChiuso(), "VINO", "L1");
    EXPECT_EQ(descrizione.esito, Esito::kErroreDb);
    riporta(dialoghi, descrizione.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_MG_LOTTI"));
}

} // namespace
