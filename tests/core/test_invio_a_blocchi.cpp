#include "core/InvioABlocchi.h"
#include "core/MarcaturaInvio.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <QSet>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Eight documents to send, their marks in VN_DOCUMENTO, a file that keeps the documents written
// in order, and faults planted in the sending of some of them.
class InvioABlocchiTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        const SqlServerDiProva::DellaProva dellaProva;
        for (int k = 1; k <= 8; ++k)
            ASSERT_TRUE(azienda
                            .esegui(QStringLiteral("INSERT INTO VN_DOCUMENTO (prg_movimento, "
                                                   "flg_trasf) VALUES (?, '0')"),
                                    {k})
                            .ok());
    }

    QList<int> marcati() {
        const SqlServerDiProva::DellaProva dellaProva;
        QList<int> prg;
        for (const QSqlRecord& r :
             azienda
                 .righe(QStringLiteral("SELECT prg_movimento FROM VN_DOCUMENTO WHERE flg_trasf "
                                       "= '1' ORDER BY prg_movimento"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }

    // Sends documents 1 to 8 in blocks of three. A document of guasti fails each time it is
    // written; one of transitori only the first time. The preparation of document fermaAl
    // stops the run (0: none). In its block, the server fails the claim of document perdutoAl
    // (0: none) with numeroPerso, or the further statement of its mark when sullaRiga.
    InvioABlocchi::Esito invia(const QSet<int>& guasti, QSet<int> transitori = {}) {
        MarcaturaInvio marca(azienda,
                             {QStringLiteral("VN_DOCUMENTO"), QStringLiteral("flg_trasf = '1'"),
                              QStringLiteral("prg_movimento = ?"),
                              QStringLiteral("(flg_trasf IS NULL OR flg_trasf <> 1)")});
        qsizetype inizio = 0;
        InvioABlocchi::Corsa corsa;
        corsa.prepara = [&](qsizetype da, qsizetype a) {
            preparazioniInTransazione += azienda.inTransazione() ? 1 : 0;
            preparate += static_cast<int>(a - da);
            return true;
        };
        corsa.ricordaInizio = [&] {
            inizio = file.size();
        };
        corsa.tornaAllInizio = [&] {
            file.resize(inizio);
        };
        corsa.invia = [&](qsizetype i, bool daSola) {
            using InvioABlocchi::Passo;
            const int documento = static_cast<int>(i) + 1;
            if (documento == fermaAl)
                return Passo::Fine;
            const bool perdita = documento == perdutoAl && !daSola && !fallita;
            if (perdita && !sullaRiga)
                fallita.emplace(QStringLiteral("UPDATE VN_DOCUMENTO SET flg_trasf"), numeroPerso);
            const auto presa = marca.prendi({documento});
            if (presa == MarcaturaInvio::Esito::PresaAltrove)
                return Passo::Saltata;
            if (presa == MarcaturaInvio::Esito::Errore) {
                if (!daSola)
                    return Passo::Guasto;
                rifiutiDetti << marca.errore().numero;
                return Passo::Fermata;
            }
            if (documento == perdutoAl && sullaRiga) {
                if (perdita)
                    fallita.emplace(QStringLiteral("SET num_tot_colli"), numeroPerso);
                const DbError riga =
                    marca.esegui(QStringLiteral("UPDATE VN_DOCUMENTO SET num_tot_colli = 1 WHERE "
                                                "prg_movimento = ?"),
                                 {documento});
                if (riga && !daSola)
                    return Passo::Guasto;
                if (riga) {
                    marca.annulla();
                    rifiutiDetti << riga.numero;
                    return Passo::Fermata;
                }
            }
            if (guasti.contains(documento) || transitori.remove(documento)) {
                if (!daSola)
                    return Passo::Guasto;
                marca.annulla();
                ++detti;
                return Passo::Fermata;
            }
            file.append(documento);
            if (daSola && !marca.conferma().ok())
                return Passo::Fermata;
            return Passo::Inviata;
        };
        return InvioABlocchi::esegui(marca, 8, corsa, 3);
    }

    DatabaseDiProva database;
    Db azienda;
    QList<int> file;
    int fermaAl = 0;
    int perdutoAl = 0;
    int numeroPerso = 0;
    bool sullaRiga = false;
    std::optional<SqlServerDiProva::IstruzioneFallita> fallita;
    QStringList rifiutiDetti; // the numbers of the failed claims and marks told
    int detti = 0;            // failures told
    int preparate = 0;
    int preparazioniInTransazione = 0;
};

TEST_F(InvioABlocchiTest, EveryDocumentOnceWrittenAndMarkedWithNothingHeldWhilePreparing) {
    const auto esito = invia({});
    EXPECT_TRUE(esito.completa);
    EXPECT_EQ(esito.preseAltrove, 0);
    EXPECT_EQ(file, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(marcati(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(preparate, 8);
    EXPECT_EQ(preparazioniInTransazione, 0);
    EXPECT_FALSE(azienda.inTransazione());
}

// A fault in the second block: the documents before it, of its block too, stay written and
// marked; the fault is told once and nothing after it is sent.
TEST_F(InvioABlocchiTest, AFaultLeavesTheDocumentsBeforeItWrittenAndMarkedAndIsToldOnce) {
    const auto esito = invia({5});
    EXPECT_FALSE(esito.completa);
    EXPECT_EQ(detti, 1);
    EXPECT_EQ(file, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(marcati(), (QList<int>{1, 2, 3, 4}));
    EXPECT_FALSE(azienda.inTransazione());
}

// A fault the block meets once: the block runs again document by document and every document
// is sent once, none twice in the file.
TEST_F(InvioABlocchiTest, AFaultMetOnceGivesEachDocumentOnce) {
    const auto esito = invia({}, {5});
    EXPECT_TRUE(esito.completa);
    EXPECT_EQ(detti, 0);
    EXPECT_EQ(file, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(marcati(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A document another workstation took is left out and counted once, even when its block runs
// a second time.
TEST_F(InvioABlocchiTest, ADocumentTakenElsewhereIsLeftOutAndCountedOnce) {
    {
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(azienda
                        .esegui(QStringLiteral("UPDATE VN_DOCUMENTO SET flg_trasf = '1' WHERE "
                                               "prg_movimento = 4"))
                        .ok());
    }
    const auto esito = invia({}, {6});
    EXPECT_TRUE(esito.completa);
    EXPECT_EQ(esito.preseAltrove, 1);
    EXPECT_EQ(file, (QList<int>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(marcati(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The preparation stopped at a document of the second block: the documents before it, of its
// block too, are written and marked, whether or not a fault ran that block entry by entry;
// nothing after it is sent.
TEST_F(InvioABlocchiTest, APreparationStoppedSendsTheDocumentsBeforeItOnly) {
    for (const QSet<int>& transitori : {QSet<int>{}, QSet<int>{4}}) {
        SCOPED_TRACE(transitori.isEmpty() ? "no fault" : "fault at 4");
        {
            const SqlServerDiProva::DellaProva dellaProva;
            ASSERT_TRUE(
                azienda.esegui(QStringLiteral("UPDATE VN_DOCUMENTO SET flg_trasf = '0'")).ok());
        }
        file.clear();
        fermaAl = 5;
        const auto esito = invia({}, transitori);
        EXPECT_FALSE(esito.completa);
        EXPECT_EQ(detti, 0);
        EXPECT_EQ(file, (QList<int>{1, 2, 3, 4}));
        EXPECT_EQ(marcati(), (QList<int>{1, 2, 3, 4}));
        EXPECT_FALSE(azienda.inTransazione());
    }
}

// The server gives the second block's transaction up, at the claim of document 5 or at the
// further statement of its mark, the statement cancelled (1222) or the transaction rolled back
// (1205), once: the block is not sent again, by blocks or entry by entry. It is rolled back and
// cut from the file, the loss is told once, nothing reaches the server after it, and the block
// committed before stays written and marked.
TEST_F(InvioABlocchiTest, ALostTransactionStopsTheRunWithoutSendingItsBlockAgain) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the server's lost transactions are rehearsed on the rehearsal engine";
    for (const bool riga : {false, true}) {
        for (const int numero : {1222, 1205}) {
            SCOPED_TRACE((riga ? "mark's statement, " : "claim, ") + std::to_string(numero));
            {
                const SqlServerDiProva::DellaProva dellaProva;
                ASSERT_TRUE(
                    azienda.esegui(QStringLiteral("UPDATE VN_DOCUMENTO SET flg_trasf = '0'")).ok());
            }
            file.clear();
            rifiutiDetti.clear();
            perdutoAl = 5;
            numeroPerso = numero;
            sullaRiga = riga;
            const auto esito = invia({});
            ASSERT_TRUE(fallita && fallita->avvenuta());
            EXPECT_EQ(fallita->dopo(), QStringList{});
            fallita.reset();
            EXPECT_FALSE(esito.completa);
            EXPECT_EQ(rifiutiDetti, QStringList{QString::number(numero)});
            EXPECT_EQ(detti, 0);
            EXPECT_EQ(file, (QList<int>{1, 2, 3}));
            EXPECT_EQ(marcati(), (QList<int>{1, 2, 3}));
            EXPECT_FALSE(azienda.inTransazione());
        }
    }
}

} // namespace
