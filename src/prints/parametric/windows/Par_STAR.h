#pragma once

// "Parametri per stampe parametriche articoli": the options of the parametric article prints
// (record "007"), saved whatever closes the window, the four built-in definitions and the
// editor for new ones. Opened by the menu and modally by the print window.

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "suitedb/ParametriStampeArticoli.h"

class QCheckBox;
class QCloseEvent;
class QLineEdit;

inline const QString kFinestraPar_STAR = QStringLiteral("Par_STAR");

class Par_STAR final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Par_STAR(const ContestoFinestra& contesto, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Crea_Stampa_Par_Click();
    void Cmd_Par_Default_Click();
    void CmdOK_Click();
    // The family of the built-ins: the work mode of the window's own opening.
    QString famiglia() const;
    ParametriStampeArticoli opzioniDeiControlli() const;

    ParametriStampeArticoli letti_; // as read on opening; 18-30 are written back as they were
    bool Rec_007_Esiste_ = false;
    bool salvato_ = false;

    QCheckBox* stArtObso_ = nullptr;
    QCheckBox* escludiArtEs0_ = nullptr;
    QCheckBox* stQtaXPezzatura_ = nullptr;
    QCheckBox* stArtConPezz_ = nullptr;
    QCheckBox* saldiDaMov_ = nullptr;
    QCheckBox* stRigaSep_ = nullptr;
    QCheckBox* stAScelta_ = nullptr;
    QCheckBox* stAnnoPre_ = nullptr;
    QCheckBox* ordXDescrizione_ = nullptr;
    QLineEdit* stampaPredefinita_ = nullptr;
    QLineEdit* numDecQta_ = nullptr;
    QLineEdit* numDecPz_ = nullptr;
    QLineEdit* lArt_ = nullptr;
    QLineEdit* grpDefault_ = nullptr;
};
