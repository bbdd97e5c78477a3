#pragma once

// "Importazione DDT su q/ da Procedura Esterna OWKA": record "010", the file list of the web
// program's folder and the run that imports its DDT. Opened modeless by the menu item M_Imp_Ow.

#include "core/FinestraCaricata.h"
#include "exchange/CorniceImport.h"
#include "exchange/web_ddt_import/RecordImportWeb.h"

class QListWidget;
class QRadioButton;

inline const QString kFinestraQ_ImOlwka = QStringLiteral("Q_ImOlwka");

class Q_ImOlwka final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ImOlwka(const ContestoFinestra& contesto);

private:
    void costruisci() override;
    void Form_Load() override;
    void Cmd_Salva_Click();
    void CmdOK_Click();
    void Leggi_Lista_File();
    BoxImportWeb boxCorrenti() const;

    CorniceImport cornice_;
    VettoreParametri copia_{}; // record "010" as read and as last saved
    QRadioButton* Tp_Exp_[2] = {};
    QListWidget* Lista_File_ = nullptr;
};
