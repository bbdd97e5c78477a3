#pragma once

// "Scaglioni per i Prezzi di Molitura": the four weight bands of the milling charge and their
// price lists. Modal; takes the weight-band text in its opening request and replies the text
// rebuilt from its fields, however it is closed:
//
//   Apertura apertura;  apertura.richiesta = testoScaglioni;
//   testoScaglioni = finestre.apriModale(kFinestraPar_ScaM, apertura, this)->toString();

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "suitedb/ScaglioniMolitura.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

inline const QString kFinestraPar_ScaM = QStringLiteral("Par_ScaM");

class Par_ScaM final : public QDialog, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Par_ScaM(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // The weight-band text of the fields as they stand.
    QVariant risposta() const override;

private:
    static constexpr int kScaglioni = ScaglioniMolitura::kScaglioni;

    void costruisci();
    void carica(const QString& testo);
    EsitoRegola uscitaLimite(int n) const;
    EsitoRegola uscitaListino(int n) const;
    void CmdOKOli_Click();
    ScaglioniMolitura scaglioniDeiCampi() const;

    ContestoFinestra contesto_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    std::array<QLineEdit*, kScaglioni> scaOlive_{};
    std::array<QLineEdit*, kScaglioni> lisOlive_{};
    std::array<QLabel*, kScaglioni> desListino_{};
    QCheckBox* przForfettario_ = nullptr;
    QCheckBox* przScaglionati_ = nullptr;
};
