#pragma once

#include "core/ContestoFinestra.h"
#include "lookup/TastoF6.h"
#include "registers/CorrezioneTotali.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct StatoSuite;

// "Ripristino Stampa Registri": for one register, depot and year, restores the printing of
// the movement rows of a period (with the whole-year reset), corrects the register's load and
// unload totals, corrects its progress record, or writes lot codes as vessels on bulk oil rows.
class Ripri_St final : public QWidget {
    Q_OBJECT
public:
    explicit Ripri_St(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    int sceltaLavoro() const { return sceltaLavoro_; }
    int opzione() const { return opzione_; }
    qint16 tipoLista() const { return tipoLista_; }
    const QString& inizioPeriodo() const { return inizio_; }
    const QString& finePeriodo() const { return fine_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QGroupBox* costruisciLavori();
    QGroupBox* costruisciRegistri();
    QGroupBox* costruisciEsercizio();
    void costruisciPeriodo();       // "Periodo Movimenti da trattare "
    void costruisciProgressivi();   // "Progressivi Registro"
    void costruisciCaricoScarico(); // "Progressivi Carico/Scarico"
    void Scelta_Registro();
    void Azzera_Campi();
    void Punta_Registro();
    void Leggi_Progr_Registro();
    void sceltaLavoroCliccata();
    void azzeraRegCliccato();
    void apriListaChiave();
    void lasciaDeposito();
    void lasciaDataIniziale();
    void lasciaDataFinale();
    void lasciaChiave();
    void conferma();
    void eseguiOk();
    void totaliAZero();
    ContestoSuite contesto();

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    int sceltaLavoro_ = 0;
    int opzione_ = 1;
    qint16 tipoLista_ = 0;
    QString inizio_;
    QString fine_;
    bool aggiornando_ = false;

    std::array<QRadioButton*, 4> sceLav_{};
    std::array<QRadioButton*, 13> sceReg_{};
    QLineEdit* esercizio_;
    QLineEdit* deposito_;
    std::array<QLabel*, 3> lbKey_{};
    QGroupBox* frmMo_;
    CampoData* tData_;
    CampoData* tDataF_;
    QCheckBox* azzeraReg_;
    QGroupBox* frmRe_;
    CampoData* dtUltSt_;
    std::array<QLineEdit*, 4> pro_{};
    QGroupBox* frmCs_;
    QLineEdit* txKey_;
    QLabel* lbDesc_;
    QLabel* lbTipo_;
    std::array<QLineEdit*, 9> txPro_{};
    QPushButton* cmdConferma_;
    QPushButton* cmdOk_;
};
