/*
 * Checks which instalments the search returns, in what order and how each is laid out as a line.
 * Open instalments are chosen by due date, collected ones by the date of the collecting document
 * and, if set, by a minimum delay. Both modes go through ESAMINA_DOCUMENTI, with aperte and
 * incassate preparing the selection.
 */
#include "AmbienteInteressi.h"

#include "interest/RicercaScadenze.h"

namespace {

class RicercaScadenze : public AmbienteInteressi {
protected:
    SelezioneScadenze aperte(const QString& al) {
        SelezioneScadenze s;
        s.cliente = QStringLiteral("000123");
        // For open instalments the upper limit travels in dal; al is used together with it only
        // for collected ones.
        s.dal = al;
        s.parametri = parametri016();
        return s;
    }
    SelezioneScadenze incassate(const QString& dal, const QString& al) {
        SelezioneScadenze s = aperte(dal);
        s.tipoPartite = 1;
        s.al = al;
        return s;
    }
    QStringList linee(const SelezioneScadenze& s) {
        const auto letta = ESAMINA_DOCUMENTI(host(), s);
        // A search with no lines must also report trovato, since some tests expect an empty list
        // through this same helper.
        EXPECT_TRUE(letta.trovato());
        QStringList l;
        for (const ScadenzaInteressi& r : letta.valore)
            l << lineaScadenza(r);
        return l;
    }
};

TEST_F(RicercaScadenze, OpenItemsUpToTheDate) {
    scadenza(9002, 501, 2, "2024-04-01", 300);
    // The limit is inclusive: an instalment due on 01/04/2024 is left out at 31/03/2024 and
    // included at 01/04/2024.
    const QStringList alFine = linee(aperte("31/03/2024"));
    ASSERT_EQ(alFine.size(), 1);
    EXPECT_EQ(alFine[0], "|_|31/03/2024|  1.220,00|45/A      |01/03/2024|       |   0,00|"
                         "      0,00|       |    501|  1|01/03/2024|    0|");
    EXPECT_EQ(linee(aperte("01/04/2024")).size(), 2);
}

TEST_F(RicercaScadenze, OpenItemsLeaveOutWhatIsNotDue) {
    // Payments are stored with the opposite sign, so the remainder is a sum: 100 + (-100) = 0
    // drops out, while 100 + (-150) = -50 stays in the list as a credit.
    documento(502, "000123", "2024-03-02", "46", QVariant(), "FVE", 100, -100); // settled
    scadenza(9003, 502, 1, "2024-03-10", 100);
    documento(503, "000123", "2024-03-03", "123", " ", "FVE", 500);
    scadenza(9004, 503, 1, "2024-03-10", 100, 0, QVariant());             // no payment kind
    scadenza(9005, 503, 2, "2024-03-11", 100, -100);                      // nothing left
    scadenza(9006, 503, 3, "2024-03-12", 100, -150);                      // overpaid
    scadenza(9007, 503, 4, "2024-03-13", 0);                              // nothing to pay
    documento(504, "000123", "2024-03-04", "47", QVariant(), "ALT", 100); // other cause
    scadenza(9008, 504, 1, "2024-03-10", 100);
    const QStringList l = linee(aperte("30/04/2024"));
    ASSERT_EQ(l.size(), 2) << l.join('\n').toStdString();
    EXPECT_EQ(l[1].mid(3, 32), "12/03/2024|    -50,00|123/      ");
}

TEST_F(RicercaScadenze, ExcludedPaymentCodeLeavesTheInstalmentOut) {
    SelezioneScadenze s = aperte("30/04/2024");
    // The code is put in the third slot of the group, so a search that looked just at the first
    // would fail here.
    s.parametri.valori[ParametriInteressi::kPagamentiEsclusi + 2] = QStringLiteral("BB30");
    EXPECT_TRUE(linee(s).isEmpty());
}

TEST_F(RicercaScadenze, CollectedItemsWithTheMinimumDelay) {
    // Collecting document 601 of 10/04/2024 pays three instalments, 602 of 09/04/2024 one.
    scadenza(9010, 501, 2, "2024-03-31", 100);
    scadenza(9011, 501, 3, "2024-03-30", 200);
    scadenza(9012, 501, 4, "2024-04-01", 400);
    documento(601, "000123", "2024-04-10", "I1", QVariant(), "INC", 0, 0, "2024-04-12");
    documento(602, "000123", "2024-04-09", "I2", QVariant(), "INC", 0, 0, "2024-04-09");
    pagamento(601, 9012);
    pagamento(601, 9010);
    pagamento(601, 9011);
    pagamento(602, 9001);
    SelezioneScadenze s = incassate("01/04/2024", "30/04/2024");
    // The delay runs to the collecting document's date, 10/04/2024, and not to the 12/04/2024
    // shown in the line. That gives 10 days for 9010, 11 for 9011 and 9 for 9012, so a delay equal
    // to the minimum is enough.
    s.parametri.valori[ParametriInteressi::kRitardoMinimo] = QStringLiteral("10");
    QStringList l = linee(s);
    // 9001 collected 9 days after its due date; 9012 only 9 days too.
    ASSERT_EQ(l.size(), 2) << l.join('\n').toStdString();
    EXPECT_EQ(l[0].mid(3, 10), "31/03/2024");
    EXPECT_EQ(l[0].mid(94, 10), "12/04/2024");
    EXPECT_EQ(l[1].mid(3, 10), "30/03/2024");
    // An empty minimum switches the delay filter off, and all four collected instalments come
    // back.
    s.parametri.valori[ParametriInteressi::kRitardoMinimo].clear();
    l = linee(s);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(3, 10), "31/03/2024"); // 602 first, by date
    EXPECT_EQ(l[1].mid(3, 10), "31/03/2024"); // then 601 in prg_scadenza order
    EXPECT_EQ(l[2].mid(3, 10), "30/03/2024");
    EXPECT_EQ(l[3].mid(3, 10), "01/04/2024");
    // The period is also compared with the document dates, 09/04 and 10/04, so the 12/04/2024 of
    // document 601 does not bring it in.
    EXPECT_TRUE(linee(incassate("11/04/2024", "30/04/2024")).isEmpty());
}

