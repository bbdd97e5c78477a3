#include "AmbienteRaccolta.h"

namespace {

class ScansioneRaccoltaProva : public AmbienteRaccolta {
protected:
    // An invoice of 000101 (entry 1, document 10, three due dates) and a receipt of 000101
    // (entry 2, document 20) paying the first due date of invoice 10 and the one of invoice 11
    // (linked to entry 3 of another customer row).
    void fatturaEIncasso() {
        registrazione(1, "2026-03-01", 101, "001", {{1, "000101", "C", "D", 300}});
        collega(10, 1, 1);
        documento(10, "FT/10", "2026-02-28");
        scadenza(101, 10, 3, "2026-06-30", -100);
        scadenza(102, 10, 1, "2026-04-30", 150.5);
        scadenza(103, 10, 2, "2026-05-31", 49.5);
        registrazione(3, "2025-12-01", 90, "001", {{1, "000101", "C", "D", 80}});
        collega(11, 3, 1);
        documento(11, "FT/11", "2025-11-30");
        scadenza(111, 11, 1, "2026-01-31", 80);
        registrazione(2, "2026-05-02", 102, "020", {{1, "000101", "C", "A", 230.5}});
        collega(20, 2, 1);
        documento(20, "INC/20", "2026-05-02");
        pagamento(20, 1, 102, 150.5);
        pagamento(20, 2, 111, -80);
    }
};

TEST_F(ScansioneRaccoltaProva, FatturaConTreScadenzeEIncassoDiDueFatture) {
    fatturaEIncasso();
    const StatoRaccolta s = esegui(parametriProva());
    const QStringList mov = record("MOVIME", 124);
    ASSERT_EQ(mov.size(), 5);
    // The invoice: one record per due date in num_riga order, the same head part.
    const QString testa = mov[0].left(76);
    EXPECT_EQ(testa, "000101|FT/10          |28/02/2026|00000010|28/02/2026|101       |"
                     "01/03/2026|");
    EXPECT_EQ(mov[1].left(76), testa);
    EXPECT_EQ(mov[2].left(76), testa);
    EXPECT_EQ(mov[0].mid(76), "30/04/2026|0000000015050|D|001|   |          |\r\n");
    EXPECT_EQ(mov[1].mid(76, 25), "31/05/2026|0000000004950|");
    EXPECT_EQ(mov[2].mid(76, 25), "30/06/2026|0000000010000|");
    // The receipt: each payment under the head part of the invoice it pays.
    EXPECT_EQ(mov[3], "000101|FT/10          |28/02/2026|00000010|28/02/2026|102       |"
                      "02/05/2026|30/04/2026|0000000015050|A|020|   |          |\r\n");
    EXPECT_EQ(mov[4].left(54), "000101|FT/11          |30/11/2025|00000011|30/11/2025|");
    EXPECT_EQ(mov[4].mid(76, 25), "31/01/2026|0000000008000|");
    EXPECT_EQ(s.scrittureTrattate, 2);
    EXPECT_EQ(s.dataUltima, "02/05/2026");
    EXPECT_EQ(s.numeroUltima, "102");
    EXPECT_EQ(marcate(), 2);
    // One customer record, every payment code and every "STD" causal.
    const QStringList cli = record("ANAGRA", 200);
    ASSERT_EQ(cli.size(), 1);
    EXPECT_EQ(cli[0].left(68), "000101|" + pad("ROSSI SPA", 60) + "|");
    EXPECT_TRUE(cli[0].endsWith("|R30   |0|N|\r\n")) << cli[0].toStdString();
    EXPECT_EQ(record("PAGAME", 67).size(), 3);
    EXPECT_EQ(record("CAUCON", 42).size(), 3);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
}

TEST_F(ScansioneRaccoltaProva, ProvaScriveGliStessiFileESegnaNiente) {
    fatturaEIncasso();
    esegui(parametriProva(), "20260101", "20261231", true);
    const QStringList prova = record("MOVIME", 124);
    EXPECT_EQ(marcate(), 0);
    esegui(parametriProva());
    EXPECT_EQ(record("MOVIME", 124), prova);
    EXPECT_EQ(marcate(), 2);
    // Marked entries are skipped by the next run.
    const StatoRaccolta s = esegui(parametriProva());
    EXPECT_EQ(s.scrittureTrattate, 0);
    EXPECT_FALSE(esiste("MOVIME"));
}

TEST_F(ScansioneRaccoltaProva, FornitoriNazioniEClientiMinuscoli) {
    registrazione(
        1, "2026-03-01", 1, "001",
        {{1, "000201", "F", "D", 10}, {2, "000103", "C", "D", 10}, {3, "c00102", "C", "D", 10}});
    registrazione(2, "2026-03-02", 2, "001", {{1, "c00102", "C", "D", 20}});
    for (int riga = 1; riga <= 3; ++riga) {
        collega(10 + riga, 1, riga);
        documento(10 + riga, QVariant(), "2026-03-01");
        scadenza(100 + riga, 10 + riga, 1, "2026-04-01", 10);
    }
    collega(20, 2, 1);
    documento(20, "", "2026-03-02");
    scadenza(200, 20, 1, "2026-04-02", 20);
    const StatoRaccolta s = esegui(parametriProva());
    EXPECT_EQ(s.scrittureFornitori, 1);
    EXPECT_EQ(s.scrittureTrattate, 2);
    // 000103 is German, not listed: nothing. c00102 once, in capitals.
    const QStringList cli = record("ANAGRA", 200);
    ASSERT_EQ(cli.size(), 1);
    EXPECT_TRUE(cli[0].startsWith("C00102|BIANCHI SRL")) << cli[0].toStdString();
    EXPECT_EQ(cli[0].mid(104, 6), "00000|");
    EXPECT_EQ(cli[0].mid(187, 13), "      | | |\r\n");
    const QStringList mov = record("MOVIME", 124);
    ASSERT_EQ(mov.size(), 2);
    // Empty document number: the entry's Des_Num_Doc when it has one, else blanks.
    EXPECT_EQ(mov[0].mid(7, 16), QString(15, u' ') + "|");
    EXPECT_TRUE(mov[1].startsWith("C00102|" + QString(15, u' ') + "|02/03/2026"));
}

TEST_F(ScansioneRaccoltaProva, IncassoSenzaPagamenti) {
    registrazione(1, "2026-05-02", 7, "020", {{1, "000101", "C", "d", -45.25}});
    collega(20, 1, 1);
    documento(20, "INC/20", "2026-05-02");
    const StatoRaccolta s = esegui(parametriProva());
    EXPECT_EQ(s.scrittureTrattate, 1);
    EXPECT_EQ(s.pagamentiNonTrovati, 1);
    const QStringList mov = record("MOVIME", 124);
    ASSERT_EQ(mov.size(), 1);
    // Lower-case "d" closes (written in capitals); the journal amount as stored, no due date.
    EXPECT_EQ(mov[0].mid(76, 27), QString(10, u' ') + "|00000000-4525|D|");
}

// The closing cycle ends with its last payment: earlier payments' records stay in the file,
// and the link is neither counted nor marks its entry when that payment writes nothing.
TEST_F(ScansioneRaccoltaProva, ChiusuraFinisceConLUltimoPagamento) {
    registrazione(1, "2026-01-10", 1, "001", {{1, "000101", "C", "D", 30}});
    collega(10, 1, 1);
    documento(10, "FT/10", "2026-01-10");
    scadenza(101, 10, 1, "2026-03-31", 10);
    scadenza(102, 10, 2, "2025-12-31", 10);
    documento(11, "FT/11", "2025-11-30"); // an invoice no journal entry links
    scadenza(111, 11, 1, "2026-02-28", 10);
    registrazione(2, "2026-04-01", 2, "020", {{1, "000101", "C", "A", 20}});
    collega(20, 2, 1);
    documento(20, "INC/20", "2026-04-01");
    pagamento(20, 1, 101, 10);
    pagamento(20, 2, 111, 10);
    StatoRaccolta s = esegui(parametriProva(), "20260101", "20261231", true);
    EXPECT_EQ(s.scrittureTrattate, 1);
    EXPECT_EQ(s.scrittureSenzaPN, 1);
    EXPECT_EQ(s.dataUltima, "10/01/2026");
    ASSERT_EQ(record("MOVIME", 124).size(), 3);
    EXPECT_EQ(record("MOVIME", 124)[2].mid(76, 11), "31/03/2026|");

    // Escludi: a payment of a due date before the period's first day ends the cycle.
    a.esegui("DELETE FROM CO_PAGAMENTI");
    pagamento(20, 1, 101, 10);
    pagamento(20, 2, 102, 10);
    pagamento(20, 3, 101, 5);
    s = esegui(parametriProva(), "20260101", "20261231", false, true);
    EXPECT_EQ(s.scrittureTrattate, 1);
    ASSERT_EQ(record("MOVIME", 124).size(), 3);
    EXPECT_EQ(a.azienda.scalare("SELECT flg_trasf_coge FROM CG_PRINOTAT WHERE prg_prinota = 2")
                  .valore->toInt(),
              0);
    EXPECT_EQ(marcate(), 1);
}

TEST_F(ScansioneRaccoltaProva, PeriodoVuotoScriveSoloPagamentiECausali) {
    const StatoRaccolta s = esegui(parametriProva(), QString(), QString());
    EXPECT_FALSE(esiste("ANAGRA"));
    EXPECT_FALSE(esiste("MOVIME"));
    const QStringList pag = record("PAGAME", 67);
    ASSERT_EQ(pag.size(), 3);
    EXPECT_EQ(pag[0], "BB |" + QString(60, u' ') + "|\r\n");
    EXPECT_EQ(pag[1], "R30|" + pad("RIMESSA 30 GG", 60) + "|\r\n");
    const QStringList cau = record("CAUCON", 42);
    ASSERT_EQ(cau.size(), 3);
    EXPECT_EQ(cau[0], "001|" + pad("FATTURA DI VENDITA", 30) + "|1|1|1|\r");
    EXPECT_EQ(cau[2], "099|" + QString(30, u' ') + "| | | |\r");
    EXPECT_EQ(s.scrittureTrattate + s.scrittureFornitori + s.pagamentiNonTrovati, 0);
}

// The texts the scan showed, a database failure as "Sub <routine>" (its number and text are the
// engine's).
QStringList mostrati(const QStringList& testi) {
    const QString erroreSub = QStringLiteral("Si è verificato il seguente errore nella Sub ");
    QStringList r;
    for (const QString& t : testi)
        r << (t.startsWith(erroreSub)
                  ? QStringLiteral("Sub ") +
                        t.mid(erroreSub.size()).section(QStringLiteral(" :"), 0, 0)
                  : t);
    return r;
}

// A failed read is shown when the scan reads it, among its other messages: the period's rows
// once, before the tables; a customer's master row each entry that reads it (not kept), the
// entry left without records.
struct CasoLetturaFallita {
    const char* nome;
    QStringList comuni; // tables of the common archives dropped
    QStringList azienda;
    QStringList testi;
};

class LetturaFallitaRaccolta : public ScansioneRaccoltaProva,
                               public testing::WithParamInterface<CasoLetturaFallita> {};

TEST_P(LetturaFallitaRaccolta, MostrataQuandoLetta) {
    fatturaEIncasso();
    registrazione(4, "2026-04-01", 104, "001", {});
    collega(40, 4, 9); // a row the entry does not have
    for (const QString& t : GetParam().comuni)
        a.esegui(a.archivi(), QStringLiteral("DROP TABLE ") + t);
    for (const QString& t : GetParam().azienda)
        a.esegui(QStringLiteral("DROP TABLE ") + t);
    const StatoRaccolta s = esegui(parametriProva());
    EXPECT_EQ(mostrati(a.dialoghi.testi()), GetParam().testi);
    EXPECT_EQ(s.scrittureTrattate, 0);
    EXPECT_FALSE(esiste("MOVIME"));
    EXPECT_FALSE(esiste("ANAGRA"));
    EXPECT_EQ(record("CAUCON", 42).size(), 3);
    EXPECT_EQ(marcate(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaFallitaRaccolta,
    testing::Values(
        CasoLetturaFallita{"Anagrafica",
                           {"CA_ANAGRAFICHE"},
                           {},
                           {"Sub Leggi_CA_ANAGRAFICHE",
                            "Attenzione, la registrazione di Prima Nota N. <4> non ha il codice "
                            "cliente",
                            "Sub Leggi_CA_ANAGRAFICHE"}},
        CasoLetturaFallita{"PeriodoEPagamenti",
                           {"CA_PAGAMT"},
                           {"CO_SCADENZE"},
                           {"Sub Esamina_CG_PRINOTAT", "Sub Prepara_Tabella_Pagame"}}),
    [](const testing::TestParamInfo<CasoLetturaFallita>& info) { return info.param.nome; });

struct CasoFine {
    qint64 trattate, nonTrovati, senzaPN, fornitori;
    const char* testo;
    qint64 altrove = 0; // entries another workstation had taken
};

class MessaggioFine : public testing::TestWithParam<CasoFine> {};

TEST_P(MessaggioFine, Testo) {
    StatoRaccolta s;
    s.scrittureTrattate = GetParam().trattate;
    s.pagamentiNonTrovati = GetParam().nonTrovati;
    s.scrittureSenzaPN = GetParam().senzaPN;
    s.scrittureFornitori = GetParam().fornitori;
    s.giaTrasferite = GetParam().altrove;
    EXPECT_EQ(messaggioFineRaccolta(s), QString::fromUtf8(GetParam().testo));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MessaggioFine,
    testing::Values(
        CasoFine{5, 2, 0, 1,
                 "Elaborazione terminata con successo.\n\r- Scritture Trattate n. 5\n\r- Di cui "
                 "n. 2 Pagamenti non trovati nella tabella CO_PAGAMENTI\n\r- Scritture scartate "
                 "perchè riferite a fornitori n. 1"},
        CasoFine{0, 0, 3, 4, "Non sono state individuate operazioni da elaborare"},
        CasoFine{40000, 0, 0, 0,
                 "Elaborazione terminata con successo. Scritture Trattate n. 40000"},
        CasoFine{1, 0, 2, 0,
                 "Elaborazione terminata con successo.\n\r- Scritture Trattate n. 1\n\r- "
                 "Scritture scartate perchè non collegate a Prima Nota n. 2\n\r"},
        CasoFine{0, 0, 0, 0,
                 "Non sono state individuate operazioni da elaborare\n\r- Registrazioni "
                 "scartate perchè già trasferite da un'altra postazione n. 2",
                 2},
        CasoFine{3, 0, 0, 0,
                 "Elaborazione terminata con successo.\n\r- Scritture Trattate n. 3\n\r- "
                 "Registrazioni scartate perchè già trasferite da un'altra postazione n. 1",
                 1},
        CasoFine{3, 0, 2, 1,
                 "Elaborazione terminata con successo.\n\r- Scritture Trattate n. 3\n\r- "
                 "Scritture scartate perchè non collegate a Prima Nota n. 2\n\r- Scritture "
                 "scartate perchè riferite a fornitori n. 1\n\r- Registrazioni scartate perchè "
                 "già trasferite da un'altra postazione n. 4",
                 4}));

} // namespace
