/*
 * Checks that the demo company's data agree with the routines that will read them: party, prices,
 * production categories, litres, query plans and numbering. The fixture builds the demo databases,
 * and the tests select rows with plain SQL and feed their columns to the routines under test. Many
 * checks loop over what a query returned, so they first assert that the result is not empty. The
 * numbering test is the widest: it derives the numbers in use from the rows and compares them with
 * the next number proposed or with the stored counter.
 */
#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/Numerazione.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QRegularExpression>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// The demo company as run.sh builds it, read as the registers and postings read it.
class DatiDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // The databases must be built before the two opens below, which name them. The test
        // framework runs this before each test on a new fixture object.
        database.creaAziendaDemo();
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
    }

    ContestoHost contesto() {
        return ContestoHost{azienda,
                            comune,
                            QStringLiteral("QAZI001"),
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("001"),
                            QStringLiteral("00"),
                            dialoghi};
    }

    // A failed query is recorded as a test failure but does not stop the test: the caller still
    // gets r.valore. That is one more reason for callers to assert on the size before they loop or
    // call first().
    QList<QSqlRecord> righe(Db& db, const QString& sql) {
        // The guard lives until the function returns, so it covers the query below.
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.righe(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }

    // The plan the embedded engine chooses for a query, one step a line.
    QString piano(const QString& sql, const Parametri& parametri) {
        const SqlServerDiProva::DellaProva dellaProva;
        // The prefix makes SQLite describe its plan instead of running the query. The parameters
        // are still bound, so the tests can pass the SQL with its placeholders.
        const auto r = azienda.righe(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        QStringList passi;
        for (const QSqlRecord& passo : r.valore)
            passi << passo.value(QStringLiteral("detail")).toString();
        // With the steps in one text, a single contains() looks through the whole plan.
        return passi.join(u'\n');
    }

    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;
};

TEST_F(DatiDemo, TheRegisterHeadingFindsTheCompanyParty) {
    // The party code is the company database's name after its first "_", else the whole name.
    const QString nome = contesto().nomeDbAzienda;
    // QAZI001 has no "_", so the whole name is the code. A name such as X_ABC would give ABC,
    // since mid() starts one place after the underscore.
    const qsizetype trattino = nome.indexOf(u'_');
    const QString codice = trattino < 0 ? nome : nome.mid(trattino + 1);
    const auto ragioneSociale = Leggi_CA_ANAGRAFICHE(contesto(), codice, 1);
    EXPECT_EQ(ragioneSociale.esito, Esito::kTrovato);
    EXPECT_EQ(ragioneSociale.valore.toString(), "Cantina Demo S.r.l.");
}

TEST_F(DatiDemo, EveryArticleSoldFindsItsBasePriceAtTheDepotOfTheSale) {
    // The price list comes from the customer and the depot from the sold row. The join also tests
    // ind_clifor, so a party with the same code but another kind cannot supply the list.
    const auto vendite = righe(azienda, "SELECT r.Cod_Art, r.cod_dep_mov, c.cod_listino "
                                        "FROM MG_MOVMAGR r JOIN CO_CLIFOR c ON "
                                        "c.cod_clifor = r.cod_clifor_mov AND c.ind_clifor = 'C' "
                                        "WHERE r.ind_clifor_mov = 'C'");
    ASSERT_FALSE(vendite.isEmpty());
    for (const QSqlRecord& v : vendite) {
        const QString articolo = v.value(0).toString();
        // The columns are not passed in the order of the SELECT: column 2 is the price list and
        // column 1 the depot.
        const auto prezzo = Leggi_PZ_PREZZIBASE(contesto(), articolo, v.value(2).toString(),
                                                v.value(1).toString(), 0);
        EXPECT_EQ(prezzo.esito, Esito::kTrovato) << articolo.toStdString();
        // The price is text, and a row that is found with price "0" also fails the test.
        EXPECT_NE(prezzo.valore, "0") << articolo.toStdString();
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DatiDemo, WineArticlesNameProductionCategories) {
    const auto articoli = righe(azienda, "SELECT DISTINCT des_campo_libero3 FROM MG_ARTBASE "
                                         "WHERE des_campo_libero3 IS NOT NULL");
    ASSERT_FALSE(articoli.isEmpty());
    for (const QSqlRecord& a : articoli) {
        const auto categoria = azienda.scalare(
            "SELECT COUNT(*) FROM MG_CATEG_PRODUZ WHERE cod_categ_produz = ?", {a.value(0)});
        // Stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(categoria.ok() && categoria.valore);
        // Exactly one category must carry the code: 0 means that an article names a category that
        // does not exist, 2 that the code is ambiguous.
        EXPECT_EQ(categoria.valore->toInt(), 1) << a.value(0).toString().toStdString();
    }
}

TEST_F(DatiDemo, BottlesOfTheDemoMovementsCountInLitres) {
    // Movement 3: 1200 bottles of 0,75; movement 4: 20 cases of 6 bottles of 0,75.
    CacheLetture cache(contesto());
    const struct {
        qint32 movimento;
        qint32 riga;
        double litri;
    } casi[] = {{3, 1, 900}, {4, 1, 90}, {4, 2, 45}, {1, 1, 12000}};
    for (const auto& c : casi) {
        const auto r = azienda.primaRiga("SELECT Cod_Art, Cod_Um_Doc, Qta_Merce FROM MG_MOVMAGR "
                                         "WHERE prg_movimento = ? AND prg_movimento_riga = ?",
                                         {c.movimento, c.riga});
        // Both halves are needed: a query can succeed and still return no row, and r.valore is
        // dereferenced next.
        ASSERT_TRUE(r.ok() && r.valore);
        const RigaMovimento riga{r.valore->value(0).toString(), r.valore->value(1).toString(),
                                 r.valore->value(2).toDouble(), c.movimento, c.riga};
        // Movement 3 must give 1200 x 0,75 = 900 litres. The 0,916 passed here must not enter that
        // result, which would otherwise be 824,4.
        const auto quantita = Calcola_QTA(cache, 0, riga, QStringLiteral("0,916"));
        EXPECT_EQ(quantita.esito, Esito::kTrovato);
        EXPECT_DOUBLE_EQ(quantita.valore, c.litri) << c.movimento << " " << c.riga;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DatiDemo, PeriodScansOfTheRegistersUseAnIndex) {
    const QString teste =
        piano("SELECT * FROM MG_MOVMAGT WHERE dat_movimento >= ? AND dat_movimento <= ? "
              "ORDER BY dat_movimento, ora_movimento, prg_movimento",
              {QStringLiteral("2026-01-01"), QStringLiteral("2026-06-30")});
    // SQLite writes USING INDEX for an ordinary index. A plan that used a covering index or the
    // integer primary key is worded differently and would fail this check, even though it is no
    // full scan.
    EXPECT_TRUE(teste.contains("USING INDEX")) << teste.toStdString();
    // SQLite reports a TEMP B-TREE when it has to sort by itself. Its absence means that the index
    // that serves the date range also delivers the rows in the order of date, time and movement
    // number.
    EXPECT_FALSE(teste.contains("TEMP B-TREE")) << teste.toStdString();

    const QString righeTesta =
        piano("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = ? ORDER BY num_riga", {3});
    EXPECT_TRUE(righeTesta.contains("USING INDEX")) << righeTesta.toStdString();
    // The index has to give the rows of one movement already ordered by num_riga, so an index on
    // prg_movimento alone would not be enough.
    EXPECT_FALSE(righeTesta.contains("TEMP B-TREE")) << righeTesta.toStdString();
}

// Each series and VAT register proposes a number above every one the demo's rows show, so that
// no window posts a number the demo already holds; each counter of CO_PROGNUM and CA_PROGNUM
// has handed out every key its table holds.
TEST_F(DatiDemo, EveryNumberTheRowsShowIsWithinItsCounter) {
    // Asks for the next number with the data of an existing document and expects it to be greater
    // than numero. An ASSERT inside a lambda leaves only the lambda, so the loops that call it go
    // on to their next document.
    const auto sopra = [&](const QString& tipo, const QDate& data, const QString& serie,
                           const QString& deposito, std::optional<int> anno, bool registro,
                           qint32 numero, const std::string& dove) {
        RichiestaProposta richiesta{tipo, data, serie, deposito};
        richiesta.annoSerie = anno;
        richiesta.registroIvaPerFavScv = registro;
        const auto proposto = proponiNumeroDocumento(contesto(), richiesta);
        ASSERT_EQ(proposto.esito, Esito::kTrovato) << dove;
        // Strictly greater: if a row shows 12, a proposal of 12 would post a duplicate, so 13 is
        // the least that passes.
        EXPECT_GT(proposto.valore, numero) << dove << (registro ? " (registro IVA)" : " (serie)");
    };

    const auto documenti =
        righe(azienda, "SELECT t.prg_movimento, t.cod_tipodoc, t.Dat_Doc, t.sig_serie_doc, "
                       "t.cod_dep_num, t.num_anno, t.Des_Num_Doc, d.cod_gruppo_tipodoc "
                       "FROM MG_MOVMAGT t JOIN MG_TIPODOC d ON d.cod_tipodoc = t.cod_tipodoc");
    ASSERT_FALSE(documenti.isEmpty());
    for (const QSqlRecord& d : documenti) {
        bool numerico = false;
        // The document number is stored as text. The flag tells a real 0 from text that is no
        // number, and the assertion below ends the test on the latter.
        const qint32 numero = d.value(6).toString().trimmed().toInt(&numerico);
        const std::string dove = "movimento " + d.value(0).toString().toStdString() + " (" +
                                 d.value(1).toString().toStdString() + " " +
                                 d.value(6).toString().toStdString() + ")";
        ASSERT_TRUE(numerico) << dove;
        // The first pass checks the document's series. The second checks the VAT register and is
        // skipped for groups that numeratoSuRegistroIva does not accept.
        for (const bool registro : {false, true}) {
            if (registro && !numeratoSuRegistroIva(d.value(7).toString()))
                continue;
            sopra(d.value(1).toString(), d.value(2).toDate(), d.value(3).toString(),
                  d.value(4).toString(), d.value(5).toInt(), registro, numero, dove);
        }
    }

    // The processing document a milled load names in its milling data: number at 41-47,
    // series at 48-50, type at 51-55, milling date (ddmmyy) at 56-61.
    const auto caricati =
        righe(azienda, "SELECT prg_movimento, cod_dep_mov, des_campo_libero1 FROM MG_MOVMAGR "
                       "WHERE LENGTH(des_campo_libero1) >= 61");
    int lavorati = 0;
    for (const QSqlRecord& c : caricati) {
        // The positions above count from 1 and mid() from 0, so 41-47 becomes mid(40, 7), 48-50
        // mid(47, 3) and 51-55 mid(50, 5). The query's minimum length of 61 guarantees that the
        // date is complete.
        const QString dati = c.value(2).toString();
        const QString tipo = dati.mid(50, 5).trimmed();
        // A blank type means that the load names no processing document, so there is no number to
        // compare.
        if (tipo.isEmpty())
            continue;
        ++lavorati;
        const std::string dove = "carico " + c.value(0).toString().toStdString() +
                                 " (documento di lavorazione " + dati.mid(40, 10).toStdString() +
                                 ")";
        // QDate wants year, month, day, so the three pairs are read from the last to the first:
        // 130109 gives 2000 + 9, 1, 13. Years are taken as 20xx.
        const QDate data(2000 + dati.mid(59, 2).toInt(), dati.mid(57, 2).toInt(),
                         dati.mid(55, 2).toInt());
        ASSERT_TRUE(data.isValid()) << dove;
        // No series year is stored in the milling data, hence nullopt. The depot is that of the
        // load row.
        sopra(tipo, data, dati.mid(47, 3).trimmed(), c.value(1).toString(), std::nullopt, false,
              dati.mid(40, 7).trimmed().toInt(), dove);
    }
    // Guards against a demo whose loads are all skipped above, which would pass without checking
    // anything.
    EXPECT_GT(lavorati, 0);

    // The invoices of the sales journal on VAT register 1 of their year.
    for (const QSqlRecord& f :
         righe(azienda, "SELECT p.prg_prinota, p.Des_Num_Doc, r.num_ult_doc FROM CG_PRINOTAT p "
                        "LEFT JOIN CO_PROGRESSIVI_REG r ON r.num_reg_iva = 1 AND "
                        "r.Cod_Reg_Iva = p.Cod_Reg_Iva AND r.num_anno = p.num_esercizio "
                        "WHERE p.Cod_Reg_Iva = 'V'"))
        EXPECT_GE(f.value(2).toInt(), f.value(1).toInt())
            << "prima nota " << f.value(0).toString().toStdString();

    const struct {
        const char* contatore;
        const char* massimo; // the greatest number the table holds
    } contatori[] = {
        {"MG_MOVMAGT", "SELECT MAX(prg_movimento) FROM MG_MOVMAGT"},
        // A lot row's number is not stored: each row took one.
        {"MG_LOTTI_RIG", "SELECT COUNT(*) FROM MG_LOTTI_RIG"},
        {"CO_PROGRESSIVI_DOC", "SELECT MAX(prg_prog_doc) FROM CO_PROGRESSIVI_DOC"},
        {"CO_PROGRESSIVI_REG", "SELECT MAX(prg_prog_reg) FROM CO_PROGRESSIVI_REG"},
    };
    const auto progressivi = righe(azienda, "SELECT cod_tabella, prg_numero FROM CO_PROGNUM");
    // Together with the lookup below, this ties the list to the table: a counter added to the demo
    // without an entry in contatori fails both checks.
    EXPECT_EQ(progressivi.size(), static_cast<qsizetype>(std::size(contatori)));
    for (const QSqlRecord& p : progressivi) {
        const auto* c =
            std::find_if(std::begin(contatori), std::end(contatori), [&](const auto& c) {
                return p.value(0).toString() == QLatin1String(c.contatore);
            });
        // find_if returns the end pointer when no name matches, so this has to stop the test
        // before c is dereferenced.
        ASSERT_NE(c, std::end(contatori)) << p.value(0).toString().toStdString();
        const auto massimo = righe(azienda, QString::fromLatin1(c->massimo));
        ASSERT_EQ(massimo.size(), 1);
        // Equality is enough because the counter holds the last number handed out: with a greatest
        // key of 40, a counter at 40 passes and one at 39 fails. On an empty table MAX gives NULL,
        // which toInt() reads as 0.
        EXPECT_GE(p.value(1).toInt(), massimo.first().value(0).toInt()) << c->contatore;
    }

    // A new party takes the code after the counter's: every six-digit code is within it.
    const auto anagrafiche = righe(comune, "SELECT prg_numero FROM CA_PROGNUM WHERE "
                                           "cod_tabella = 'CA_ANAGRAFICHE'");
    ASSERT_EQ(anagrafiche.size(), 1);
    // Codes of another shape, such as QAZI001, do not come from the counter and are left out.
    // Leading zeros do not disturb the comparison: 000123 is compared as 123.
    const QRegularExpression seiCifre(QStringLiteral("^[0-9]{6}$"));
    for (const QSqlRecord& a : righe(comune, "SELECT cod_anagra FROM CA_ANAGRAFICHE")) {
        const QString codice = a.value(0).toString();
        if (seiCifre.match(codice).hasMatch()) {
            EXPECT_GE(anagrafiche.first().value(0).toInt(), codice.toInt()) << codice.toStdString();
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

} // namespace
