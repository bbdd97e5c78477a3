#pragma once

// "Parametri per la Trasmissione dei Dati": record "004", the excise register and Interchange
// parameters. Saved by "&Ok" only; its close box closes without saving. Opened by the menu,
// or modally by the register and DAA windows:
//
//   finestre.apriModale(kFinestraPar_Exp1, Apertura{}, this);

#include "excise/parameters/LogicaParExp1.h"
#include "registers/FinestraParametriRegistro.h"
#include "suitedb/ParametriAccise.h"

#include <array>

class QCheckBox;
class QLineEdit;

inline const QString kFinestraPar_Exp1 = QStringLiteral("Par_Exp1");

// caricata() is false when record "004" could not be read: the window closes as it is shown.
class Par_Exp1 final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit Par_Exp1(const ContestoFinestra& contesto, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaCaselle();
    void costruisci() override;
    void ordineDiTabulazione(QWidget* command1, QWidget* ok);
    void Form_Load() override;
    void CmdOK_Click() override;
    void Command1_Click();
    void mostraCartella(const QString& cartella);
    ParametriAccise parametriDellaFinestra() const;
    QLineEdit* casella(int numero) const { return caselle_.at(static_cast<size_t>(numero)); }

    ParametriAccise letti_; // the record as loaded: fields 13 to 15 go back as read

    std::array<QLineEdit*, CasellaParExp1::kUltima + 1> caselle_{};
    std::array<QCheckBox*, ParametriAccise::kOpzioni> opzioni_{};
};
