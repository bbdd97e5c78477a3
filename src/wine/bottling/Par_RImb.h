#pragma once

// "Parametri per la Gestione del Registro di Imbottigliamento con q/_lutem": record "001",
// the bottling register's document types, options and print layouts. Saved whenever it
// closes; the checks run only on "&Ok". Opened by the menu, or modally by the register:
//
//   finestre.apriModale(kFinestraPar_RImb, Apertura{}, this);

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "registers/LayoutStampaRegistro.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraPar_RImb = QStringLiteral("Par_RImb");

class Par_RImb final : public QWidget {
    Q_OBJECT
public:
    explicit Par_RImb(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Record_Esistente() const { return Record_Esistente_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    using P = ParametriRegistroImbottigliamento;

    void costruisci();
    void Form_Load();
    void Leggi_Par_Stampa();
    // Fills the boxes from the record held; true when a box held an existing type.
    bool Carica_Cod_Doc();
    // Empties the box silently when its type does not exist; true when it exists.
    bool Controlla_Cod_Doc(int indice);
    void Cmd_Par_Default_Click();
    void CmdOK_Click();
    void tipoDocScelto(int indice, const QString& linea);
    ParametriRegistroImbottigliamento parametriDellaFinestra() const;
    QCheckBox* opzione(int posizione) const;

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    qint16 Record_Esistente_ = 0;
    // The record as read, with the defaults put into it; the boxes are filled from it.
    ParametriRegistroImbottigliamento record_;
    bool salvato_ = false;

    std::array<QLineEdit*, P::kTipiDoc> codDoc_{};
    std::array<QLabel*, P::kTipiDoc> desDoc_{};
    std::array<QCheckBox*, P::kStampaCl5 + 1> opzioni_{};
    QCheckBox* varParSt_ = nullptr;
    QPushButton* cmdParDefault_ = nullptr;
    LayoutStampaRegistro layout_;
};
