#pragma once

// "Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva": depot, period, year,
// print, processing kind, device and options of the load/unload register of olives and oils.
// The window owns the run state (its own depot, sort order and column layouts); "&Ok" hands
// its choices to the run.

#include "oil/register/LogicaFrmZqRegOli.h"
#include "oil/register/StatoRegistroOlio.h"
#include "registers/FinestraDiRegistro.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriOlio.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

inline const QString kFinestraFrmZqRegOli = QStringLiteral("FrmZqRegOli");

class FrmZqRegOli final : public FinestraDiRegistro {
    Q_OBJECT
public:
    explicit FrmZqRegOli(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // The window's run state, for its handlers and tests.
    const Olio::StatoRegistroOlio& stato() const { return stato_; }

private:
    void costruisci() override;
    void costruisciSelezioni(QWidget* colonna);
    void costruisciStampe(QWidget* colonna);
    void costruisciOpzioni(QWidget* colonna);
    void costruisciUpLoad(QWidget* colonna);
    void aggiungiRegole();

    void Form_Load() override;
    bool leggiExport();
    // The telematic files can go with the print chosen: a register print, not its summary alone.
    bool fileUpLoadPossibili() const;
    // After record "012" was read again: the files' frame for the chosen depot.
    void riabilitaUpLoad();
    bool leggiRecordOlio(bool apriParametriSeManca);
    void applicaOpzioni(const Olio::OpzioniRecordOlio& opzioni);
    void riempiDepositi(const QString& primoDepositoExport);

    // Handlers, run by a click and by the code that sets their control.
    void Sc_St_Click(int indice);
    void Tstampa_Click(int indice);
    void TuttiIDepositi_Click();
    void Solo_Riepilogo_Click();
    void Solo_Bio_Click();
    void Solo_Conv_Click();
    void Genera_File_UpLoad_Click();
    void Imposta_Scelta_Stampa();
    void Abilita_UpLoad();
    // The two labels: the full path of each file named (the run takes the names).
    void mostraFileUpload(const std::array<QString, 2>& nomi);
    void Controllo_x_St_Contr();
    bool Leggi_Progr_Registro();
    void Cmd_Par_Click();
    void Cmd_Pro_Click();
    void CmdOK_Click() override;

    // Sets a control from code and runs its handler, as a click does.
    void scegliTstampa(int indice);
    void scegliDstampa(int indice);
    void impostaCasella(QCheckBox* casella, bool valore, void (FrmZqRegOli::*gestore)());

    EsitoRegola uscitaDeposito();
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    EsitoRegola uscitaDtUpload();
    EsitoRegola uscitaSepCampo();
    EsitoRegola uscitaUltRiga();

    int sceltaStampa() const; // Sc_St chosen, -1 none
    void mostraProgressivo(const QString& data);

    Olio::StatoRegistroOlio stato_;
    // The window's copies of records "009" and "012", handed to the run.
    ParametriOlio parametriOlio_;
    ParametriExportOlio parametriExport_;

    GruppoOpzioni scSt_;
    QComboBox* origineSel_ = nullptr;
    QComboBox* categSel_ = nullptr;
    QCheckBox* soloBio_ = nullptr;
    QCheckBox* soloConv_ = nullptr;
    QLabel* lbUltRiga_ = nullptr;
    QLineEdit* ultRiga_ = nullptr;
    QLabel* lbTpSel_ = nullptr;
    QComboBox* tpSel_ = nullptr;
    QLabel* lbOrdinamento_ = nullptr;
    QLabel* dtUltSt_ = nullptr;
    QLineEdit* pagUlt_ = nullptr;
    QLineEdit* rigUlt_ = nullptr;
    QGroupBox* frmUpLoad_ = nullptr;
    CampoData* dtUpload_ = nullptr;
    QLineEdit* nota_ = nullptr;
    std::array<QLabel*, 2> nomeFileUpload_{}; // the files' full paths
    std::array<QString, 2> nomiUpload_;       // their names, which the run takes
    QGroupBox* altreSel_ = nullptr;
    QCheckBox* aScelta_ = nullptr;
    QCheckBox* stampaDopIgt_ = nullptr;
    QCheckBox* generaFileUpLoad_ = nullptr;
    QCheckBox* sommaPerCategoria_ = nullptr;
    QCheckBox* tuttiIDepositi_ = nullptr;
    QCheckBox* soloRiepilogo_ = nullptr;
};
