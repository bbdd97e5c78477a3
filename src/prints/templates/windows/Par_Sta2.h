#pragma once

// "Parametri per stampa documenti": record "008" (options of the document print window, default
// prints and type, split of the article description, MVV data), stored whichever way the window
// closes; "&Default", and "&Ok" in a family without definitions, write the default definitions
// of the family of its opening (none from the menu's "0").

#include "core/FinestraCaricata.h"
#include "prints/templates/windows/FinestreDocumenti.h"
#include "suitedb/ParametriStampaDocumenti.h"

#include <array>

class QCheckBox;
class QCloseEvent;
class QLineEdit;

class Par_Sta2 final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Par_Sta2(const ContestoFinestra& contesto, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Par_Default_Click();
    void CmdOK_Click();
    // Record "008" from the controls, on what was read.
    ParametriStampaDocumenti parametriDeiControlli() const;
    const QString& famiglia() const { return contesto_.tipoLavoro(); }

    ParametriStampaDocumenti letti_;
    bool Rec_008_Esiste_ = false;
    bool salvato_ = false;

    QCheckBox* stSceltaDoc_ = nullptr;
    QCheckBox* inputVarLib_ = nullptr;
    QCheckBox* salvaFile_ = nullptr;
    std::array<QLineEdit*, 3> stampaPredDoc_{};
    QLineEdit* tpDocPre_ = nullptr;
    std::array<QLineEdit*, kCaselleMvv> daa627_{};
};
