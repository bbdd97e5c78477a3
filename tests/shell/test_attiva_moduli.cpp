#include "shell/AttivaModuli.h"
#include "support/ScriptedDialoghi.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Markers and steps of a company kept in memory: each step records its call and leaves the
// markers its real counterpart leaves; a script missing from the program folder leaves none.
// With `avvisi` each step gives back a failure named after its call and notes how many
// messages had been shown when it ran.
struct PassiFinti final : PassiModuloVino {
    ScriptedDialoghi* avvisi = nullptr;
    QList<qsizetype> mostratiPrima;

    AvvisiAggiornamento passo(const QString& chiamata) {
        chiamate << chiamata;
        AvvisiAggiornamento a;
        if (avvisi) {
            mostratiPrima << avvisi->voci().size();
            a.aggiungi(Fallimento::proprio(chiamata, "fallito"));
        }
        return a;
    }

    QSet<QString> tipi;
    QString maschera;
    bool gradi = false;
    bool tabelleVino = false;
    bool creazioneFallita = false;
    QSet<QString> script{kScriptMipaaf, kScriptMipaaf2};
    QStringList chiamate;

    Lettura<bool> esisteTipoDocumento(const QString& codice) override {
        const bool trovato = tipi.contains(codice);
        return {trovato ? Esito::kTrovato : Esito::kNonTrovato, trovato};
    }
    Lettura<QString> mascheraAuco() override { return {Esito::kTrovato, maschera}; }
    Lettura<bool> esisteRecordGradi() override {
        return {gradi ? Esito::kTrovato : Esito::kNonTrovato, gradi};
    }
    CreazioneTabelle Crea_Tabelle_Vino() override {
        chiamate << "Crea_Tabelle_Vino";
        if (creazioneFallita)
            return {1, {Fallimento::proprio("Crea_Tabelle_Vino", "tabella rifiutata")}};
        const qint16 esito = tabelleVino ? 2 : 0;
        tabelleVino = true;
        return {esito, {}};
    }
    AvvisiAggiornamento Conversione_CatVino_a_Rel3() override {
        auto a = passo("Conversione_CatVino_a_Rel3");
        carica(kScriptMipaaf);
        return a;
    }
    AvvisiAggiornamento Intesta_Campi_Liberi() override { return passo("Intesta_Campi_Liberi"); }
    AvvisiAggiornamento Popola_Tab_MIPAAF(const QString& nome) override {
        auto a = passo("Popola_Tab_MIPAAF " + nome);
        carica(nome);
        return a;
    }
    AvvisiAggiornamento Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) override {
        auto a = passo("Aggiorna_Campi_Obbligatori_su_Causali " + codTab);
        maschera = "001" + QString(77, '0');
        return a;
    }
    AvvisiAggiornamento Sposta_Gradi_Vino_Su_Categorie() override {
        auto a = passo("Sposta_Gradi_Vino_Su_Categorie");
        gradi = true;
        return a;
    }
    AvvisiAggiornamento Allarga_Segno_Opz() override {
        ++allargamenti;
        return {};
    }
    int allargamenti = 0;

    void carica(const QString& nome) {
        if (!script.contains(nome))
            return;
        for (const QString& tipo :
             nome == kScriptMipaaf ? QStringList{"GIIN", "CSVI"} : QStringList{"APRT"})
            tipi.insert(tipo);
    }
};

const QStringList kDopoLaConversione{"Aggiorna_Campi_Obbligatori_su_Causali 001",
                                     "Popola_Tab_MIPAAF T_MIPAAF2.sql",
                                     "Sposta_Gradi_Vino_Su_Categorie", "Intesta_Campi_Liberi"};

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

// Wine tables already there are those of a conversion that did not end: it goes on. A failed
// creation (reported) stops the run.
TEST(AttivaModuli, ConversionWhenTheWineTablesAreThere) {
    for (const bool gia : {false, true}) {
        ScriptedDialoghi dialoghi;
        dialoghi.rispondi(true);
        PassiFinti passi;
        passi.tabelleVino = gia;
        EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
        EXPECT_EQ(passi.chiamate, QStringList({"Crea_Tabelle_Vino", "Conversione_CatVino_a_Rel3"}) +
                                      kDopoLaConversione)
            << gia;
    }
    ScriptedDialoghi dialoghi;
    dialoghi.rispondi(true);
    PassiFinti passi;
    passi.creazioneFallita = true;
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate, QStringList{"Crea_Tabelle_Vino"});
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_TRUE(dialoghi.voci()[1].testo.contains("Crea_Tabelle_Vino"));
    EXPECT_EQ(dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
}

