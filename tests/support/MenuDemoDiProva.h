#pragma once

// The main window on the demo company, with complete settings and a recorded printer, started
// with the windows a test registers:
//
//   void SetUp() override { avviaMenuDemo(registraFinestreVino); }
//
// or preparaDemo(), what the test adds, then avviaMenu(registra).

#include "core/ParametriCondivisi.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AmbienteShell.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class MenuDemoDiProva : public testing::Test {
protected:
    AmbienteShell a;
    AvvioSenzaParConnESceAzi avvio;
    ParametriCondivisi parametri;
    std::unique_ptr<Q_QxMenu> menu;

    // `registra` takes the menu's RegistraFinestra; the dialogs of the start-up are forgotten.
    template <class Registra> void avviaMenuDemo(Registra registra) {
        preparaDemo();
        avviaMenu(registra);
    }

    // In two steps, for a test that adds to the company or the settings before the start-up.
    void preparaDemo() {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
    }
    template <class Registra>
    void avviaMenu(Registra registra, Avvio::ControlliAzienda controlli = {}) {
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio, std::move(controlli));
        registra(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }

    // Clicks the menu item (which must be enabled) and gives the window of that name it opened,
    // nullptr when none is shown.
    QWidget* apriDalMenu(const QString& voce, const QString& nomeFinestra) {
        QAction* azione = menu->findChild<QAction*>(voce);
        if (!azione) {
            ADD_FAILURE() << "no menu item " << voce.toStdString();
            return nullptr;
        }
        EXPECT_TRUE(azione->isEnabled()) << voce.toStdString();
        azione->trigger();
        QApplication::processEvents();
        QWidget* finestra = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nomeFinestra && w->isVisible())
                finestra = w;
        return finestra;
    }

    // Types the period into the boxes TData and TDataF, leaving each, and moves to "&Ok".
    static void scriviPeriodo(QWidget* finestra, const QString& dal, const QString& al) {
        auto* tData = finestra->findChild<QLineEdit*>("TData");
        auto* tDataF = finestra->findChild<QLineEdit*>("TDataF");
        tData->setFocus();
        QTest::keyClicks(tData, dal);
        tDataF->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(tDataF, al);
        finestra->findChild<QPushButton*>("CmdOK")->setFocus();
        QApplication::processEvents();
    }
};
