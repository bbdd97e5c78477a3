#pragma once

// "Registro di Carico-Scarico ACCISA": operation, depot, period, kind of print, device and
// options of the excise load/unload register. The window keeps its own copy of record "004",
// the register's progress and its depot; "&Ok" hands them to the run.

#include "excise/register/StatoRegistroAccise.h"
#include "registers/FinestraDiRegistro.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/ProgressivoAccise.h"

#include <QChar>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

inline const QString kFinestraFrmTrCom = QStringLiteral("FrmTrCom");

class FrmTrCom final : public FinestraDiRegistro {
    Q_OBJECT
public:
    explicit FrmTrCom(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // The window's state, for its handlers and tests.
    const ParametriAccise& parametri() const { return parametri_; }
    const ProgressivoAccise& progressivo() const { return progressivo_; }
    const StatoRegistroAccise& statoRegistro() const { return stato_; }
    const QString& dataIniziale() const { return Data_Iniziale_; }
    const QString& dataFinale() const { return Data_Finale_; }
    // The depot of the window: "000" for all depots, else the chosen entry's code.
    const QString& depositoCorrente() const { return Deposito_Corrente_; }
    QChar separatore() const { return Car_Separatore_; }

private:
    void costruisci() override;
    void costruisciSelezioni(QWidget* pagina);
    void costruisciOpzioni(QWidget* pagina);
    void costruisciStampa(QWidget* pagina);
    void aggiungiRegole();

    void Form_Load() override;
    void Leggi_Lista_MG_DEPOSITI();
    void leggiParametriRegistro();
    void leggiRecordAccise(bool apriParametriSeManca);
    void Assegna_Valori_a_Form_da_Par_RAcc();
    void Intesta_Campi_Liberi();

    void Tp_Op_Click(int indice);
    void Tstampa_Click(int indice);
    void TuttiIDepositi_Click(bool attivo);
    void St_Riga_2_Click(bool attivo);
    void Abilita_Interchange();
    void Cmd_Par_Click();
    void CmdOK_Click() override;

    EsitoRegola uscitaTData();
    EsitoRegola uscitaTDataF();
    EsitoRegola uscitaMmgg();

    void mostraProgressivo();

    StatoRegistroAccise stato_;
    ParametriAccise parametri_;
    ProgressivoAccise progressivo_;
    bool progressivoLetto_ = false;
    QString Data_Iniziale_;
    QString Data_Finale_;
    QString Deposito_Corrente_;
    QChar Car_Separatore_ = u'|';

    std::array<QRadioButton*, 2> tpOp_{};
    QLabel* dtUltSt_ = nullptr;
    QLineEdit* pagUlt_ = nullptr;
    QLineEdit* rigUlt_ = nullptr;
    QGroupBox* altreSel_ = nullptr;
    QCheckBox* aScelta_ = nullptr;
    QCheckBox* stVlAccXHl_ = nullptr;
    QCheckBox* generaInterchange_ = nullptr;
    QCheckBox* stRiga2_ = nullptr;
    QCheckBox* esclusoAccZero_ = nullptr;
    QCheckBox* tuttiIDepositi_ = nullptr;
    QCheckBox* ancheExtraCee_ = nullptr;
    QGroupBox* frmInterchange_ = nullptr;
    QLineEdit* mmggInterchange_ = nullptr;
    QLabel* nomeFileInterchange_ = nullptr; // the file's full path
    QString nomeInterchange_;               // its name, which the run takes
    QLineEdit* cn22_ = nullptr;
    QPushButton* cmdPar_ = nullptr;
};
