#pragma once

// "Importazione/Esportazione dati da Vexo Mobile": keeps the exchange parameters of record
// "009" and, on "&Ok", prepares the master-data files of the terminal chosen in Ter_Sel or
// acquires the document file chosen in Lista_File, or exports the period's DDT not to be
// invoiced.

#include "core/DirezioneStampa.h"
#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>
#include <memory>

class CampoData;
class DiscoRecord;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QHBoxLayout;
struct StatoAcquisizione;

inline const QString kFinestraQ_V_IMEX = QStringLiteral("Q_V_IMEX");

class Q_V_IMEX final : public FinestraCaricata {
    Q_OBJECT
public:
    // disco: the file-system steps of the folder check; null for the disk itself.
    explicit Q_V_IMEX(const ContestoFinestra& contesto, std::shared_ptr<DiscoRecord> disco = {},
                      QWidget* parent = nullptr);
    ~Q_V_IMEX() override;

    qint16 Id_Tabell() const { return Id_Tabell_; }
    const QString& Terminale() const { return Terminale_; }
    const QString& Data_Da() const { return Data_Da_; }
    const QString& Data_A() const { return Data_A_; }
    // The gift VAT codes, series and last numbers of the terminal last left in Ter_Sel.
    const std::array<QString, 10>& Dati_Terminale() const { return Dati_Terminale_; }
    // The window's copy of record "009".
    const VettoreParametri& copia() const { return copia_; }

private:
    void costruisci() override;
    void creaCaselle();
    QGroupBox* creaScelta();
    QGroupBox* creaOperazioni();
    QGroupBox* creaTerminale();
    QGroupBox* creaUltimi();
    void creaPeriodo();
    QGroupBox* creaAltriParametri();
    void creaParametri();
    void creaDirezione();
    // The buttons (returned in their row), the status panel and the company line.
    QHBoxLayout* creaPiede();
    void Form_Load() override;
    void recuperaEsportazioneInterrotta();
    void Personalizza_Form();
    void Leggi_Lista_Terminali();
    void Leggi_Lista_File();
    void Ter_Sel_LostFocus();
    void Varia_Par_Click();
    void Cmd_Salva_Click();
    void Cmd_Ges_Tab_Click();
    void CmdOK_Click();
    void acquisisci();
    // Once the acquisition's output closed: the terminal the file named on the window, and its
    // last DDT written back when something was taken.
    void ricordaAcquisizione(const StatoAcquisizione& stato);
    void esportaDdt();
    void messaggio(const QString& testo);
    EsitoRegola uscitaNumero(int indice);
    QString casella(int n) const;

    std::shared_ptr<DiscoRecord> disco_;
    qint16 Id_Tabell_ = 0;
    QString Terminale_;
    QString Data_Da_;
    QString Data_A_;
    std::array<QString, 10> Dati_Terminale_{};
    VettoreParametri copia_{};

    std::array<QLineEdit*, 11> txParTra_{};
    std::array<QRadioButton*, 3> sceTb_{};
    QCheckBox* soloResi_ = nullptr;
    QListWidget* listaFile_ = nullptr;
    QComboBox* terSel_ = nullptr;
    std::array<QLabel*, 6> lbDdt_{};
    QGroupBox* frmPeriodo_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    std::array<QLineEdit*, 2> nDdt_{};
    std::array<QLineEdit*, 2> alfaDdt_{};
    QCheckBox* variaPar_ = nullptr;
    QGroupBox* frmPar_ = nullptr;
    QPushButton* cmdSalva_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QStatusBar* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    std::unique_ptr<DirezioneStampa> direzione_;
};
