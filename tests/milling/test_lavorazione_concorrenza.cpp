/*
 * Starts two worker processes on the same database and checks that their milling runs neither
 * share a number nor leave a run half written. Forty loads are prepared, twenty for each customer,
 * and a worker is given one customer, so the two compete for the counters but not for the loads.
 */
#include "LavorazioneDiProva.h"
#include "support/SqlServerDiProva.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

class LavorazioniConcorrenti : public LavorazioneDiProva {};

TEST_F(LavorazioniConcorrenti, TwoWorkstationsTwentyMillingsEachAllNumbersDistinct) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // The tables are emptied so that the loads hold numbers 100 to 139, and whatever lies above
    // 139 was written by the workers.
    a.esegui("DELETE FROM MG_LOTTI_RIG");
    a.esegui("DELETE FROM MG_MOVMAGR");
    a.esegui("DELETE FROM MG_MOVMAGT");
    for (int i = 0; i < 40; ++i) {
        const int prg = 100 + i;
        testata(prg, "2024-11-05", QString::number(prg), QVariant(), QStringLiteral("T1"),
                i % 2 == 0 ? QStringLiteral("000123") : QStringLiteral("000200"));
        riga(prg, 1, "OLIVE01", 1000);
        lottoCarico(prg, QStringLiteral("L%1").arg(prg));
    }
    const QString worker =
        QCoreApplication::applicationDirPath() + QStringLiteral("/lavorazione_worker");
    QProcess primo;
    QProcess secondo;
    // Both are started before either is waited for, otherwise the runs would follow one another
    // and never meet.
    primo.start(worker, {a.database.server(), AmbienteTools::kAzienda, "20", "000123"});
    secondo.start(worker, {a.database.server(), AmbienteTools::kAzienda, "20", "000200"});
    ASSERT_TRUE(primo.waitForFinished(600000));
    ASSERT_TRUE(secondo.waitForFinished(600000));
    EXPECT_EQ(primo.exitCode(), 0) << primo.readAllStandardError().toStdString();
    EXPECT_EQ(secondo.exitCode(), 0) << secondo.readAllStandardError().toStdString();

    // five movements a run, and one processing document each with its own number
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 139"), 200);
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT des_num_doc) FROM MG_MOVMAGT WHERE cod_tipodoc = "
                    "'021'"),
              40);
    // The counter must end level with the highest movement written.
    EXPECT_EQ(conta("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"),
              conta("SELECT MAX(prg_movimento) FROM MG_MOVMAGT"));
    // every run whole: each load lists its five movements and holds its milling data
    const auto carichi = a.azienda.righe(
        "SELECT t.des_campo_libero1, r.des_campo_libero1 FROM MG_MOVMAGT t JOIN MG_MOVMAGR r "
        "ON r.prg_movimento = t.prg_movimento WHERE t.prg_movimento < 140");
    ASSERT_EQ(carichi.valore.size(), 40);
    QSet<QString> elencati;
    for (const auto& c : carichi.valore) {
        const QString elenco = c.value(0).toString();
        // Five movement numbers of seven characters each, joined without separators.
        ASSERT_EQ(elenco.size(), 35);
        for (int i = 0; i < 35; i += 7)
            elencati.insert(elenco.mid(i, 7));
        EXPECT_EQ(c.value(1).toString().mid(65, 3), "111");
    }
    // 40 runs x 5 movements: a number listed under two loads would make the set smaller than 200.
    EXPECT_EQ(elencati.size(), 200);
    // Three lot rows for each of the 40 runs.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_LOTTI_RIG WHERE prg_movimento > 139"), 120);
}

} // namespace
