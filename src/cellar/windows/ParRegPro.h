#pragma once

// "Parametri per la Gestione della Produzione": the cellar operation parameters of the sector
// of its opening record (work mode "00" wine, record "011"; any other oil, record "010").
// Modal; it saves its record whenever it closes.
//
//   finestre.apriModale(kFinestraParRegPro, apertura, this);

#include "cellar/windows/LogicaParRegPro.h"
#include "core/ContestoFinestra.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "suitedb/ParametriOperazioniCantina.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraParRegPro = QStringLiteral("ParRegPro");

class ParRegPro final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCampi = 61; // Causale(0) to Causale(60); 27-30 do not exist
    static constexpr int kGruppi = 13;

    explicit ParRegPro(const ContestoFinestra& contesto, ApriLista apriLista = {},
                       QWidget* parent = nullptr);

    bool olio() const { return olio_; }
    const QString& codRecCorrente() const { return codRec_; }
    int In_Caricamento() const { return In_Caricamento_; }

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QGridLayout* costruisciGruppiVino();
    void costruisciSfrido(int k, QGridLayout* strato);
    void collegaListeVino(const ApriLista& apriBloccando);
    QGroupBox* costruisciCodiciOlio(const ApriLista& apriBloccando);
    void costruisciAltriParametri(); // "Altri Parametri"
    QHBoxLayout* costruisciPulsanti();
    void costruisciCampoTipo(int i, QGroupBox* gruppo, const QString& ruolo,
                             const QString& suggerimento);
    void Form_Load();
    bool leggiRecord();
    void Visualizza_Parametri(bool& trovato);
    void mostraCampo(int i, const CausaleMostrata& mostrata);
    void Cmd_Default_Click();
    void Cmd_Cau_Olio_Click();
    void Causale_LostFocus(int i);
    void C_Mipaaf_LostFocus(int i);
    void Perc_Sfrido_LostFocus(int k);
    void Art_Scarico_LostFocus(int k);
    void sceltaDaLista(int i, qint16 tipoLista, const QString& linea);
    void salva();
    void messaggio(const QString& testo);
    ContestoHost host() const { return contestoHost(contesto_); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    bool olio_ = false;
    QString codRec_;
    int In_Caricamento_ = 0;
    bool gestendoUscita_ = false;
    bool recordLetto_ = false;
    bool salvato_ = false;
    ParametriCantinaVino vino_;
    ParametriCantinaOlio olioLetto_;

    std::array<QLineEdit*, kCampi> causale_{};
    std::array<QLabel*, 27> desCau_{};
    std::array<QLabel*, 27> label1_{};
    std::array<QLineEdit*, 27> cMipaaf_{};
    std::array<TastoF6*, 27> f6Etichetta_{};
    std::array<QCheckBox*, 2> calcolaSfrido_{};
    std::array<QLineEdit*, 2> percSfrido_{};
    std::array<QLineEdit*, 2> artScarico_{};
    std::array<QGroupBox*, kGruppi> parametri_{};
    QGroupBox* frmAltriPar_ = nullptr;
    QCheckBox* obbligoBotte_ = nullptr;
    QCheckBox* scaricoDiba_ = nullptr;
    QCheckBox* attivaStampaDoc_ = nullptr;
    QCheckBox* filtraXDep_ = nullptr;
    QCheckBox* attivaSoloOpzIndicate_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* comferma_ = nullptr;
    QPushButton* cmdCauOlio_ = nullptr;
    QLabel* pannello_ = nullptr;
};
