/*
 * Declares a register window whose choices live in one Molitura::StatoRegistriMolitura value,
 * readable from outside through stato(). The widgets are kept as plain pointers, filled in after
 * the object exists, and the handlers are private members that share them and the state. Because
 * costruisci, Form_Load and CmdOK_Click override virtuals of FinestraDiRegistro, the base can
 * reach them although they are private here.
 */
#pragma once

// "Registri delle Attività di Molitura e Temperature di Lavorazione": the print chosen by the
// menu item that opened it (changed only by its own print options), the period, year, depot
// and selections of the milling registers and of the member movements summary. "&Ok" runs
// the print (EsecuzioneRegistriMolitura).

#include "lookup/TastoF6.h"
#include "milling/register/StatoRegistriMolitura.h"
#include "registers/FinestraDiRegistro.h"

#include <array>

// Forward declarations suffice because the class holds only pointers to these widgets; a source
// that calls into them needs the full Qt headers.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// Being inline, this is one object shared by the sources that include the header, not a copy in
// each.
inline const QString kFinestraFrmRegMoli = QStringLiteral("FrmRegMoli");

class FrmRegMoli final : public FinestraDiRegistro {
    Q_OBJECT
public:
    // apriLista: the lookup lists (List_Rec when empty).
    explicit FrmRegMoli(const ContestoFinestra& contesto, ApriLista apriLista = {},
                        QWidget* parent = nullptr);

    // Returns a reference into the window, not a snapshot: it shows later changes, cannot be used
    // to alter them, and must not outlive the window.
    const Molitura::StatoRegistriMolitura& stato() const { return stato_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void costruisciScelta(QVBoxLayout* colonna);
    void costruisciPeriodo(QVBoxLayout* colonna);
    void costruisciSelezioni(QVBoxLayout* colonna);
    void costruisciOpzioni(QVBoxLayout* colonna);
    void costruisciStampa(QVBoxLayout* colonna);
    void collega();
    void Form_Load() override;
    void Definisce_Registro(qint16 stampa);
    void leggiProgressivo();
    void mostraProgressivo();
    void CmdOK_Click() override;
    void Sc_St_Click(int indice);
    void Tstampa_Click(int indice);
    void Ordina_x_Cliente_Click(bool attivo);
    void TuttiIDepositi_Click(bool attivo);
    void Cmd_Par_Click();
    void apriParametriRiepilogo();
    void apriParametriMolitura();
    void Lb_CliFor_Click();
    // Unlike the click handlers, the uscita methods hand back an EsitoRegola, so their outcome
    // reaches the caller as a value.
    EsitoRegola uscitaDeposito();
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    EsitoRegola uscitaCliFor();
    void nomeCliFor();

    Molitura::StatoRegistriMolitura stato_;
    ApriLista apriLista_;
    QChar separatore_ = QChar(u'|');

    // The braces set all six pointers to null; valid indices run from 0 to 5.
    std::array<QRadioButton*, 6> scSt_{};
    // This and the following widget pointers stay null until assigned, so code that may run
    // earlier must not dereference them.
    QLabel* lbAnno_ = nullptr;
    QComboBox* origineSel_ = nullptr;
    QComboBox* categSel_ = nullptr;
    QComboBox* cisternaSel_ = nullptr;
    QCheckBox* soloBio_ = nullptr;
    QCheckBox* soloConv_ = nullptr;
    QCheckBox* soloOliveVendute_ = nullptr;
    QComboBox* lavorazioneSel_ = nullptr;
    QLabel* lbLavorazione_ = nullptr;
    QComboBox* statoLavoraSel_ = nullptr;
    QLabel* lbStatoLav_ = nullptr;
    QComboBox* sociSel_ = nullptr;
    QLabel* lbSoci_ = nullptr;
    QComboBox* cliForSel_ = nullptr;
    QLineEdit* cliFor_ = nullptr;
    QLabel* lbCliFor_ = nullptr;
    QLabel* desCliFor_ = nullptr;
    QCheckBox* ordina_ = nullptr;
    QCheckBox* aScelta_ = nullptr;
    QCheckBox* rigaSep_ = nullptr;
    QCheckBox* stampaCompleta_ = nullptr;
    QCheckBox* tuttiIDepositi_ = nullptr;
    QGroupBox* frmUltSt_ = nullptr;
    QLabel* dtUltSt_ = nullptr;
    QLineEdit* pagUlt_ = nullptr;
    QLineEdit* rigUlt_ = nullptr;
};
