#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "wine/FinestreVino.h"
#include "wine/FrmZqQXPROD.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Start-up windows that the user passes at once.
class AvvioDiretto final : public FinestreAvvio {
public:
    bool mostraParConn(StatoSuite&) override { return true; }
    bool mostraSceAzi(StatoSuite&) override { return true; }
};

// The main window on the demo company with the wine windows, started.
class VinoDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    AvvioDiretto avvio;
    ParametriCondivisi parametri;
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreVino(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    QWidget* apri(const char* voce, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
};

} // namespace

TEST_F(VinoDalMenu, BothWineItemsAreEnabledAndOpenTheirWindows) {
    // The company has no wine tables yet: the first opening makes them and closes the window
    // alone; the next one stays open.
    QAction* categorie = menu->findChild<QAction*>(QStringLiteral("M_TabCa2"));
    ASSERT_TRUE(categorie && categorie->isEnabled());
    categorie->trigger();
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("Q_TB_VIN")) == nullptr);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Attenzione!!! non sono popolate le tabelle MIPAAF "
                                              "predefinite. Impossibile proseguire"});
    a.dialoghi.svuota();
    EXPECT_NE(apri("M_TabCa2", "Q_TB_VIN"), nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    auto* articoli = qobject_cast<FrmZqQXPROD*>(apri("M_QxPro2", "FrmZqQXPROD"));
    ASSERT_NE(articoli, nullptr);
    articoli->findChild<QPushButton*>("Ricerca")->click();
    ASSERT_GT(articoli->modello().rowCount(), 1);
    EXPECT_EQ(articoli->modello().riga(0).codice, "VAS01");
    EXPECT_TRUE(articoli->findChild<QGroupBox*>("Fra_Input")->isEnabled());
    EXPECT_EQ(articoli->findChild<QLineEdit*>("Cat_Vino")->text(), "");
    EXPECT_EQ(articoli->findChild<QLineEdit*>("Formato")->text(), "1");
    for (int i = 0; i < articoli->modello().rowCount(); ++i)
        EXPECT_FALSE(articoli->modello().riga(i).codice.startsWith("O")) << i;
}

TEST_F(VinoDalMenu, RegisterParametersItemOpensTheWindowThatKeepsRecord002) {
    QWidget* finestra = apri("M_Par_RCom", "Par_RCom");
    ASSERT_NE(finestra, nullptr);
    finestra->close();
    QTRY_VERIFY(menu->finestre().aperta(QStringLiteral("Par_RCom")) == nullptr);
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ContestoSuite suite{azienda, a.dialoghi};
    const auto lettura = leggiParametriRegistroCantina(suite);
    EXPECT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_TRUE(lettura.parametri.opzione(ParametriRegistroCantina::kSalvato));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(VinoDalMenu, RegisterItemsOpenOneWindowWithTheVariantOfTheFirst) {
    {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ContestoSuite suite{azienda, a.dialoghi};
        ASSERT_TRUE(creaParametriRegistroCantinaSeManca(suite));
    }
    QWidget* registro = apri("M_Reg_Intr", "FrmRegcom");
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->windowTitle(), "Registro Operazioni IntraStat");
    QAction* normale = menu->findChild<QAction*>(QStringLiteral("M_Reg_Com"));
    ASSERT_TRUE(normale && normale->isEnabled());
    normale->trigger();
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("FrmRegcom")), registro);
    EXPECT_EQ(registro->windowTitle(), "Registro Operazioni IntraStat");
}
