#pragma once

// "Parametri per la Gestione del Registro di Cantina con q/_lutem": record "002", the
// register's excluded document types, options and print layouts. Saved whenever it closes;
// the checks run only on "&Ok". Opened by the menu, or modally by the register window:
//
//   finestre.apriModale(kFinestraPar_RCom, Apertura{}, this);

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "registers/LayoutStampaRegistro.h"
#include "suitedb/ParametriRegistroCantina.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraPar_RCom = QStringLiteral("Par_RCom");

class Par_RCom final : public QWidget {
    Q_OBJECT
public:
    explicit Par_RCom(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Record_Esistente() const { return Record_Esistente_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    void Form_Load();
    void Leggi_Par_Stampa();
    void CmdOK_Click();
    void tipoDocScelto(int indice, const QString& linea);
    ParametriRegistroCantina parametriDellaFinestra() const;
    QCheckBox* opzione(int posizione) const;

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    qint16 Record_Esistente_ = 0;
    QString flag_; // the flags string held since the opening
    bool salvato_ = false;

    std::array<QLineEdit*, ParametriRegistroCantina::kTipiDoc> codDoc_{};
    std::array<QLabel*, ParametriRegistroCantina::kTipiDoc> desDoc_{};
    std::array<QCheckBox*, ParametriRegistroCantina::kEscludiDesEstesa + 1> opzioni_{};
    QLineEdit* gruppoM_ = nullptr;
    QCheckBox* varParSt_ = nullptr;
    QPushButton* cmdParDefault_ = nullptr;
    LayoutStampaRegistro layout_;
};
