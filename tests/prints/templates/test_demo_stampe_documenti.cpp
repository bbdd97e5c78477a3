/*
 * Runs the document print parameters against a demo installation, first through the reading
 * functions and then through the menu window. The fixture points QLUTEM_HOME at the resources
 * folder, starts the demo menu and opens the company database that the tests query. One test
 * follows a sales document type to its linked print and on to the template files on disk. The
 * other opens the parameter window, restores the defaults, saves and compares the stored record.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ImpostazioniModelli.h"
#include "hostdb/TipiDocumento.h"
#include "platform/Percorsi.h"
#include "prints/FinestreStampe.h"
#include "suitedb/ParametriStampaDocumenti.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class StampeDocumentiDemo : public MenuDemoDiProva {
protected:
    Db azienda;

    void SetUp() override {
        // The program folder of an installed suite: resources/ with img/ in it.
        qputenv("QLUTEM_HOME", CartelleProva::risorse().toLocal8Bit());
        // The variable is set before the menu starts, so that the start already finds the
        // resources folder.
        avviaMenuDemo(registraFinestreStampe);
        azienda = a.database.apri(QStringLiteral("QAZI001"));
    }
    // The variable belongs to the whole process and would otherwise reach tests that run later.
    void TearDown() override { qunsetenv("QLUTEM_HOME"); }
    QString valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // A failed query or a null value comes back as an empty string; the failure itself has
        // been recorded by the EXPECT above.
        return r.valore.value_or(QVariant()).toString();
    }
};

TEST_F(StampeDocumentiDemo, Record008DefinizioniEModelliNellaCartellaDelProgramma) {
    ScriptedDialoghi dialoghi;
    ContestoSuite suite{azienda, dialoghi};
    const auto lettura = leggiParametriStampaDocumenti(suite);
    ASSERT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_EQ(lettura.valore.tipoDocumentoPredefinito(), "DDV");
    EXPECT_TRUE(lettura.valore.colonneAllargate());
    EXPECT_FALSE(lettura.valore.maiCompilato());
    EXPECT_EQ(lettura.valore.campoMvv(401), "3");
    EXPECT_EQ(lettura.valore.campoMvv(408), "10122 Torino TO");

    // the sales type keeps its operation code before the linked print
    EXPECT_EQ(valore("SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = 'DDV'"),
              "USSDDDT CLIENTE");
    ContestoHost host{azienda, azienda, "QAZI001", "QAZI001", "001", "3", dialoghi};
    // The stored text USSDDDT CLIENTE is read in two parts: 20 gives the first four characters,
    // USSD, and 4 gives the rest, the name of the linked print.
    EXPECT_EQ(Leggi_MG_TIPODOC(host, 4, "DDV").valore, "DDT CLIENTE");
    EXPECT_EQ(Leggi_MG_TIPODOC(host, 20, "DDV").valore, "USSD");
    EXPECT_EQ(valore("SELECT tip_sta || '|' || riga_campi || '|' || riga_fil FROM XX_PAR_STAMPE "
                     "WHERE des_sta = 'DDT CLIENTE'"),
              "3|51|ddt.txt");
    EXPECT_EQ(valore("SELECT tip_sta || '|' || riga_fil FROM XX_PAR_STAMPE "
                     "WHERE des_sta = 'ETICHETTA'"),
              "1|etich.rtf");

    const ImpostazioniModelli modelli = Leggi_Prametri_Q_Lutem(a.stato.fileImpostazioni);
    QFile ddt(unisciPercorso(modelli.Path_File_Img, QStringLiteral("ddt.txt")));
    ASSERT_TRUE(ddt.open(QIODevice::ReadOnly)) << ddt.fileName().toStdString();
    // The newline in the pattern requires the 999# field to open a line, and not the first one of
    // the file.
    EXPECT_TRUE(ddt.readAll().contains("\n999# "));
    QFile etichetta(unisciPercorso(modelli.Path_File_Img, QStringLiteral("etich.rtf")));
    ASSERT_TRUE(etichetta.open(QIODevice::ReadOnly));
    EXPECT_TRUE(etichetta.readAll().startsWith("{\\rtf1"));
}

TEST_F(StampeDocumentiDemo, LaVoceApreIParametriNelModoDelMenu) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Par_Sta2"));
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    QWidget* finestra = menu->finestre().aperta(QStringLiteral("Par_Sta2"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Parametri per stampa documenti");
    // The box shows the type padded to six characters, while the reading function in the test
    // above returned it trimmed.
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Tp_Doc_Pre")->text(), "DDV   ");
    EXPECT_TRUE(finestra->findChild<QCheckBox*>("Input_Var_Lib")->isChecked());
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Stampa_Pred_Doc_1")->text(), "1");
    // Counted before the clicks, because restoring the defaults and saving may neither add nor
    // drop print definitions.
    const QString prima = valore("SELECT COUNT(*) FROM XX_PAR_STAMPE");
    finestra->findChild<QPushButton*>("Par_Default")->click();
    finestra->findChild<QPushButton*>("CmdOK")->click();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_STAMPE"), prima);
    // The record is 30 characters long: six digits, fourteen zeros, three more zeros, then the
    // type padded to six and a final 1, the same value that Stampa_Pred_Doc_1 shows.
    EXPECT_EQ(valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'"),
              "001101" + QString(14, '0') + "000DDV   1");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
