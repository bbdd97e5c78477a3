#pragma once

// "Registro delle Operazioni di Cantina" (variant 0) or "Registro Operazioni IntraStat"
// (variant 1, from the opening record): year, depot, period, kind of run, device and options
// of the cellar operations register. The run reads stato() when "&Ok" is pressed. When the
// load cannot go on (record "002" missing) caricata() is false and the window closes.

#include "registers/FinestraDiRegistro.h"
#include "wine/register/StatoRegistroCantina.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

inline const QString kFinestraFrmRegcom = QStringLiteral("FrmRegcom");

class FrmRegcom final : public FinestraDiRegistro {
    Q_OBJECT
public:
    explicit FrmRegcom(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    const StatoRegistroCantina& stato() const { return stato_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void costruisciSelezioni(QVBoxLayout* colonna);
    void costruisciAltreSelezioni(QVBoxLayout* colonna);
    void costruisciTelematici(QVBoxLayout* colonna);
    void costruisciTipoEPulsanti(QVBoxLayout* colonna);
    void collega();
    void Form_Load() override;
    void Configura_Solo_Intra();
    void Assegna_Valori_a_Form_da_Par_RCom();
    void Assegna_Valori_da_Tabelle_MIPAAF();
    void apriParametriMipaaf(); // PvMIPAAF, modally
    void leggiProgressivo(qint16 crea);
    void Periodo_in_Stampa_();
    void Controllo_x_St_Contr_();
    void Tstampa_Click(int indice);
    void Stampa_Tutti_Dep_Click(bool attivo);
    void Solo_Riepilogo_Click(bool attivo);
    void CmdOK_Click() override;
    void Cmd_Par_Click();
    void Abilita_UpLoad();
    void Genera_Files_Click(bool attivo);
    // The depot chosen; the current one when none is.
    QString depositoSceltoOCorrente() const;
    EsitoRegola uscitaDeposito();
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    EsitoRegola uscitaDtUpload();
    EsitoRegola uscitaPagUlt();
    EsitoRegola uscitaUltimoPrg();
    void mostraProgressivo();

    StatoRegistroCantina stato_;

    QLineEdit* ultimoPrg_ = nullptr;
    QLabel* lbProgress_ = nullptr;
    QCheckBox* codEsonero_ = nullptr;
    QCheckBox* stampaTuttiDep_ = nullptr;
    QCheckBox* sommaPerCategoria_ = nullptr;
    QCheckBox* stRiga2_ = nullptr;
    QCheckBox* stDesArt_ = nullptr;
    QCheckBox* soloIntra_ = nullptr;
    QCheckBox* soloRiepilogo_ = nullptr;
    QCheckBox* generaFiles_ = nullptr;
    QCheckBox* generaFilesVari_ = nullptr;
    QCheckBox* soloGiin_ = nullptr;
    QLineEdit* pagUlt_ = nullptr;
    QLabel* dtUltSt_ = nullptr;
    CampoData* dtUpload_ = nullptr;
    std::array<QLabel*, 6> nomeFileUpload_{};
    QPushButton* cmdParMipaaf_ = nullptr;
    QGroupBox* altreSel_ = nullptr;
};
