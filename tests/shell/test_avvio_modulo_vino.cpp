/*
 * Runs the whole start-up against a demo company that still keeps its wine data in article free
 * fields, and checks the upgrade that Avvio performs when it is given controlliModuloVino. Both
 * tests queue an answer in a.dialoghi before the start-up that asks the question, then run
 * esegui() and chiudi() repeatedly on one Avvio object. Messages pile up in a.dialoghi across the
 * starts, so the tests compare counts or cut out the part a start added. What the upgrade wrote is
 * then read back through separate connections to the company and system databases.
 */
#include "FinestreScriptate.h"
#include "shell/AttivaModuli.h"
#include "shell/Avvio.h"
#include "suitedb/PassiVinoSuite.h"
#include "support/AmbienteAnagrafiche.h"
#include "support/AmbienteShell.h"
#include "support/CartelleProva.h"
#include "support/ProgrammaInCartella.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo company as an older release left it: a production category and wine degrees on
// the articles, no wine module yet.
void aziendaDaAggiornare(AmbienteShell& a) {
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    {
        Db azienda = a.database.apri("QAZI001");
        AmbienteAnagrafiche::esegui(
            azienda, "INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES "
                     "('RS15', 'Rosso 2015')");
        // There is no WHERE, so the whole article table gets category RS15 and 12,5 degrees. The
        // tests later look for that degree on the category and, in the first test, for an emptied
        // field on the articles.
        AmbienteAnagrafiche::esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero3 = 'RS15', "
                                             "des_campo_libero6 = '12,5'");
    }
}

TEST(AttivaModuliAvvio, OlderCompanyIsBroughtUpToTheWineModuleOnce) {
    AmbienteShell a;
    aziendaDaAggiornare(a);
    const ProgrammaInCartella inCartella(CartelleProva::risorse());
    FinestreScriptate finestre;
    // A start-up that cannot open the company must not ask the company window for ever.
    finestre.sceAzi = [](StatoSuite&) {
        return false;
    };
    Avvio avvio(a.stato, finestre, controlliModuloVino);
    // The same Avvio is started again and again, so each run is closed before the next one opens
    // its connections.
    const auto avvia = [&avvio] {
        const auto esito = avvio.esegui();
        avvio.chiudi();
        return esito;
    };

    // One answer is queued for three start-ups: the later ones must get by without a reply, which
    // the nonPreviste() check at the end confirms.
    a.dialoghi.rispondi(true);
    EXPECT_EQ(avvia(), Avvio::Esito::Pronto);
    ASSERT_GE(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Conversione Tabelle q/Lutem alla Rel. 3.0");
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.startsWith("Sono state convertite n.<"));
    const int primaVolta = static_cast<int>(a.dialoghi.voci().size());

    EXPECT_EQ(avvia(), Avvio::Esito::Pronto);
    const int secondaVolta = static_cast<int>(a.dialoghi.voci().size());
    EXPECT_EQ(avvia(), Avvio::Esito::Pronto);
    // The second start may still add messages, but the third must add none; equality with the
    // count after the second start proves that the upgrade has settled.
    EXPECT_EQ(a.dialoghi.voci().size(), secondaVolta);
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // The loop starts at 1, so the icon of the conversion message at index 0 is left unchecked.
    for (int i = 1; i < secondaVolta; ++i)
        EXPECT_NE(a.dialoghi.voci()[i].icona, Dialoghi::Icona::Critico)
            << a.dialoghi.voci()[i].testo.toStdString();
    EXPECT_GE(secondaVolta, primaVolta);

    Db azienda = a.database.apri("QAZI001");
    for (const char* tipo : {"GIIN", "CSVI", "APRT"})
        EXPECT_EQ(AmbienteAnagrafiche::valore(
                      azienda, "SELECT COUNT(*) FROM MG_TIPODOC WHERE cod_tipodoc = ?", {tipo})
                      .toInt(),
                  1);
    // The expected text is 80 characters long: the three of "001" followed by 77 zeros.
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'AUCO'")
                  .toString(),
              "001" + QString(77, '0'));
    // Once the degrees have moved to the category, no article may keep a value in this field, not
    // even an empty string, since IS NOT NULL would count it.
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE des_campo_libero6 IS NOT NULL")
                  .toInt(),
              0);
    // The article's 12,5 arrives here as 12,50, with two decimals and the comma kept.
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = 'RS15'")
                  .toString(),
              "12,50");
    Db sistema = a.database.apri("qSYS");
    // The 15 captions are the total for both database names together, not for each.
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  sistema, "SELECT COUNT(*) FROM TS_CAMPILIBERI WHERE des_database IN "
                           "('AZI_001', 'COM_001')")
                  .toInt(),
              15);
    // The menu item finds every caption there.
    EXPECT_EQ(intestaCampiLiberi(a.stato).scritte, 0);
}

