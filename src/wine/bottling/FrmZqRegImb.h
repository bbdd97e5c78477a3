#pragma once

// "Registro di Imbottigliamento": year, depot, period, kind of print, device and options of
// the bottling register. The run reads stato() when "&Ok" is pressed. A window whose loading
// found no bottling parameters even after showing them gives caricata() false: its factory
// gives no window.

#include "registers/FinestraDiRegistro.h"
#include "wine/bottling/StatoRegistroImbottigliamento.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

inline const QString kFinestraFrmZqRegImb = QStringLiteral("FrmZqRegImb");

class FrmZqRegImb final : public FinestraDiRegistro {
    Q_OBJECT
public:
    explicit FrmZqRegImb(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    const StatoRegistroImbottigliamento& stato() const { return stato_; }

    // What the register rows of a run take from the window: the layout of the register
    // chosen ("Stampa Unica per tutti i Depositi"), the separator, the last final row, the
    // summary-only option, the document types and lot options of record "001".
    ImpostazioniRigaImb impostazioniRiga() const;
    // What the selection line of the headings shows of the window.
    SelezioneCornice selezioneCornice() const;

private:
    void costruisci() override;
    void Form_Load() override;
    bool leggiParametri();
    void applicaOpzioni();
    qint16 leggiProgressivo(qint16 crea);
    // 0 the period is set or the print is not a control print; 1 refused (message shown).
    qint16 Controllo_x_St_Contr();
    void CmdOK_Click() override;
    void Tstampa_Click(int indice);
    void TuttiIDepositi_Click(bool attivo);
    void Cmd_Par_Click();
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();

    StatoRegistroImbottigliamento stato_;

    QLineEdit* pagUlt_ = nullptr;
    QLabel* dtUltSt_ = nullptr;
    QGroupBox* altreSel_ = nullptr;
    QCheckBox* sommaPerFormato_ = nullptr;
    QCheckBox* tuttiIDepositi_ = nullptr;
    QCheckBox* soloRiepilogo_ = nullptr;
};
