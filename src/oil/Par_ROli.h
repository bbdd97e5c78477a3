#pragma once

// "Parametri per la Gestione del Registro di Carico/Scarico Olio con q/lutem": record "009",
// the oil side's parameters, saved whenever the window closes (close box or "&Ok"), and the
// buttons that keep the parties' SIAN data. Opened by the menu, or modally by name:
//
//   finestre.apriModale(kFinestraPar_ROli, Apertura{}, this);

#include "core/ParametriCondivisi.h"
#include "registers/FinestraParametriRegistro.h"
#include "suitedb/ParametriOlio.h"

#include <array>

class CampoData;
class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

inline const QString kFinestraPar_ROli = QStringLiteral("Par_ROli");

// caricata() is false when record "009" could not be read or made: the window closes unsaved.
class Par_ROli final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit Par_ROli(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

private:
    static constexpr int kTipiDocumento = 12;
    static constexpr int kIntervallo = 12;
    static constexpr int kDensita = 13;
    static constexpr int kGruppi = 5;
    static constexpr int kOpzioni = 9;

    void creaCaselle();
    void costruisci() override;
    void costruisciPulsanti(QVBoxLayout& principale);
    void Form_Load() override;
    void Carica_Cod_Doc();
    void Leggi_Des_Tipi_Doc();
    void Carica_Par_Default();
    void CmdOK_Click() override;
    bool salvaAllaChiusura() override;
    EsitoRegola uscitaTipoDocumento(int indice);
    EsitoRegola uscitaGruppo(int indice);
    void CMD_Istat_Click();
    void Cmd_Sogg_Click();
    void CMD_Stati_Click();
    void Cmd_VerPI_Click();
    void Cmd_Par_Click();
    void mostraPannello(const QString& testo);
    ParametriOlio parametriDellaFinestra() const;

    VettoreParametri vettore_{}; // record "009" as read, the window's own
    QString dataCaricata_;       // Dt_Ult_Agg_Pro as loaded: the save keeps the stored date
                                 // unless the user changed it

    std::array<QLineEdit*, 14> codDoc_{};
    std::array<QLabel*, kTipiDocumento> desDoc_{};
    std::array<QLineEdit*, kGruppi> gruppoM_{};
    std::array<QCheckBox*, kOpzioni> opzioni_{};
    CampoData* dtUltAggPro_ = nullptr;
    QLineEdit* codProduttore_ = nullptr;
    QLabel* pannello_ = nullptr;
};
