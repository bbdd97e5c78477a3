#pragma once

// "Parametri per la Gestione del Registro di Cantina con q/_lutem": record "002", the
// register's excluded document types, options and print layouts. Saved whenever it closes;
// the checks run only on "&Ok". Opened by the menu, or modally by the register window:
//
//   finestre.apriModale(kFinestraPar_RCom, Apertura{}, this);

#include "registers/FinestraParametriRegistro.h"
#include "registers/LayoutStampaRegistro.h"
#include "suitedb/ParametriRegistroCantina.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraPar_RCom = QStringLiteral("Par_RCom");

class Par_RCom final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit Par_RCom(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Record_Esistente() const { return Record_Esistente_; }

private:
    void costruisci() override;
    void Form_Load() override;
    bool salvaAllaChiusura() override;
    void Leggi_Par_Stampa();
    void CmdOK_Click() override;
    EsitoRegola uscitaTipoDoc(int indice);
    ParametriRegistroCantina parametriDellaFinestra() const;
    QCheckBox* opzione(int posizione) const;

    qint16 Record_Esistente_ = 0;
    QString flag_; // the flags string held since the opening

    std::array<QLineEdit*, ParametriRegistroCantina::kTipiDoc> codDoc_{};
    std::array<QLabel*, ParametriRegistroCantina::kTipiDoc> desDoc_{};
    std::array<QCheckBox*, ParametriRegistroCantina::kEscludiDesEstesa + 1> opzioni_{};
    QLineEdit* gruppoM_ = nullptr;
    QCheckBox* varParSt_ = nullptr;
    QPushButton* cmdParDefault_ = nullptr;
    LayoutStampaRegistro layout_;
};