// A first start-up whose program folder lacks T_MIPAAF.sql converts what it can; the next one,
// with the script, asks once, completes the upgrade, and the question does not come back.
TEST(AttivaModuliAvvio, UpgradeLeftByAStartWithoutTheScriptEndsAtTheNext) {
    AmbienteShell a;
    aziendaDaAggiornare(a);
    // This folder receives T_MIPAAF2.sql and nothing else, so the first start finds one script of
    // the two.
    const QTemporaryDir senzaScript;
    ASSERT_TRUE(QFile::copy(CartelleProva::risorse() + QStringLiteral("/T_MIPAAF2.sql"),
                            senzaScript.filePath("T_MIPAAF2.sql")));
    FinestreScriptate finestre;
    finestre.sceAzi = [](StatoSuite&) {
        return false;
    };
    Avvio avvio(a.stato, finestre, controlliModuloVino);
    // The messages of one start-up from the given program folder.
    const auto avvia = [&](const QByteArray& cartella) {
        qputenv("QLUTEM_HOME", cartella);
        const auto prima = a.dialoghi.voci().size();
        EXPECT_EQ(avvio.esegui(), Avvio::Esito::Pronto);
        avvio.chiudi();
        qunsetenv("QLUTEM_HOME");
        return a.dialoghi.voci().mid(prima);
    };
    const auto domande = [](const QList<ScriptedDialoghi::Voce>& voci) {
        return std::count_if(voci.cbegin(), voci.cend(),
                             [](const ScriptedDialoghi::Voce& v) { return v.domanda; });
    };
    Db azienda = a.database.apri("QAZI001");
    const auto tipo = [&azienda](const char* codice) {
        return AmbienteAnagrafiche::valore(
                   azienda, "SELECT COUNT(*) FROM MG_TIPODOC WHERE cod_tipodoc = ?", {codice})
            .toInt();
    };

    a.dialoghi.rispondi(true);
    const auto primo = avvia(senzaScript.path().toUtf8());
    EXPECT_EQ(domande(primo), 1);
    // GIIN is still absent while the RS15 category already exists: the conversion went ahead
    // without the script, but the upgrade is not marked as complete.
    EXPECT_EQ(tipo("GIIN"), 0);
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT COUNT(*) FROM XX_TAB_CATVINO WHERE Cod_Cat = 'RS15'")
                  .toInt(),
              1);

    a.dialoghi.rispondi(true);
    const auto secondo = avvia(CartelleProva::risorse().toLocal8Bit());
    EXPECT_EQ(domande(secondo), 1);
    for (const auto& voce : secondo)
        EXPECT_NE(voce.icona, Dialoghi::Icona::Critico) << voce.testo.toStdString();
    for (const char* marcatore : {"GIIN", "CSVI", "APRT"})
        EXPECT_EQ(tipo(marcatore), 1) << marcatore;
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT Des_Tab2 FROM XX_TAB_MIPAAF WHERE Codice = 'AUCO'")
                  .toString(),
              "001" + QString(77, '0'));
    // The first start had already converted this category; the second must leave its degree
    // intact, although the work is done in two parts.
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT Alco_Tot FROM XX_TAB_CATVINO WHERE Cod_Cat = 'RS15'")
                  .toString(),
              "12,50");
    EXPECT_EQ(AmbienteAnagrafiche::valore(
                  azienda, "SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = 'V3G'")
                  .toInt(),
              1);

    // No answer is queued for this third start, and an empty list means that it neither asks nor
    // tells anything.
    EXPECT_TRUE(avvia(CartelleProva::risorse().toLocal8Bit()).isEmpty());
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

} // namespace
