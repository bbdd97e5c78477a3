/*
 * Runs two worker processes that post purchases into one database at the same moment, then counts
 * what they left. The fixture makes a fresh copy of a company database and seeds it; each worker
 * writes 200 documents under its own tag. The counts afterwards show whether numbers were shared,
 * lost or skipped between the two.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "CantinaDiProva.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

class ConcorrenzaCantina : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // Company and common archives in one database, as the workstations open it.
        copia(QStringLiteral("QAZICOM"), QStringLiteral("QCANTINA"));
        Db db = apri(QStringLiteral("QCANTINA"));
        // The same connection serves as company and common archives, so causes and movements end
        // up in one database.
        const QString errore = CantinaDiProva::prepara(db, db, dialoghi);
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
};

TEST_F(ConcorrenzaCantina, TwoWorkstationsPostingAtTheSameTime) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    const QString worker =
        QCoreApplication::applicationDirPath() + QStringLiteral("/registrazione_cantina_worker");
    QProcess a, b;
    a.start(worker, {server(), "QCANTINA", "200", "A"});
    // Started before the first one is waited for; otherwise the two would run one after the other
    // and not compete.
    b.start(worker, {server(), "QCANTINA", "200", "B"});
    // The limit is in milliseconds: five minutes for each wait.
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    Db db = apri(QStringLiteral("QCANTINA"));
    EXPECT_EQ(conta(db, "SELECT COUNT(DISTINCT prg_movimento) FROM MG_MOVMAGT "
                        "WHERE prg_movimento > 41"),
              400);
    // Together with the distinct count above: 400 rows and 400 different numbers mean no loss and
    // no duplicate.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 41"), 400);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero1 = 'A'"), 200);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_LOTTI_RIG"), 400);
    // Every lot row names the article row it belongs to.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_LOTTI_RIG l JOIN MG_MOVMAGR r ON "
                        "r.prg_movimento = l.prg_movimento AND "
                        "r.prg_movimento_riga = l.prg_movimento_riga AND r.cod_art = l.cod_art"),
              400);
    // The counter must end on the highest number written, or the next posting would start from a
    // wrong one.
    EXPECT_EQ(conta(db, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"),
              conta(db, "SELECT MAX(prg_movimento) FROM MG_MOVMAGT"));
    EXPECT_EQ(conta(db, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'"),
              400);
    // The proposed number was taken again under the lock: each document has its own.
    EXPECT_EQ(conta(db, "SELECT COUNT(DISTINCT des_num_doc) FROM MG_MOVMAGT "
                        "WHERE prg_movimento > 41"),
              400);
}

} // namespace
