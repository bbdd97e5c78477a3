#pragma once

// "Parametri per la Trasmissione dei Dati": record "012", the producer, the folder and the
// plants of the oil telematic files with the last send of each file. Opened modally by name;
// the record is stored only by "&Ok":
//
//   finestre.apriModale(kFinestraQ_OlPaEx, Apertura{}, this);

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "suitedb/ParametriExportOlio.h"

#include <QWidget>

#include <map>

class CampoData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QShowEvent;
struct StatoSuite;

inline const QString kFinestraQ_OlPaEx = QStringLiteral("Q_OlPaEx");

class Q_OlPaEx final : public QWidget {
    Q_OBJECT
public:
    explicit Q_OlPaEx(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // false when record "012" could not be read or made: the window closes as it is shown.
    bool caricata() const { return caricata_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void costruisci();
    void Form_Load();
    void CmdOK_Click();
    EsitoRegola uscitaCasella(int indice);
    QLineEdit* casella(int indice) const { return caselle_.at(indice); }
    CampoData* data(int indice) const { return date_.at(indice); }
    QLineEdit* nuovaCasella(int indice, int lunghezza, qint16 tipo, const QString& suggerimento);
    CampoData* nuovaData(int indice);

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool caricata_ = false;

    std::map<int, QLineEdit*> caselle_; // Tx_Par_Tra by index
    std::map<int, CampoData*> date_;    // Dt_Ui by index
    QComboBox* tpDitta_ = nullptr;
    QCheckBox* generaFile_ = nullptr;
};
