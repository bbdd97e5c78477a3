#pragma once

// "Creazione File Documenti da Esportare ": the re-invoicing export window of the four modes.
// Keeps its copy of the mode's record and the mode and work mode of its opening.

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "exchange/CorniceExport.h"
#include "exchange/reinvoice/EsportazioneRifatturazione.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraExpFadi = QStringLiteral("Exp_Fadi");

class ExpFadi final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit ExpFadi(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~ExpFadi() override;

    const Rifatturazione::ModoRifatturazione& modo() const { return modo_; }
    const QString& lavoro() const { return lavoro_; }
    const VettoreParametri& copia() const { return copia_; }
    // What the next run would get from the boxes as they stand.
    Rifatturazione::SelezioneRifatturazione selezioneCorrente() const;

private:
    void costruisci() override;
    void Form_Load() override;
    void Configura_Tipo_Fatturazione(bool creato);
    void Cmd_Salva_Click();
    void Cmd_Ges_Tab_Click();
    void Ricerca_DDT_Click();
    void selezionaDeposito();
    ContestoHost hostFadi() const;

    Rifatturazione::ModoRifatturazione modo_;
    QString lavoro_;
    VettoreParametri copia_{};
    std::unique_ptr<CorniceExport> cornice_;
    QPushButton* cmdGesTab_ = nullptr;
    QCheckBox* flgGrp_ = nullptr;
    QLineEdit* settimana_ = nullptr;
    QLineEdit* nDdt2_ = nullptr;
    QLabel* etichettaSettimana_ = nullptr;
    QLabel* etichettaNDdt2_ = nullptr;
};
