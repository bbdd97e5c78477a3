#pragma once

// "Export Documenti verso Terze Parti": the ledger transfer (work mode "00", record "001": the
// files of accounting movements, VAT movements, clients and suppliers) and the journal export
// (work mode "01", record "015": one ";"-separated line per client or supplier row). Keeps the
// transfer parameters, takes a period and runs the scan on "&Ok".

#include "core/FinestraCaricata.h"
#include "exchange/ledger_transfer/ParametriTrasferimento.h"
#include "exchange/ledger_transfer/ScansionePrimaNota.h"

#include <QString>

#include <array>

class CampoData;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraExpo_Dat = QStringLiteral("Expo_Dat");

class Expo_Dat final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Expo_Dat(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    const QString& lavoro() const { return lavoro_; }
    const QString& codiceRecord() const { return codRec_; }
    // The window's copy of its record's fields.
    const VettoreParametri& copia() const { return copia_; }
    // What the next run would get: mode, boxes, options, period and range.
    StatoTrasferimento statoCorrente() const;

private:
    void costruisci() override;
    QGroupBox* costruisciPeriodo();
    void costruisciCaselle();
    QGroupBox* costruisciTipo();
    QGroupBox* costruisciUltimo();
    void costruisciParametri();
    QGroupBox* costruisciAltreSelezioni();
    // The row of buttons.
    QHBoxLayout* costruisciPulsanti();
    void Form_Load() override;
    void recuperaCorsaInterrotta();
    bool Leggi_Parametri_Programma();
    void Varia_Par_Click();
    void Cmd_Salva_Click();
    EsitoRegola TData_LostFocus();
    EsitoRegola TDataF_LostFocus();
    void CmdOK_Click();
    void Cmd_Tabell_Click();
    void messaggio(const QString& testo);

    QString lavoro_;
    QString codRec_;
    VettoreParametri copia_{};
    QString Data_Dal_;
    QString Data_Al_;

    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    std::array<QLineEdit*, ParametriTrasferimento::kCaselle + 1> txParTra_{};
    std::array<QLabel*, 9> lbParTra_{};
    QGroupBox* frmPar_ = nullptr;
    QPushButton* cmdSalva_ = nullptr;
    QCheckBox* elabProva_ = nullptr;
    QCheckBox* operazTrasf_ = nullptr;
    QCheckBox* variaPar_ = nullptr;
    QCheckBox* piuCodIva_ = nullptr;
    QCheckBox* forzaCaus160_ = nullptr;
    std::array<QLineEdit*, 2> cli_{};
    std::array<QLabel*, 2> deposito_{};
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdTabell_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
