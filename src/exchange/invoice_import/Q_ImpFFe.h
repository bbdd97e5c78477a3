#pragma once

// "Importazione FATTURE su q/ da Procedura Esterna": record "005" and the run that imports the
// invoices and credit notes of the consortium's invoice file. Opened modeless by the menu
// items of the invoice import, always in work mode "03".

#include "core/FinestraCaricata.h"
#include "exchange/CorniceImport.h"
#include "exchange/invoice_import/RecordImportFatture.h"

class QGridLayout;
class QPushButton;

inline const QString kFinestraQ_ImpFFe = QStringLiteral("Q_ImpFFe");

class Q_ImpFFe final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ImpFFe(const ContestoFinestra& contesto);

private:
    void costruisci() override;
    // The parameter grid's rows of the files, accounts, document types and causals: the next row.
    int costruisciFileEConti(QGridLayout* g);
    // From that row: the series, the VAT and expense accounts and box 0.
    void costruisciSerieEContropartite(QGridLayout* g, int riga);
    // Under the other selections: "&Gestione Tabelle".
    QWidget* costruisciGestioneTabelle();
    void costruisciNascosti();
    void Form_Load() override;
    void Cmd_Salva_Click();
    void CmdOK_Click();
    void Cmd_Ges_Tab_Click();
    BoxImportFatture boxCorrenti() const;

    CorniceImport cornice_;
    VettoreParametri copia_{}; // record "005" as read and as last saved
    QPushButton* Cmd_Ges_Tab_ = nullptr;
};