TEST_F(RicercaScadenze, CollectedPaymentWithoutItsInstalmentGivesNoLine) {
    documento(601, "000123", "2024-04-10", "I1", QVariant(), "INC", 0, 0, "2024-04-12");
    pagamento(601, 7777);
    pagamento(601, 9001);
    // The payment pointing to the absent 7777 is passed over without spoiling the valid one beside
    // it.
    EXPECT_EQ(linee(incassate("01/04/2024", "30/04/2024")).size(), 1);
}

TEST_F(RicercaScadenze, EachModeReadsItsRowsWithOneQuery) {
    for (int i = 0; i < 20; ++i) {
        documento(700 + i, "000123", "2024-02-01", QString::number(i), QVariant(), "FVE", 10);
        scadenza(8000 + i, 700 + i, 1, "2024-02-10", 10);
    }
    const SelezioneScadenze s = aperte("30/04/2024");
    quint64 prima = a.azienda.istruzioniEseguite();
    // The twenty instalments added here plus 9001 from the fixture make 21.
    EXPECT_EQ(linee(s).size(), 21);
    EXPECT_EQ(a.azienda.istruzioniEseguite() - prima, 1u);
    documento(601, "000123", "2024-04-10", "I1", QVariant(), "INC", 0, 0, "2024-04-12");
    for (int i = 0; i < 20; ++i)
        pagamento(601, 8000 + i);
    const SelezioneScadenze incassi = incassate("01/04/2024", "30/04/2024");
    // The counter is read again after the inserts, so they are not charged to the search. Twenty
    // collected rows must still cost one statement, whatever their number.
    prima = a.azienda.istruzioniEseguite();
    EXPECT_EQ(linee(incassi).size(), 20);
    EXPECT_EQ(a.azienda.istruzioniEseguite() - prima, 1u);
}

} // namespace
