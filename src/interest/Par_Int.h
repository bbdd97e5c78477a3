#pragma once

// "Paramtri per Calcolo Interessi": record "016", the late-payment interest parameters, saved
// whenever the window closes (close box or "&Ok"). Opened modally by the interest window:
//
//   finestre.apriModale(kFinestraPar_Int, Apertura{}, this);

#include "core/FinestraCaricata.h"
#include "interest/ParametriInteressi.h"
#include "lookup/TastoF6.h"

#include <array>

class CampoData;
class QCheckBox;
class QCloseEvent;
class QLineEdit;

inline const QString kFinestraPar_Int = QStringLiteral("Par_Int");

class Par_Int final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Par_Int(const ContestoFinestra& contesto, ApriLista apriLista = {},
                     QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Carica_Parametri_di_Procedura();
    void CmdOK_Click();
    EsitoRegola uscitaCodice(int indice);
    EsitoRegola uscitaDataIniziale();

    ApriLista apriLista_;
    ParametriInteressi letti_;
    bool recordPresente_ = false;
    bool salvato_ = false;

    std::array<QLineEdit*, ParametriInteressi::kValori> codDoc_{};
    CampoData* dtIni_ = nullptr;
    QCheckBox* sempreProForma_ = nullptr;
};
