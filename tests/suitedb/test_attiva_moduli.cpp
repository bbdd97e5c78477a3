/*
 * Runs Attiva_Moduli, the start-up check that upgrades a company's wine tables, against steps kept
 * in memory. The fake's markers, a set of document types and a field mask, decide which steps are
 * due, and the steps change those markers, so a repeated call on the same object behaves like the
 * next start-up. The tests judge a call by its returned bool, by the ordered list of recorded
 * steps and by the questions the scripted dialogs logged.
 */
#include "suitedb/AttivaModuli.h"
#include "support/ScriptedDialoghi.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Markers and steps of a company kept in memory: each step records its call and leaves the
// markers its real counterpart leaves.
struct PassiFinti final : PassiModuloVino {
    // Document types the company already has. The tests steer the upgrade by leaving GIIN, CSVI or
    // APRT out of this set.
    QSet<QString> tipi;
    // Empty or eighty zeros means the mandatory fields were not set up yet; a single nonzero
    // character is enough to mark them done.
    QString maschera;
    // Result of the table creation: 0 lets the conversion follow, while 1 and 2 stop the run after
    // the creation.
    qint16 creazione = 0;
    QStringList chiamate;

    int esisteTipoDocumento(const QString& codice) override {
        // 0 means found and 1 means missing, the reverse of a truth value.
        return tipi.contains(codice) ? 0 : 1;
    }
    QString mascheraAuco() override { return maschera; }
    qint16 Crea_Tabelle_Vino() override {
        chiamate << "Crea_Tabelle_Vino";
        return creazione;
    }
    void Conversione_CatVino_a_Rel3() override {
        chiamate << "Conversione_CatVino_a_Rel3";
        tipi << "GIIN"
             << "CSVI";
    }
    void Intesta_Campi_Liberi() override { chiamate << "Intesta_Campi_Liberi"; }
    void Popola_Tab_MIPAAF(const QString& script) override {
        chiamate << "Popola_Tab_MIPAAF " + script;
        // The first script leaves the same two types as the conversion; any other script name
        // leaves APRT.
        for (const QString& tipo :
             script == kScriptMipaaf ? QStringList{"GIIN", "CSVI"} : QStringList{"APRT"})
            tipi.insert(tipo);
    }
    void Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) override {
        chiamate << "Aggiorna_Campi_Obbligatori_su_Causali " + codTab;
        maschera = "001" + QString(77, '0');
    }
    void Sposta_Gradi_Vino_Su_Categorie() override { chiamate << "Sposta_Gradi_Vino_Su_Categorie"; }
};

TEST(AttivaModuli, NoCompanyNoStepNoQuestion) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    EXPECT_TRUE(Attiva_Moduli("", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST(AttivaModuli, RefusedConversionEndsTheProgram) {
    ScriptedDialoghi dialoghi;
    dialoghi.rispondi(false);
    PassiFinti passi;
    // The question comes before the first change: after a refusal not even Crea_Tabelle_Vino has
    // been recorded.
    EXPECT_FALSE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    ASSERT_EQ(dialoghi.voci().size(), 1);
    const auto& domanda = dialoghi.voci()[0];
    EXPECT_TRUE(domanda.domanda);
    EXPECT_EQ(domanda.titolo, "Conversione Tabelle q/Lutem alla Rel. 3.0");
    EXPECT_EQ(domanda.icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(domanda.testo,
              "Attenzione !!!!\n\rOccorre Caricare le Tabelle di q/Lutem, per il modulo <Registri "
              "Vino>, versione 3.0.\n\rPrima di Procedere si Consiglia di fare una copia del Data "
              "Base di q/. Prosegui ?.\n\r");
}

TEST(AttivaModuli, ConversionOnlyWhenTheWineTablesWereJustCreated) {
    for (const qint16 creazione : {qint16(0), qint16(2), qint16(1)}) {
        ScriptedDialoghi dialoghi;
        dialoghi.rispondi(true);
        PassiFinti passi;
        passi.creazione = creazione;
        EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
        const QStringList attese =
            creazione == 0 ? QStringList{"Crea_Tabelle_Vino", "Conversione_CatVino_a_Rel3",
                                         "Intesta_Campi_Liberi"}
                           : QStringList{"Crea_Tabelle_Vino"};
        EXPECT_EQ(passi.chiamate, attese) << creazione;
    }
}

TEST(AttivaModuli, EveryStepOnceThenNothingAtTheFollowingStartUps) {
    ScriptedDialoghi dialoghi;
    dialoghi.rispondi(true);
    PassiFinti passi;
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi)); // conversion
    // Clearing the log leaves the markers alone, so the second call finds GIIN and CSVI present,
    // APRT missing and the mask still empty.
    passi.chiamate.clear();
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi)); // the rest of the upgrade
    EXPECT_EQ(
        passi.chiamate,
        QStringList({"Aggiorna_Campi_Obbligatori_su_Causali 001", "Popola_Tab_MIPAAF T_MIPAAF2.sql",
                     "Sposta_Gradi_Vino_Su_Categorie", "Intesta_Campi_Liberi"}));
    passi.chiamate.clear();
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    EXPECT_EQ(dialoghi.voci().size(), 1); // the one question of the first start-up
}

TEST(AttivaModuli, MissingScriptMarkerAndZeroMask) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    // CSVI is the missing type here, so T_MIPAAF.sql is due, and it runs before the mask update.
    // With GIIN present no question is asked, which is why no answer is scripted.
    passi.tipi = {"GIIN", "APRT"};
    passi.maschera = QString(80, '0');
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate, QStringList({"Popola_Tab_MIPAAF T_MIPAAF.sql",
                                           "Aggiorna_Campi_Obbligatori_su_Causali 001"}));
    passi.chiamate.clear();
    passi.maschera = "1" + QString(79, '0');
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
