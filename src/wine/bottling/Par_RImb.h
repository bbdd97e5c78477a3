#pragma once

// "Parametri per la Gestione del Registro di Imbottigliamento con q/_lutem": record "001",
// the bottling register's document types, options and print layouts. Saved whenever it
// closes; the checks run only on "&Ok". Opened by the menu, or modally by the register:
//
//   finestre.apriModale(kFinestraPar_RImb, Apertura{}, this);

#include "registers/FinestraParametriRegistro.h"
#include "registers/LayoutStampaRegistro.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraPar_RImb = QStringLiteral("Par_RImb");

class Par_RImb final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit Par_RImb(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Record_Esistente() const { return Record_Esistente_; }

private:
    using P = ParametriRegistroImbottigliamento;

    void costruisci() override;
    void Form_Load() override;
    bool salvaAllaChiusura() override;
    void Leggi_Par_Stampa();
    // Fills the boxes from the record held, emptying silently a type that does not exist; true
    // when a box held an existing type.
    bool Carica_Cod_Doc();
    void Cmd_Par_Default_Click();
    void CmdOK_Click() override;
    ParametriRegistroImbottigliamento parametriDellaFinestra() const;
    QCheckBox* opzione(int posizione) const;

    qint16 Record_Esistente_ = 0;
    // The record as read, with the defaults put into it; the boxes are filled from it.
    ParametriRegistroImbottigliamento record_;

    std::array<QLineEdit*, P::kTipiDoc> codDoc_{};
    std::array<QLabel*, P::kTipiDoc> desDoc_{};
    std::array<QCheckBox*, P::kStampaCl5 + 1> opzioni_{};
    QCheckBox* varParSt_ = nullptr;
    QPushButton* cmdParDefault_ = nullptr;
    LayoutStampaRegistro layout_;
};
