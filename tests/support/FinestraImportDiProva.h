#pragma once

// The fixture of the import window tests: the suite connected to "Azienda di prova", the window
// Finestra opened from the menu, its parameter boxes (Tx_Par_Tra_<i>) and buttons.

#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/Apertura.h"
#include "core/ContestoFinestra.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

template <class Finestra>
class FinestraImportDiProva : public StatoSuiteDiProva, public ControlliDiProva {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(connettiStato("Azienda di prova")); }
    QWidget* radice() const override { return finestra.get(); }

    void apriCon(const Apertura& apertura) {
        auto* f = new Finestra(ContestoFinestra(stato, finestre, parametri, apertura,
                                                ContestoFinestra::Origine::Menu));
        finestra.reset(f);
        mostraFinestraDiProva(f);
    }
    QLineEdit* box(int i) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(i)); }
    void clic(const char* nome) {
        c<QPushButton>(QString::fromLatin1(nome))->click();
        QApplication::processEvents();
    }
    // Leaves a box for another control: its leaving rule runs.
    void lascia(QWidget* campo, QWidget* dopo) {
        campo->setFocus();
        QApplication::processEvents();
        dopo->setFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> finestra;
};