// What a step gives back is shown as soon as it returns, before the next step runs, in the
// order of the steps.
TEST(AttivaModuli, EachStepsFailuresAreShownBeforeTheNextStep) {
    ScriptedDialoghi dialoghi;
    dialoghi.rispondi(true);
    PassiFinti passi;
    passi.avvisi = &dialoghi;
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    const QStringList passiAttesi =
        QStringList({"Conversione_CatVino_a_Rel3"}) + kDopoLaConversione;
    EXPECT_EQ(passi.chiamate, QStringList{"Crea_Tabelle_Vino"} + passiAttesi);
    // The question, then one report after each step.
    EXPECT_EQ(passi.mostratiPrima, (QList<qsizetype>{1, 2, 3, 4, 5}));
    ASSERT_EQ(dialoghi.voci().size(), 6);
    for (qsizetype i = 0; i < passiAttesi.size(); ++i)
        EXPECT_EQ(dialoghi.voci()[i + 1].testo, testoErroreSub(passiAttesi[i], "0", "fallito"))
            << passiAttesi[i].toStdString();
}

TEST(AttivaModuli, EveryStepOnceThenNothingAtTheFollowingStartUps) {
    ScriptedDialoghi dialoghi;
    dialoghi.rispondi(true);
    PassiFinti passi;
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate, QStringList({"Crea_Tabelle_Vino", "Conversione_CatVino_a_Rel3"}) +
                                  kDopoLaConversione);
    passi.chiamate.clear();
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    EXPECT_EQ(dialoghi.voci().size(), 1); // the one question of the first start-up
}

// A first start-up without T_MIPAAF.sql converts what it can but leaves no "GIIN": the next
// start-up asks once more and finishes the upgrade, and then nothing is asked again.
TEST(AttivaModuli, ScriptMissingAtTheFirstStartUpFinishedAtTheNext) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    passi.script.clear();
    dialoghi.rispondi(true);
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate, QStringList({"Crea_Tabelle_Vino", "Conversione_CatVino_a_Rel3",
                                           "Intesta_Campi_Liberi"}));

    passi.script = {kScriptMipaaf, kScriptMipaaf2};
    passi.chiamate.clear();
    dialoghi.rispondi(true);
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate, QStringList({"Crea_Tabelle_Vino", "Conversione_CatVino_a_Rel3"}) +
                                  kDopoLaConversione);
    EXPECT_EQ(passi.tipi, (QSet<QString>{"GIIN", "CSVI", "APRT"}));

    passi.chiamate.clear();
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_TRUE(passi.chiamate.isEmpty());
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
}

// Each later step is guarded by what it leaves: a second script that left its type behind
// does not keep the degree move from running, and a missing second script does not make it
// run twice.
TEST(AttivaModuli, DegreeMoveGuardedByItsRecord) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    passi.tipi = {"GIIN", "CSVI", "APRT"};
    passi.maschera = "1" + QString(79, '0');
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.chiamate,
              QStringList({"Sposta_Gradi_Vino_Su_Categorie", "Intesta_Campi_Liberi"}));

    PassiFinti senzaScript;
    senzaScript.tipi = {"GIIN", "CSVI"};
    senzaScript.maschera = passi.maschera;
    senzaScript.script.remove(kScriptMipaaf2);
    for (int avvio = 0; avvio < 2; ++avvio)
        EXPECT_TRUE(Attiva_Moduli("001", dialoghi, senzaScript));
    EXPECT_EQ(senzaScript.chiamate,
              QStringList({"Popola_Tab_MIPAAF T_MIPAAF2.sql", "Sposta_Gradi_Vino_Su_Categorie",
                           "Intesta_Campi_Liberi", "Popola_Tab_MIPAAF T_MIPAAF2.sql",
                           "Intesta_Campi_Liberi"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST(AttivaModuli, MissingScriptMarkerAndZeroMask) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    passi.tipi = {"GIIN", "APRT"};
    passi.gradi = true;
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

// The sign's widening checks itself, so it runs at every start-up of a company whose wine
// tables exist, and never before the conversion.
TEST(AttivaModuli, SignWideningAtEveryStartUpOfAConvertedCompany) {
    ScriptedDialoghi dialoghi;
    PassiFinti passi;
    EXPECT_TRUE(Attiva_Moduli("", dialoghi, passi));
    dialoghi.rispondi(false);
    EXPECT_FALSE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.allargamenti, 0);
    dialoghi.rispondi(true);
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.allargamenti, 1);
    EXPECT_TRUE(Attiva_Moduli("001", dialoghi, passi));
    EXPECT_EQ(passi.allargamenti, 2);
}

} // namespace
