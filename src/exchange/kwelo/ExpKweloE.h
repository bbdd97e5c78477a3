#pragma once

// "Creazione File Documenti da Esportare ": the Kwelo export window. Keeps its copy of record
// "014" and writes, for one depot and one period, the movements file and the customers file.

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "exchange/CorniceExport.h"
#include "exchange/kwelo/EsportazioneKwelo.h"

#include <QString>

#include <memory>

class QCheckBox;

inline const QString kFinestraExpKweloE = QStringLiteral("ExpKweloE");

class ExpKweloE final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit ExpKweloE(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~ExpKweloE() override;

    // The window's copy of record "014".
    const VettoreParametri& copia() const { return copia_; }
    // What the next run would get from the boxes as they stand.
    Kwelo::SelezioneKwelo selezioneCorrente() const;

private:
    void costruisci() override;
    void Form_Load() override;
    void Cmd_Salva_Click();
    void Ricerca_DDT_Click();

    VettoreParametri copia_{};
    std::unique_ptr<CorniceExport> cornice_;
    QCheckBox* tutteAnagrafiche_ = nullptr;
};
