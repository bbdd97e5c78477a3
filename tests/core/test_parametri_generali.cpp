#include "support/AmbienteShell.h"

#include "core/ParametriGenerali.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(ParametriGenerali, NoFileGivesEmptyTextsAndZeroes) {
    AmbienteShell a;
    ParametriGenerali p;
    p.Nome_Utente = "rimane";
    p.PassWord = "anche";
    EXPECT_FALSE(leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte));
    EXPECT_EQ(p.Formato_Data, 0);
    EXPECT_EQ(p.Tipo_Connessione, 0);
    for (const QString& testo : {p.Azienda_Sel, p.Nome_Db_Azienda, p.Nome_Db_Comune, p.Nome_Server})
        EXPECT_EQ(testo, "");
    EXPECT_EQ(p.Nome_Utente, "rimane"); // not read with Windows login
    EXPECT_EQ(p.PassWord, "anche");
}

TEST(ParametriGenerali, NumericKeysTakeTheLeadingNumberRoundedHalfToEven) {
    const struct {
        const char* valore;
        qint16 atteso;
    } casi[] = {{" 1", 1}, {"1.5", 2}, {"0.5", 0}, {"2.5", 2}, {"abc", 0}, {"", 0}, {"1,9", 1}};
    for (const auto& c : casi) {
        AmbienteShell a;
        a.scrivi("Formato_Data", c.valore);
        ParametriGenerali p;
        EXPECT_FALSE(leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte));
        EXPECT_EQ(p.Formato_Data, c.atteso) << c.valore;
    }
}

TEST(ParametriGenerali, OverflowingKeyGivesErrorSix) {
    AmbienteShell a;
    a.scrivi("Tipo_Connessione", "70000");
    ParametriGenerali p;
    const auto errore = leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->testo(),
              QString::fromUtf8("Si è verificato l'errore6 in leggi_Parametri_Generali"));
}

TEST(ParametriGenerali, SqlLoginReadsUserAndRevealsThePassword) {
    for (const char* tipo : {"1", "2"}) {
        AmbienteShell a;
        a.scrivi("Tipo_Connessione", tipo);
        a.scrivi("Nome_Utente", "qlutem");
        a.scrivi("PassWord", a.cassaforte.protect("Segreta1"));
        ParametriGenerali p;
        EXPECT_FALSE(leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte));
        EXPECT_EQ(p.Nome_Utente, "qlutem") << tipo;
        EXPECT_EQ(p.PassWord, "Segreta1") << tipo;
    }
}

TEST(ParametriGenerali, ClearPasswordOfAnOlderInstallationIsUsedAsIs) {
    AmbienteShell a;
    a.scrivi("Tipo_Connessione", "1");
    a.scrivi("PassWord", "vecchia");
    ParametriGenerali p;
    leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte);
    EXPECT_EQ(p.PassWord, "vecchia");
}

TEST(ParametriGenerali, LongValueComesBackCut) {
    AmbienteShell a;
    a.scrivi("Nome_Server", QString(3000, u's'));
    ParametriGenerali p;
    leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte);
    EXPECT_EQ(p.Nome_Server.size(), 2047);
}

TEST(ParametriGenerali, OdbcKeysAreReadAsWritten) {
    AmbienteShell a;
    ParametriGenerali p;
    leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte);
    EXPECT_EQ(p.Driver_ODBC, "FreeTDS");
    EXPECT_EQ(p.DSN_ODBC, "");
    EXPECT_EQ(p.Attributi_ODBC, "");
    a.scrivi("Driver_ODBC", "ODBC Driver 18 for SQL Server");
    a.scrivi("DSN_ODBC", "Ditta");
    a.scrivi("Attributi_ODBC", "Port=1433;APP={Q;Lutem}");
    leggi_Parametri_Generali(p, a.stato.fileImpostazioni, a.cassaforte);
    EXPECT_EQ(p.Driver_ODBC, "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(p.DSN_ODBC, "Ditta");
    EXPECT_EQ(p.Attributi_ODBC, "Port=1433;APP={Q;Lutem}");
}
