#pragma once

// "Importazione DDT su q/ da Procedura Esterna Kelvaro": records "006" and "011" and the run
// that turns the consortium's DDT file into seal DDT and fee DDT. Opened modeless by the menu
// item M_Imp_Co.

#include "core/FinestraCaricata.h"
#include "exchange/CorniceImport.h"
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"
#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"

inline const QString kFinestraQ_ImpBCo = QStringLiteral("Q_ImpBCo");

class Q_ImpBCo final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ImpBCo(const ContestoFinestra& contesto);

private:
    void costruisci() override;
    void Form_Load() override;
    void Cmd_Salva_Click();
    void CmdOK_Click();
    // After a run that took something: boxes 2 and 3 to the record as it is stored.
    void ricordaUltimo(const StatoImportConsorzio& stato);
    Consorzio::BoxConsorzio boxCorrenti() const;

    CorniceImport cornice_;
};
