/*
 * Runs the routines that read, advance and insert the rows of document series, VAT registers,
 * table counters and default accounts against a test company database. A test inserts its rows
 * with plain SQL, calls a routine with a context, and hands the result to one of the esito
 * overloads, which copy the value out, show a failure on the dialogs and return the outcome code.
 * The tests therefore check the outcome code, the value and the dialogs separately. Routines that
 * take an earlier value are expected to hand it back when no row is found or the database fails.
 * The last test repeats the calls on a closed context to check the name under which a failure is
 * reported.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ContatoriHost.h"

namespace {

class Contatori : public AmbienteHost {
protected:
    // Group, year, activity and depot are fixed to the values serieBlv() asks for, so the rows
    // differ in key, series, last number and date. A null QVariant as sigla stores NULL, which is
    // how a row without series is kept.
    void serie(int chiave, const QVariant& sigla, int ultimo, const QVariant& data) {
        esegui(azienda,
               "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
               "Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc, dat_ult_doc) "
               "VALUES (?, 'BLV', '2024', '01', '001', ?, ?, ?)",
               {chiave, sigla, ultimo, data});
    }
    // The insert names no dat_ult_doc, so the date that RegisterRowsBySeries finds later was put
    // there by the update under test.
    void registro(int chiave, const QVariant& sigla, int ultimo) {
        esegui(azienda,
               "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, "
               "num_anno, sig_serie_doc, num_ult_doc) VALUES (?, 1, 'V', '2024', ?, ?)",
               {chiave, sigla, ultimo});
    }
    // The first four values must stay equal to the literals in serie(), or the reads below would
    // find no row. The default empty sigla asks for the row without series.
    static SerieDocumento serieBlv(const QString& sigla = {}) {
        return {"BLV", "2024", "01", "001", sigla};
    }
    // The test stands for the run: it shows the failure a routine gave back.
    template <typename T> qint16 esito(const Lettura<T>& letto) {
        // A not-found result is no error, so it adds nothing to the dialogs. Tests can thus look
        // up missing rows and still expect voci() to be empty.
        if (letto.errore())
            riporta(dialoghi, letto.fallimento);
        return letto.esito;
    }
    // The value is copied whatever the outcome, so an unchanged variable proves that the routine
    // gave back the value it received. The routine runs as an argument of this call and has
    // finished before valore is overwritten.
    template <typename T> qint16 esito(const Lettura<T>& letto, T& valore) {
        valore = letto.valore;
        return esito(letto);
    }
    // Splits the number and the date into two variables, so that a test can check that both
    // survive a missing row.
    qint16 esito(const Lettura<UltimoDocumento>& letto, qint32& numero, QString& data) {
        numero = letto.valore.numero;
        data = letto.valore.data;
        return esito(letto);
    }
    // For a routine that returns a failure or nothing: no failure counts as kTrovato, so its
    // result compares like that of a read.
    qint16 esito(const std::optional<Fallimento>& fallimento) {
        if (!fallimento)
            return Esito::kTrovato;
        riporta(dialoghi, *fallimento);
        return Esito::kErroreDb;
    }
};

TEST_F(Contatori, GreatestMovementNumber) {
    // 77 is a marker: on the empty table it must come back untouched, not turned into 0.
    qint32 numero = 77;
    EXPECT_EQ(esito(Leggi_Ult_MG_MOVMAGT(contesto(), numero), numero), Esito::kNonTrovato);
    EXPECT_EQ(numero, 77);
    // The greatest number is neither the first nor the last inserted, so returning 5 or 33 would
    // fail the test.
    for (int n : {5, 120, 7, 33})
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (?)", {n});
    EXPECT_EQ(esito(Leggi_Ult_MG_MOVMAGT(contesto(), numero), numero), Esito::kTrovato);
    EXPECT_EQ(numero, 120);
}

TEST_F(Contatori, CounterRowsAreReadAndSetButNeverCreated) {
    // No earlier value is passed here, so a missing counter reads as 0 and the outcome code alone
    // tells it from a counter that stands at 0.
    const auto mancante = Leggi_CO_PROGNUM(contesto(), kContatoreMovimenti);
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    EXPECT_EQ(mancante.valore, 0);
    // Setting a missing counter must answer not found and insert nothing, which the count of 0
    // confirms.
    EXPECT_EQ(esito(Agg_CO_PROGNUM(contesto(), kContatoreMovimenti, 10)), Esito::kNonTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM"), 0);

    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_LOTTI_RIG', 4)");
    EXPECT_EQ(Leggi_CO_PROGNUM(contesto(), kContatoreRigheLotto).valore, 4);
    EXPECT_EQ(esito(Agg_CO_PROGNUM(contesto(), kContatoreRigheLotto, 9)), Esito::kTrovato);
    EXPECT_EQ(Leggi_CO_PROGNUM(contesto(), kContatoreRigheLotto).valore, 9);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Contatori, EmptySeriesSelectsTheRowWithoutSeries) {
    // The row without series has neither the lowest nor the highest key, and its series-bearing
    // neighbours surround it. An empty series must still pick 15, not 40 or 7.
    serie(1, "B", 40, "2024-03-01");
    serie(2, QVariant(), 15, QVariant());
    serie(3, "A", 7, "2024-02-01");
    qint32 ultimo = -1;
    QString data = "prima";
    EXPECT_EQ(esito(Legge_CO_PROGRESSIVI_DOC(contesto(), serieBlv(), {ultimo, data}), ultimo, data),
              Esito::kTrovato);
    EXPECT_EQ(ultimo, 15);
    // A NULL date in a row that was found reads as empty text and replaces "prima". A row that is
    // not found leaves "prima" in place, as checked further down.
    EXPECT_EQ(data, "");
    EXPECT_EQ(
        esito(Legge_CO_PROGRESSIVI_DOC(contesto(), serieBlv("B"), {ultimo, data}), ultimo, data),
        Esito::kTrovato);
    EXPECT_EQ(ultimo, 40);
    // The stored text 2024-03-01 comes back in day/month/year form.
    EXPECT_EQ(data, "01/03/2024");

    ultimo = -1;
    data = "prima";
    EXPECT_EQ(
        esito(Legge_CO_PROGRESSIVI_DOC(contesto(), serieBlv("C"), {ultimo, data}), ultimo, data),
        Esito::kNonTrovato);
    EXPECT_EQ(ultimo, -1);
    EXPECT_EQ(data, "prima");
    SerieDocumento altroAnno = serieBlv();
    // The three rows belong to 2024, so an empty series must not fall back on a row of another
    // year.
    altroAnno.anno = "2025";
    EXPECT_EQ(esito(Legge_CO_PROGRESSIVI_DOC(contesto(), altroAnno, {ultimo, data}), ultimo, data),
              Esito::kNonTrovato);

    // Without a row without series, the first in series order.
    esegui(azienda, "DELETE FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2");
    EXPECT_EQ(esito(Legge_CO_PROGRESSIVI_DOC(contesto(), serieBlv(), {ultimo, data}), ultimo, data),
              Esito::kTrovato);
    // Keys 1 (series B, 40) and 3 (series A, 7) remain. The answer 7 shows that the choice follows
    // the series and not the key.
    EXPECT_EQ(ultimo, 7);
}

TEST_F(Contatori, SeriesUpdateTouchesTheSelectedRowOnly) {
    serie(1, "B", 40, "2024-03-01");
    serie(2, QVariant(), 15, QVariant());
    EXPECT_EQ(esito(Agg_CO_PROGRESSIVI_DOC(contesto(), serieBlv(), QDate(2024, 4, 2), 16)),
              Esito::kTrovato);
    // 12 is below the 40 already stored and must still be written: the update sets the number
    // given and does not keep the greater one.
    EXPECT_EQ(esito(Agg_CO_PROGRESSIVI_DOC(contesto(), serieBlv("B"), QDate(2024, 4, 3), 12)),
              Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2"),
              16);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1"),
              12);
    EXPECT_EQ(azienda.scalare("SELECT dat_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2")
                  .valore->toString(),
              "2024-04-02");
    // A named series without a row has no fallback: the update finds nothing, and the count below
    // shows that no third row appeared.
    EXPECT_EQ(esito(Agg_CO_PROGRESSIVI_DOC(contesto(), serieBlv("Z"), QDate(2024, 4, 3), 1)),
              Esito::kNonTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 2);
}

TEST_F(Contatori, GreatestKeysAndInsertedRows) {
    qint32 chiave = 55;
    EXPECT_EQ(esito(Leggi_Ult_CO_PROGRESSIVI_DOC(contesto(), chiave), chiave), Esito::kNonTrovato);
    EXPECT_EQ(esito(Leggi_Ult_CO_PROGRESSIVI_REG(contesto(), chiave), chiave), Esito::kNonTrovato);
    EXPECT_EQ(chiave, 55);

    // Key 9 goes in before key 3, so the greatest key is not that of the latest row.
    EXPECT_EQ(esito(Scrive_CO_PROGRESSIVI_DOC(contesto(), 9, serieBlv(), QDate(2024, 1, 5), 0)),
              Esito::kTrovato);
    EXPECT_EQ(esito(Scrive_CO_PROGRESSIVI_DOC(contesto(), 3, serieBlv("B"), QDate(2024, 1, 5), 4)),
              Esito::kTrovato);
    EXPECT_EQ(esito(Leggi_Ult_CO_PROGRESSIVI_DOC(contesto(), chiave), chiave), Esito::kTrovato);
    EXPECT_EQ(chiave, 9);
    // An empty series must be stored as NULL, not as empty text, to match the rows that serie()
    // builds for an empty series. The last number 0 is stored as 0.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 9 "
                             "AND sig_serie_doc IS NULL AND cod_gruppo_tipodoc = 'BLV' "
                             "AND num_anno = '2024' AND Cod_Attivita = '01' AND Cod_Dep = '001' "
                             "AND num_ult_doc = 0 AND dat_ult_doc = '2024-01-05'"),
              1);

    const RegistroIva vendite{1, "V", "2024", ""};
    // An invalid QDate is stored as NULL, as the condition on dat_ult_doc below verifies.
    EXPECT_EQ(esito(Scrive_CO_PROGRESSIVI_REG(contesto(), 4, vendite, QDate(), 0)),
              Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 4 "
                             "AND sig_serie_doc IS NULL AND dat_ult_doc IS NULL "
                             "AND num_reg_iva = 1 AND Cod_Reg_Iva = 'V' AND num_ult_doc = 0"),
              1);
    EXPECT_EQ(esito(Leggi_Ult_CO_PROGRESSIVI_REG(contesto(), chiave), chiave), Esito::kTrovato);
    EXPECT_EQ(chiave, 4);
    // This check has to come before the repeated insert below, which adds an error to the dialogs.
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // A key already used is refused and reported.
    EXPECT_EQ(esito(Scrive_CO_PROGRESSIVI_REG(contesto(), 4, vendite, QDate(), 0)),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Scrive_CO_PROGRESSIVI_REG"));
}

TEST_F(Contatori, RegisterRowsBySeries) {
    // Both rows share register 1, code V and year 2024, so the series alone decides between 30 and
    // 12.
    registro(1, "A", 30);
    registro(2, QVariant(), 12);
    qint32 ultimo = -1;
    EXPECT_EQ(esito(leggi_CO_PROGRESSIVI_REG(contesto(), {1, "V", "2024", "A"}, ultimo), ultimo),
              Esito::kTrovato);
    EXPECT_EQ(ultimo, 30);
    ultimo = -1;
    // Same register number and year but code C: no row matches, even with an empty series, and -1
    // is kept.
    EXPECT_EQ(esito(leggi_CO_PROGRESSIVI_REG(contesto(), {1, "C", "2024", ""}, ultimo), ultimo),
              Esito::kNonTrovato);
    EXPECT_EQ(ultimo, -1);
    EXPECT_EQ(
        esito(Agg_CO_PROGRESSIVI_REG(contesto(), {1, "V", "2024", "A"}, QDate(2024, 5, 6), 31)),
        Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 1 "
                             "AND num_ult_doc = 31 AND dat_ult_doc = '2024-05-06'"),
              1);
    EXPECT_EQ(esito(Agg_CO_PROGRESSIVI_REG(contesto(), {2, "V", "2024", ""}, QDate(2024, 5, 6), 1)),
              Esito::kNonTrovato);
}

TEST_F(Contatori, DefaultAccount) {
    esegui(azienda, "INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) "
                    "VALUES ('1C30', ' 4.01.001 '), ('1C31', NULL)");
    QString conto = "prima";
    EXPECT_EQ(esito(Legge_CO_DEFPIAC(contesto(), "1C30", conto), conto), Esito::kTrovato);
    // The blanks around the account are part of the stored text and are returned untrimmed.
    EXPECT_EQ(conto, " 4.01.001 ");
    EXPECT_EQ(esito(Legge_CO_DEFPIAC(contesto(), "1C31", conto), conto), Esito::kTrovato);
    // A row whose account is NULL is found and gives empty text, while the missing type 9999 below
    // leaves "prima".
    EXPECT_EQ(conto, "");
    conto = "prima";
    EXPECT_EQ(esito(Legge_CO_DEFPIAC(contesto(), "9999", conto), conto), Esito::kNonTrovato);
    EXPECT_EQ(conto, "prima");
}

TEST_F(Contatori, DatabaseErrorsAreReportedUnderEachRoutinesName) {
    // The lambdas capture these two by reference and write into them through esito, so the checks
    // after the loop cover the calls that take an earlier value.
    qint32 numero = 5;
    QString testo = "prima";
    // A new routine of this group needs an entry here: the name expected in the report and a call
    // on the closed context.
    const struct {
        const char* routine;
        std::function<qint16()> chiama;
    } casi[] = {
        {"Leggi_Ult_MG_MOVMAGT",
         [&] {
             return esito(Leggi_Ult_MG_MOVMAGT(contestoChiuso(), numero), numero);
         }},
        {"Leggi_CO_PROGNUM",
         [&] {
             return esito(Leggi_CO_PROGNUM(contestoChiuso(), "X"));
         }},
        {"Agg_CO_PROGNUM",
         [&] {
             return esito(Agg_CO_PROGNUM(contestoChiuso(), "X", 1));
         }},
        {"Legge_CO_PROGRESSIVI_DOC",
         [&] {
             return esito(Legge_CO_PROGRESSIVI_DOC(contestoChiuso(), serieBlv(), {numero, testo}),
                          numero, testo);
         }},
        {"Agg_CO_PROGRESSIVI_DOC",
         [&] {
             return esito(Agg_CO_PROGRESSIVI_DOC(contestoChiuso(), serieBlv(), QDate(), 1));
         }},
        {"Leggi_Ult_CO_PROGRESSIVI_DOC",
         [&] {
             return esito(Leggi_Ult_CO_PROGRESSIVI_DOC(contestoChiuso(), numero), numero);
         }},
        {"Scrive_CO_PROGRESSIVI_DOC",
         [&] {
             return esito(Scrive_CO_PROGRESSIVI_DOC(contestoChiuso(), 1, serieBlv(), QDate(), 1));
         }},
        {"leggi_CO_PROGRESSIVI_REG",
         [&] {
             return esito(leggi_CO_PROGRESSIVI_REG(contestoChiuso(), {}, numero), numero);
         }},
        {"Agg_CO_PROGRESSIVI_REG",
         [&] {
             return esito(Agg_CO_PROGRESSIVI_REG(contestoChiuso(), {}, QDate(), 1));
         }},
        {"Leggi_Ult_CO_PROGRESSIVI_REG",
         [&] {
             return esito(Leggi_Ult_CO_PROGRESSIVI_REG(contestoChiuso(), numero), numero);
         }},
        {"Scrive_CO_PROGRESSIVI_REG",
         [&] {
             return esito(Scrive_CO_PROGRESSIVI_REG(contestoChiuso(), 1, {}, QDate(), 1));
         }},
        {"Legge_CO_DEFPIAC",
         [&] {
             return esito(Legge_CO_DEFPIAC(contestoChiuso(), "1C30", testo), testo);
         }},
    };
    for (const auto& c : casi) {
        // Without emptying the dialogs, the errors of earlier cases would still be there when
        // unErroreDi looks for the one of this case.
        dialoghi.svuota();
        EXPECT_EQ(c.chiama(), Esito::kErroreDb) << c.routine;
        EXPECT_TRUE(unErroreDi(c.routine)) << c.routine;
    }
    EXPECT_EQ(numero, 5);
    EXPECT_EQ(testo, "prima");
}

} // namespace
