#pragma once

// "Parametri per la Gestione dei Reg.delle Temperature  e Attività di Molitura": the milling
// parameter records "012" and "013". Every close saves both records in one transaction, the
// close box included; the checks run only on "&Ok". Opened by the menu, or modally by the
// milling windows, which read the records again once it has closed:
//
//   finestre.apriModale(kFinestraPAR_RMOL, Apertura{}, this);

#include "registers/FinestraParametriRegistro.h"
#include "suitedb/ParametriAttivitaMolitura.h"

#include <QMap>

#include <array>

class CampoData;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

inline const QString kFinestraPAR_RMOL = QStringLiteral("PAR_RMOL");

class PAR_RMOL final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit PAR_RMOL(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

private:
    void costruisci() override;
    void costruisciTipi(QVBoxLayout* colonna);
    void costruisciTemperature(QVBoxLayout* colonna);
    void costruisciArticoli(QVBoxLayout* colonna);
    void costruisciOpzioni(QVBoxLayout* colonna);
    void costruisciPulsanti(QVBoxLayout& principale);
    QLineEdit* nuovoCampo(int indice);
    QLabel* nuovaDescrizione(int indice);
    QLineEdit* campo(int indice) const;
    QLabel* descrizione(int indice) const;
    QCheckBox* opzione(int posizione) const;
    QString testo(int indice) const;

    void Form_Load() override;
    bool salvaAllaChiusura() override;
    void leggiGruppiOlio();
    void Carica_Cod_Doc_12(const ParametriDocumentiMolitura& p);
    void Carica_Cod_Doc_13(const ParametriMolitura& p);
    void Attiva_Stampa();
    void mostraDescrizioneTipo(int indiceCampo, int indiceEtichetta);

    EsitoRegola uscitaCodDoc(int indice) const;
    EsitoRegola uscitaDtIni();
    void voceScelta(int indice, const QString& linea);
    void Cmd_Cau_Mag_Click();
    void Cmd_Scaglioni_Click();
    void CmdOK_Click() override;
    ParametriAttivitaMolitura parametriDellaFinestra() const;

    std::array<QString, 5> Gruppi_Olio;
    QString Testo_Scaglioni;
    QString dtIniValida_; // the date Dt_Ini last held

    QMap<int, QLineEdit*> codDoc_;
    QMap<int, QLabel*> desDoc_;
    QMap<int, QCheckBox*> opzioni_;
    CampoData* dtIni_ = nullptr;
    QPushButton* cmdScaglioni_ = nullptr;
};
