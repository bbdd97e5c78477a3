#pragma once

// "Parametri per la Trasmissione dei Dati": records "030" and "031" of the wine telematic
// export. Opened modeless by the menu, or modally by the cellar register window, which reads
// the records again when it closes:
//
//   finestre.apriModale(kFinestraPvMIPAAF, Apertura{}, this);
//
// Only "&Ok" stores; closing otherwise saves nothing.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"

#include <QMap>
#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QLabel;
class QLineEdit;
struct ParametriExportVino;
struct StatoSuite;

inline const QString kFinestraPvMIPAAF = QStringLiteral("PvMIPAAF");

class PvMIPAAF final : public QWidget {
    Q_OBJECT
public:
    explicit PvMIPAAF(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    // false when the records could not be read: the window closes as soon as it is shown.
    bool caricata() const { return caricata_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QWidget* frameIdentificazione();
    QWidget* frameDepositi();
    QWidget* frameFile();
    QWidget* frameOpzioni();
    QWidget* frameArticoli();
    QWidget* frameEsclusi(int da, const QString& titolo, const QString& suggerimento,
                          int lunghezza);
    QLineEdit* txParTra(int indice, int lunghezza, const QString& suggerimento = {});
    void Form_Load();
    void riempi(const ParametriExportVino& parametri);
    void Leggi_Des_Tipi_Doc();
    void Genera_Files_Click();
    void CmdOK_Click();
    void aggiornaCodici(const QString& avviso, bool istat);
    ParametriExportVino parametriDellaFinestra() const;
    void applica(const EsitoRegola& esito) { regole_.applica(esito); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool caricata_ = true;

    QMap<int, QLineEdit*> txParTra_;
    std::array<CampoData*, 19> dtUi_{}; // 1 to 18
    std::array<QLineEdit*, 12> codDoc_{};
    std::array<QLabel*, 12> desDoc_{};
    std::array<QLineEdit*, 5> gruppoM_{};
    std::array<QCheckBox*, 4> generaFiles_{};
    QLabel* pannello_ = nullptr;
};
