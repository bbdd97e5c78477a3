/*
 * Couples a set of widgets to one in-memory parameter record. The private overrides costruisci and
 * Form_Load are reached through FinestraCaricata, while parametriDelleCaselle hands back the
 * boxes' contents as a fresh ParametriRaccolta. The numbered text boxes share one array, so code
 * can address a box by its number.
 */
#pragma once

// "Raccolta dati programma Quenlo da Q/": the parameters of record "002", the period and the
// options of the open-items collection, and its run. Opened modeless by the menu.

#include "core/DirezioneStampa.h"
#include "core/FinestraCaricata.h"
#include "exchange/open_items/ParametriRaccolta.h"

#include <QString>

#include <array>
#include <optional>

class CampoData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

inline const QString kFinestraEx_Vaspe = QStringLiteral("Ex_Vaspe");

class Ex_Vaspe final : public FinestraCaricata {
    Q_OBJECT
public:
    static constexpr int kCaselle = 39;

    explicit Ex_Vaspe(const ContestoFinestra& contesto, QWidget* parent = nullptr);

private:
    void costruisci() override;
    void costruisciCaselle();
    QGroupBox* costruisciTipo();
    QGroupBox* costruisciUltimo();
    void costruisciParametri();
    QGroupBox* costruisciPeriodo();
    QGroupBox* costruisciAltreSelezioni();
    void costruisciDirezione();
    QVBoxLayout* costruisciPulsanti();
    void Form_Load() override;
    bool recuperaCorsaInterrotta();
    // Uses the box number directly as the index. With at(), a number outside 0 to 39 throws
    // instead of reading past the array, and a negative one also throws because it becomes a huge
    // size_t.
    QLineEdit* casella(int n) const { return caselle_.at(static_cast<size_t>(n)); }
    void mostraParametri();
    ParametriRaccolta parametriDelleCaselle() const;
    void Varia_Par_Click(bool attivo);
    EsitoRegola uscitaCasella(int n);
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    void Cmd_Salva_Click();
    void CmdOK_Click();

    ParametriRaccolta parametri_; // the window's copy of record "002"
    QString Data_Dal;
    QString Data_Al;

    // One element more than kCaselle, so box 39 has index 39.
    std::array<QLineEdit*, kCaselle + 1> caselle_{};
    QGroupBox* frmPar_ = nullptr;
    QLabel* lbCau_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QCheckBox* escludi_ = nullptr;
    QCheckBox* variaPar_ = nullptr;
    QCheckBox* operazTrasf_ = nullptr;
    QCheckBox* elabProva_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    // Empty until a value is put in it, so it must be tested or filled before use.
    std::optional<DirezioneStampa> direzione_;
};
