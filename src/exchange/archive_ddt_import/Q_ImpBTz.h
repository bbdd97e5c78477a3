#pragma once

// "Importazione DDT su q/ da Talzo Nx": record "003" and the run that imports the DDT of the
// sales program's archive. Opened modeless by the menu item M_ExTlc3.

#include "core/FinestraCaricata.h"
#include "exchange/CorniceImport.h"
#include "exchange/archive_ddt_import/RecordImportArchivio.h"

class QCheckBox;

inline const QString kFinestraQ_ImpBTz = QStringLiteral("Q_ImpBTz");

class Q_ImpBTz final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ImpBTz(const ContestoFinestra& contesto);

private:
    void costruisci() override;
    void Form_Load() override;
    void Cmd_Salva_Click();
    void CmdOK_Click();
    BoxImportArchivio boxCorrenti() const;

    CorniceImport cornice_;
    VettoreParametri copia_{}; // record "003" as read and as last saved
    QCheckBox* Elab_Gia_Trasf_ = nullptr;
};
