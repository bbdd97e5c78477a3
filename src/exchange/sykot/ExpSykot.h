#pragma once

// "Creazione File Documenti da Esportare ": the SYKOT export window. Keeps its copy of record
// "016", opens the link table on its own work mode and runs the export of a period or of the
// customers alone.

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "exchange/CorniceExport.h"
#include "exchange/sykot/EsportazioneSykot.h"

#include <QString>

#include <memory>

class QPushButton;

inline const QString kFinestraExpSykot = QStringLiteral("ExpSykot");

class ExpSykot final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit ExpSykot(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~ExpSykot() override;

    // The work mode of its opening record ("00" when it was empty).
    const QString& lavoro() const { return lavoro_; }
    // The window's copy of record "016".
    const VettoreParametri& copia() const { return copia_; }
    // What the next run would get from the boxes as they stand.
    Sykot::SelezioneSykot selezioneCorrente() const;

private:
    void costruisci() override;
    void Form_Load() override;
    void Cmd_Salva_Click();
    void Cmd_Ges_Tab_Click();
    void Ricerca_DDT_Click();
    void Crea_Nome_File();
    // The host context in the window's own work mode.
    ContestoHost hostSykot() const;

    QString lavoro_;
    VettoreParametri copia_{};
    std::unique_ptr<CorniceExport> cornice_;
    QPushButton* cmdGesTab_ = nullptr;
};
