/*
 * Checks that Intesta_Campi_Liberi_Olio writes thirteen captions to TS_CAMPILIBERI, passes over
 * rows that are already there and hands failures back without showing them. Sistema creates the
 * system database, opens its own connection to it and sets the parameters; the tests run the
 * function on the shared state and read the table through that connection. Rows are kept under a
 * key, AZI_001 here, or the database name when the company and the common data share one database.
 */
#include "support/AmbienteShell.h"

#include "cellar/windows/DidascalieOlio.h"
#include "hostdb/ScritturaCampiLiberi.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

namespace {

struct Sistema {
    AmbienteShell a;
    // Declared after the environment that creates the database, so it is destroyed before it.
    Db sistema;

    Sistema() {
        a.database.crea("qSYS", {"sistema"});
        sistema = a.database.apri("qSYS");
        ParametriGenerali& p = a.stato.parametri;
        p.Nome_Server = a.database.server();
        p.Azienda_Sel = "001";
        p.Nome_Db_Azienda = "QAZI001";
        p.Nome_Db_Comune = "QCOMUNE";
    }
    // Gives -1 when no count could be read, so a failed read cannot pass for zero rows.
    int righe(const char* chiave) {
        const auto r = sistema.scalare("SELECT COUNT(*) FROM TS_CAMPILIBERI WHERE des_database = ?",
                                       {QString::fromLatin1(chiave)});
        EXPECT_TRUE(r.ok());
        return r.valore ? r.valore->toInt() : -1;
    }
    // A missing row gives a null QVariant, the same as a row whose caption is NULL.
    QVariant didascalia(const char* tabella, const char* campo, const char* chiave = "AZI_001") {
        const auto r = sistema.scalare("SELECT des_label FROM TS_CAMPILIBERI WHERE cod_tabella = ? "
                                       "AND cod_campo = ? AND des_database = ?",
                                       {QString::fromLatin1(tabella), QString::fromLatin1(campo),
                                        QString::fromLatin1(chiave)});
        EXPECT_TRUE(r.ok());
        return r.valore ? *r.valore : QVariant();
    }
};

TEST(Intesta_Campi_Liberi_Olio, WritesTheThirteenCaptionsOnceOnly) {
    Sistema s;
    EXPECT_EQ(Intesta_Campi_Liberi_Olio(s.a.stato).scritte, 13);
    EXPECT_EQ(s.righe("AZI_001"), 13);
    EXPECT_EQ(s.didascalia("MG_MOVMAGT", "des_campo_libero1"), QVariant("Nota su Operazione"));
    EXPECT_EQ(s.didascalia("MG_TIPODOC", "des_campo_libero1"), QVariant("Campi da Stampare"));
    const auto aiuto = s.sistema.scalare(
        "SELECT des_help FROM TS_CAMPILIBERI WHERE cod_tabella = 'MG_ARTBASE' AND cod_campo = "
        "'des_campo_libero20'");
    ASSERT_TRUE(aiuto.ok() && aiuto.valore);
    EXPECT_EQ(aiuto.valore->toString(),
              QString::fromUtf8("Indicare Anno di produzione nel formato aaaa + il numero del "
                                "certificato DOP/IGP (dal 5° carattere)"));

    EXPECT_EQ(Intesta_Campi_Liberi_Olio(s.a.stato).scritte, 0); // a second opening
    EXPECT_EQ(s.righe("AZI_001"), 13);
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
    // The call must not leave the third connection open behind it.
    EXPECT_FALSE(s.a.stato.connessioni.terzaAperta());
}

TEST(Intesta_Campi_Liberi_Olio, AnExistingRowIsLeftAloneEvenWithAnEmptyCaption) {
    Sistema s;
    for (const auto& [campo, label] : {std::pair<const char*, QVariant>{"des_campo_libero19", ""},
                                       {"des_campo_libero4", "Formato bottiglia"},
                                       {"ind_campo_libero14", QVariant()}})
        ASSERT_TRUE(s.sistema
                        .esegui("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, "
                                "des_database, des_label) VALUES ('MG_ARTBASE', ?, 'AZI_001', ?)",
                                {QString::fromLatin1(campo), label})
                        .ok());
    // Three of the thirteen rows are there beforehand, with an empty, a filled and a NULL caption:
    // 13 - 3 = 10 are written.
    EXPECT_EQ(Intesta_Campi_Liberi_Olio(s.a.stato).scritte, 10);
    EXPECT_EQ(s.didascalia("MG_ARTBASE", "des_campo_libero19"), QVariant(""));
    EXPECT_EQ(s.didascalia("MG_ARTBASE", "des_campo_libero4"), QVariant("Formato bottiglia"));
    // A missing row would read as null too; it is the count of 10 that shows this one was found
    // and passed over.
    EXPECT_TRUE(s.didascalia("MG_ARTBASE", "ind_campo_libero14").isNull());
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
}

TEST(Intesta_Campi_Liberi_Olio, OneDatabaseKeepsTheCaptionsUnderItsName) {
    Sistema s;
    // With the same name for both databases the key becomes QAZI001. The second call has to look
    // under that key as well, or it would write the thirteen rows again.
    s.a.stato.parametri.Nome_Db_Comune = "QAZI001";
    EXPECT_EQ(Intesta_Campi_Liberi_Olio(s.a.stato).scritte, 13);
    EXPECT_EQ(s.righe("QAZI001"), 13);
    EXPECT_EQ(s.righe("AZI_001"), 0);
    EXPECT_EQ(Intesta_Campi_Liberi_Olio(s.a.stato).scritte, 0);
}

TEST(Intesta_Campi_Liberi_Olio, ReadsThatFailAreHandedBackInOrderAndNothingIsShown) {
    Sistema s;
    {
        // The inner block ends the guard's life right after the DROP, so the call under test runs
        // without it.
        const SqlServerDiProva::DellaProva dellaProva;
        ASSERT_TRUE(s.sistema.esegui("DROP TABLE TS_CAMPILIBERI").ok());
    }
    const IntestazioneOlio intestazione = Intesta_Campi_Liberi_Olio(s.a.stato);
    EXPECT_EQ(intestazione.scritte, 0);
    // One entry per caption: the run goes on after a failed read instead of stopping at the first.
    ASSERT_EQ(intestazione.fallimenti.size(), 13u);
    for (const Fallimento& f : intestazione.fallimenti)
        EXPECT_FALSE(f.errore.ok()) << f.routine.toStdString();
    EXPECT_EQ(intestazione.fallimenti.front().routine, intestazione.fallimenti.back().routine);
    EXPECT_TRUE(s.a.dialoghi.voci().isEmpty());
}

} // namespace
