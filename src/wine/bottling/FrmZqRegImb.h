#pragma once

// "Registro di Imbottigliamento": year, depot, period, kind of print, device and options of
// the bottling register. The run reads stato() when "&Ok" is pressed. A window whose loading
// found no bottling parameters even after showing them gives caricata() false: its factory
// gives no window.

#include "core/ContestoFinestra.h"
#include "core/DirezioneStampa.h"
#include "core/RegoleUscita.h"
#include "wine/bottling/StatoRegistroImbottigliamento.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct StatoSuite;

inline const QString kFinestraFrmZqRegImb = QStringLiteral("FrmZqRegImb");

class FrmZqRegImb final : public QWidget {
    Q_OBJECT
public:
    explicit FrmZqRegImb(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    const StatoRegistroImbottigliamento& stato() const { return stato_; }
    bool caricata() const { return caricata_; }

    // What the register rows of a run take from the window: the layout of the register
    // chosen ("Stampa Unica per tutti i Depositi"), the separator, the last final row, the
    // summary-only option, the document types and lot options of record "001".
    ImpostazioniRigaImb impostazioniRiga() const;
    // What the selection line of the headings shows of the window.
    SelezioneCornice selezioneCornice() const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void Form_Load();
    bool leggiParametri();
    void applicaOpzioni();
    qint16 leggiProgressivo(qint16 crea);
    // 0 the period is set or the print is not a control print; 1 refused (message shown).
    qint16 Controllo_x_St_Contr();
    void CmdOK_Click();
    void Tstampa_Click(int indice);
    void TuttiIDepositi_Click(bool attivo);
    void Cmd_Par_Click();
    QString depositoScelto() const;
    EsitoRegola uscitaAnno();
    EsitoRegola uscitaDeposito();
    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    EsitoRegola uscitaSepCampo();

    ContestoFinestra contesto_;
    StatoSuite& suite_;
    StatoRegistroImbottigliamento stato_;
    RegoleUscita regole_;
    DirezioneStampa direzione_;
    bool caricata_ = true;

    QLineEdit* annoSel_ = nullptr;
    QComboBox* depositoSel_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLineEdit* pagUlt_ = nullptr;
    QLabel* dtUltSt_ = nullptr;
    std::array<QRadioButton*, 3> tstampa_{};
    QGroupBox* altreSel_ = nullptr;
    QCheckBox* sommaPerFormato_ = nullptr;
    QCheckBox* tuttiIDepositi_ = nullptr;
    QCheckBox* soloRiepilogo_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
