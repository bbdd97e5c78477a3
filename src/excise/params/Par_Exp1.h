#pragma once

// "Parametri per la Trasmissione dei Dati": record "004", the excise register and Interchange
// parameters. Saved by "&Ok" only; its close box closes without saving. Opened by the menu,
// or modally by the register and DAA windows:
//
//   finestre.apriModale(kFinestraPar_Exp1, Apertura{}, this);

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "excise/params/LogicaParExp1.h"
#include "suitedb/ParametriAccise.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QShowEvent;
struct StatoSuite;

inline const QString kFinestraPar_Exp1 = QStringLiteral("Par_Exp1");

class Par_Exp1 final : public QWidget {
    Q_OBJECT
public:
    explicit Par_Exp1(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // false when record "004" could not be read: the window closes as it is shown.
    bool caricata() const { return caricata_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void Form_Load();
    void CmdOK_Click();
    void Command1_Click();
    void mostraCartella(const QString& cartella);
    ParametriAccise parametriDellaFinestra() const;
    QLineEdit* casella(int numero) const { return caselle_.at(static_cast<size_t>(numero)); }
    QCheckBox* opzione(ParametriAccise::Opzione o) const {
        return opzioni_.at(static_cast<size_t>(o));
    }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool caricata_ = false;
    ParametriAccise letti_; // the record as loaded: fields 13 to 15 go back as read

    std::array<QLineEdit*, CasellaParExp1::kUltima + 1> caselle_{};
    std::array<QCheckBox*, ParametriAccise::kOpzioni> opzioni_{};
};
