#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/MovimentiDocumenti.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// The demo company as run.sh builds it, read as the registers and postings read it.
class DatiDemo : public ::testing::Test {
protected:
    void SetUp() override {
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

    QList<QSqlRecord> righe(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.righe(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }

    // The plan the embedded engine chooses for a query, one step a line.
    QString piano(const QString& sql, const Parametri& parametri) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.righe(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        QStringList passi;
        for (const QSqlRecord& passo : r.valore)
            passi << passo.value(QStringLiteral("detail")).toString();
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
    const qsizetype trattino = nome.indexOf(u'_');
    const QString codice = trattino < 0 ? nome : nome.mid(trattino + 1);
    const auto ragioneSociale = Leggi_CA_ANAGRAFICHE(contesto(), codice, 1);
    EXPECT_EQ(ragioneSociale.esito, Esito::kTrovato);
    EXPECT_EQ(ragioneSociale.valore.toString(), "Cantina Demo S.r.l.");
}

TEST_F(DatiDemo, EveryArticleSoldFindsItsBasePriceAtTheDepotOfTheSale) {
    const auto vendite = righe(azienda, "SELECT r.Cod_Art, r.cod_dep_mov, c.cod_listino "
                                        "FROM MG_MOVMAGR r JOIN CO_CLIFOR c ON "
                                        "c.cod_clifor = r.cod_clifor_mov AND c.ind_clifor = 'C' "
                                        "WHERE r.ind_clifor_mov = 'C'");
    ASSERT_FALSE(vendite.isEmpty());
    for (const QSqlRecord& v : vendite) {
        const QString articolo = v.value(0).toString();
        const auto prezzo = Leggi_PZ_PREZZIBASE(contesto(), articolo, v.value(2).toString(),
                                                v.value(1).toString(), 0);
        EXPECT_EQ(prezzo.esito, Esito::kTrovato) << articolo.toStdString();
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
        ASSERT_TRUE(categoria.ok() && categoria.valore);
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
        ASSERT_TRUE(r.ok() && r.valore);
        const RigaMovimento riga{r.valore->value(0).toString(), r.valore->value(1).toString(),
                                 r.valore->value(2).toDouble(), c.movimento, c.riga};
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
    EXPECT_TRUE(teste.contains("USING INDEX")) << teste.toStdString();
    EXPECT_FALSE(teste.contains("TEMP B-TREE")) << teste.toStdString();

    const QString righeTesta =
        piano("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = ? ORDER BY num_riga", {3});
    EXPECT_TRUE(righeTesta.contains("USING INDEX")) << righeTesta.toStdString();
    EXPECT_FALSE(righeTesta.contains("TEMP B-TREE")) << righeTesta.toStdString();
}

} // namespace
