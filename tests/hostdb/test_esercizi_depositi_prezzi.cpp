/*
 * Checks four lookups over accounting years, depots and base prices, covering both the Esito they
 * return and what the caller's variables hold afterwards. Each test fills the tables through SQL
 * or the fixture's insert helpers, then calls a lookup on contesto(), which reads for company 001.
 * Where a result goes through esito(), its value is copied into the test's variable and a failure
 * is passed to dialoghi. An empty dialoghi at the end of a test therefore means that no read
 * failed along the way and no lookup showed anything itself. The last test repeats the calls on
 * contestoChiuso(), where each must end in kErroreDb.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/EserciziDepositiPrezzi.h"

namespace {

class EserciziDepositiPrezzi : public AmbienteHost {
protected:
    // The start is stored as a bare date and the end with a time part, so a reader has to cope
    // with both forms. The accounting state is fixed at 'A' and the activity at '01'; only the
    // stock state varies.
    void esercizio(const QString& azienda, int anno, const QVariant& statoMg) {
        esegui(comune,
               "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
               "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) "
               "VALUES (?, ?, '01', ?, ?, 'A', ?)",
               {azienda, anno, QString::number(anno) + "-01-01",
                QString::number(anno) + "-12-31 00:00:00", statoMg});
    }

    // The description carries a blank at each end so that trimming shows in the result. A fax left
    // out is stored as Null, not as empty text.
    void deposito(const QString& codice, const QVariant& tipo, const QVariant& proprieta,
                  const QVariant& fax = QVariant()) {
        esegui(azienda,
               "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep, "
               "sig_fax) VALUES (?, ?, ?, ' Cantina ', ?)",
               {codice, tipo, proprieta, fax});
    }
    // The test stands for the run: it takes the value and shows the failure given back.
    template <typename T> qint16 esito(const Lettura<T>& letto) {
        // Only a database error is passed on. A row that isn't there has its own Esito and must
        // leave dialoghi empty.
        if (letto.errore())
            riporta(dialoghi, letto.fallimento);
        return letto.esito;
    }
    template <typename T> qint16 esito(const Lettura<T>& letto, T& valore) {
        // The value is copied whatever the outcome. When a test still finds "prima" afterwards, it
        // is because the lookup was given that value and handed it back.
        valore = letto.valore;
        return esito(letto);
    }
};

TEST_F(EserciziDepositiPrezzi, AccountingYearStateAndDates) {
    esercizio("001", 2023, " N ");
    esercizio("001", 2024, QVariant());
    QString inizio = "prima", fine = "prima";

    // Selector 2 gives the stock state, stored as " N " and returned trimmed; selector 1 gives the
    // accounting state. The dates are filled through the last two arguments.
    auto r = Leggi_CA_ATTIVITA_CONT(contesto(), 2, "01", 2023, inizio, fine);
    EXPECT_EQ(r.esito, Esito::kTrovato);
    EXPECT_EQ(r.valore, "N");
    EXPECT_EQ(inizio, "01/01/2023");
    EXPECT_EQ(fine, "31/12/2023");
    EXPECT_EQ(Leggi_CA_ATTIVITA_CONT(contesto(), 1, "01", 2023, inizio, fine).valore, "A");
    EXPECT_EQ(Leggi_CA_ATTIVITA_CONT(contesto(), 3, "01", 2023, inizio, fine).valore, "");

    // A Null stock-year state: Esito 1 with both dates filled.
    r = Leggi_CA_ATTIVITA_CONT(contesto(), 2, "01", 2024, inizio, fine);
    // kNonTrovato doesn't prove that the year is absent: a Null state gives the same Esito. Here
    // the filled dates tell the two cases apart, since an absent year leaves them untouched.
    EXPECT_EQ(r.esito, Esito::kNonTrovato);
    EXPECT_EQ(r.valore, "");
    EXPECT_EQ(inizio, "01/01/2024");
    EXPECT_EQ(fine, "31/12/2024");

    // A missing year keeps the dates; so does another company's year.
    inizio = fine = "prima";
    r = Leggi_CA_ATTIVITA_CONT(contesto(), 2, "01", 2022, inizio, fine);
    EXPECT_EQ(r.esito, Esito::kNonTrovato);
    EXPECT_EQ(inizio, "prima");
    EXPECT_EQ(fine, "prima");
    esercizio("002", 2021, "A");
    EXPECT_EQ(Leggi_CA_ATTIVITA_CONT(contesto(), 2, "01", 2021, inizio, fine).esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(EserciziDepositiPrezzi, LatestYearOfTheSelectedCompany) {
    qint16 anno = 1999;
    // With no years stored, the caller's 1999 has to survive; a zero or an empty maximum must not
    // replace it.
    EXPECT_EQ(esito(Leggi_Ult_ANNO_ATT(contesto(), "01", anno), anno), Esito::kNonTrovato);
    EXPECT_EQ(anno, 1999);
    // The years go in out of order, so 2024 is neither the first nor the last row of company 001.
    // The 2030 of company 002 would win if the company were not part of the condition.
    esercizio("001", 2022, "A");
    esercizio("001", 2024, "A");
    esercizio("001", 2023, "A");
    esercizio("002", 2030, "A");
    EXPECT_EQ(esito(Leggi_Ult_ANNO_ATT(contesto(), "01", anno), anno), Esito::kTrovato);
    EXPECT_EQ(anno, 2024);
    anno = 1999;
    // Activity 02 has no rows, because esercizio() writes only 01, so the years of the other
    // activity must not count.
    EXPECT_EQ(esito(Leggi_Ult_ANNO_ATT(contesto(), "02", anno), anno), Esito::kNonTrovato);
    EXPECT_EQ(anno, 1999);
}

TEST_F(EserciziDepositiPrezzi, OnlyAdmittedDepotsAreRead) {
    // Type 1 is admitted only with ownership 0, while type 2 and a Null type are refused. Type 0
    // passes here with ownership 1, and the tests below also read it with 0 and with Null. A
    // refused depot looks just like an absent one: kNonTrovato and the caller's value kept.
    const struct {
        const char* codice;
        QVariant tipo;
        QVariant proprieta;
        qint16 esito;
    } casi[] = {
        {"A0", 0, 1, Esito::kTrovato},
        {"A1", 1, 0, Esito::kTrovato},
        {"N1", 1, 1, Esito::kNonTrovato},
        {"N2", 2, 0, Esito::kNonTrovato},
        {"NN", QVariant(), 0, Esito::kNonTrovato},
        {"NP", 1, QVariant(), Esito::kNonTrovato},
    };
    for (const auto& c : casi) {
        deposito(c.codice, c.tipo, c.proprieta);
        QString valore = "prima";
        EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 1, c.codice, valore), valore), c.esito)
            << c.codice;
        EXPECT_EQ(valore, c.esito == Esito::kTrovato ? "Cantina" : "prima") << c.codice;
    }
    QString valore = "prima";
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 1, "XX", valore), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "prima");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(EserciziDepositiPrezzi, DepotSelectorsKeepTheCallersValueOnNull) {
    // Depot 001 is written directly because deposito() has no parameters for these columns. Blanks
    // around several values show that each of them is trimmed.
    esegui(azienda,
           "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep, "
           "sig_serie_doc, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) "
           "VALUES ('001', 0, 0, ' Cantina ', ' B ', ' Via Roma 1 ', '10100', ' Torino ', "
           "' TO ', 'IT', 1)");
    // Depot 002 has a description but Null in the columns behind selectors 2 to 8, which is why
    // the loop skips selector 1 before the Null check.
    deposito("002", 0, 0);
    const char* attesi[] = {"Cantina", "B", "Via Roma 1", "10100", "Torino", "TO", "IT", "1"};
    for (qint16 selettore = 1; selettore <= 8; ++selettore) {
        QString valore = "prima";
        EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), selettore, "001", valore), valore),
                  Esito::kTrovato);
        // Selectors count from 1 and the array from 0, so selector 5 is compared with attesi[4],
        // "Torino".
        EXPECT_EQ(valore, attesi[selettore - 1]) << selettore;
        if (selettore == 1)
            continue;
        valore = "prima"; // Null in depot 002
        EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), selettore, "002", valore), valore),
                  Esito::kTrovato);
        EXPECT_EQ(valore, "prima") << selettore;
    }
    QString valore = "prima";
    // A selector with no column of its own still reports the depot as found and leaves the
    // caller's value alone.
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 10, "001", valore), valore), Esito::kTrovato);
    EXPECT_EQ(valore, "prima");
}

TEST_F(EserciziDepositiPrezzi, DepotTypeOwnershipAndFaxCode) {
    // Selector 9 joins type, ownership and fax code into one text. T1 gives "1" + "0" = "10", and
    // T0 gives "0" + "0" + "ABC " = "00ABC ", with the trailing blank kept, unlike the trimmed
    // fields of the other selectors.
    deposito("T1", 1, 0);
    deposito("T0", 0, 0, "ABC ");
    deposito("TN", 0, QVariant());
    QString valore = "prima";
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 9, "T1", valore), valore), Esito::kTrovato);
    EXPECT_EQ(valore, "10");
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 9, "T0", valore), valore), Esito::kTrovato);
    EXPECT_EQ(valore, "00ABC ");
    // A Null part adds nothing, so the text gets shorter: type 0 with Null ownership gives "0",
    // not "00". The kept "prima" of the other selectors doesn't apply here.
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contesto(), 9, "TN", valore), valore), Esito::kTrovato);
    EXPECT_EQ(valore, "0");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(EserciziDepositiPrezzi, BasePrices) {
    // Price 12.5 must come back as "12,5", with a decimal comma. The second discount is Null and
    // gives empty text, while the Null price of depot 002 gives "0".
    esegui(azienda,
           "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino, "
           "prc_sconto1, prc_sconto2) VALUES ('VINO', 'L1', '001', 1, 12.5, 10, NULL)");
    esegui(azienda,
           "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
           "VALUES ('VINO', 'L1', '002', 1, NULL)");
    // This row differs in prg_listino: it is 2, and the read of L2 must end in kNonTrovato with
    // "0" instead of finding the 99.
    esegui(azienda,
           "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
           "VALUES ('VINO', 'L2', '001', 2, 99)");
    // L3 has no row at all. Selectors 0 to 3 that find nothing give "0", even selector 3, which
    // otherwise returns the list code. Selectors 7 and -1 give kTrovato with empty text for that
    // same absent row, so kTrovato from an unknown selector says nothing about the row.
    const struct {
        const char* listino;
        const char* deposito;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"L1", "001", 0, Esito::kTrovato, "12,5"}, {"L1", "001", 1, Esito::kTrovato, "10"},
        {"L1", "001", 2, Esito::kTrovato, ""},     {"L1", "001", 3, Esito::kTrovato, "L1"},
        {"L1", "001", 4, Esito::kTrovato, ""},     {"L1", "002", 0, Esito::kTrovato, "0"},
        {"L2", "001", 0, Esito::kNonTrovato, "0"}, {"L3", "001", 1, Esito::kNonTrovato, "0"},
        {"L3", "001", 3, Esito::kNonTrovato, "0"}, {"L3", "001", 7, Esito::kTrovato, ""},
        {"L3", "001", -1, Esito::kTrovato, ""},
    };
    for (const auto& c : casi) {
        // This lookup takes no caller's value, so the result is compared directly without going
        // through esito().
        const auto r = Leggi_PZ_PREZZIBASE(contesto(), "VINO", c.listino, c.deposito, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.listino << c.deposito << " " << c.selettore;
        EXPECT_EQ(r.valore, c.valore) << c.listino << c.deposito << " " << c.selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(EserciziDepositiPrezzi, DatabaseErrorsAreReportedUnderEachReadersName) {
    QString inizio = "prima", fine = "prima", valore = "prima";
    qint16 anno = 1999;
    // The one-argument esito() is enough here, because the dates come back through references and
    // not in the returned value.
    EXPECT_EQ(esito(Leggi_CA_ATTIVITA_CONT(contestoChiuso(), 2, "01", 2024, inizio, fine)),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_CA_ATTIVITA_CONT"));
    EXPECT_EQ(inizio, "prima");
    // Emptied before each next call, so that an earlier failure can't stand in for the one under
    // check.
    dialoghi.svuota();
    EXPECT_EQ(esito(Leggi_Ult_ANNO_ATT(contestoChiuso(), "01", anno), anno), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_Ult_ANNO_ATT"));
    EXPECT_EQ(anno, 1999);
    dialoghi.svuota();
    EXPECT_EQ(esito(Leggi_MG_DEPOSITI(contestoChiuso(), 1, "001", valore), valore),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_DEPOSITI"));
    EXPECT_EQ(valore, "prima");
    dialoghi.svuota();
    EXPECT_EQ(esito(Leggi_PZ_PREZZIBASE(contestoChiuso(), "A", "L", "D", 0)), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_PZ_PREZZIBASE"));
}

} // namespace
