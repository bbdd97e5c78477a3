#pragma once

// "Calcolo Interessi di Mora": a customer's instalments open at a date or collected in a
// period, the interest of each at the yearly rate, and its charge as one host invoice or
// pro-forma. Opened by the menu, once; the parameters window Par_Int opens modally from it.
// What it computes is in CalcoloInteressi, RicercaScadenze and DocumentoInteressi.

#include "core/FinestraCaricata.h"
#include "interest/CalcoloInteressi.h"
#include "lookup/TastoF6.h"

#include <array>

class CampoData;
class ModelloScadenze;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
struct ContestoHost;

inline const QString kFinestraFrmCINT = QStringLiteral("FrmCINT");

class FrmCINT final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit FrmCINT(const ContestoFinestra& contesto, ApriLista apriLista = {},
                     QWidget* parent = nullptr);

    const CampiInteressi& campi() const { return campi_; }
    const ModelloScadenze& modello() const { return *modello_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    QGroupBox* costruisciSelezioni();
    QGroupBox* costruisciCalcolo();
    QLineEdit* campoCalcolo(int indice, int lunghezza, const QString& suggerimento);

    void Carica_Parametri_di_Procedura();
    // An empty list, empty instalment fields, zero totals and the calculation frame off.
    void svuotaLista();
    void Tp_Pa_Click();
    void Lb_CliFor_Click();
    void Ricerca_Scadenze();
    void ListaDoc_Click(int indice);
    void ListaDoc_DblClick(int indice);
    void Conferma_Click();
    void Pro_Forma_Click();
    void Cmd_Par_Click();
    EsitoRegola uscitaCalInt(int indice);
    EsitoRegola uscitaData(int indice);
    // Prepara_Num_Doc: the number proposed for the series, "" after an error.
    QString Prepara_Num_Doc(const QString& serie);
    QString serieDelTipo(const QString& tipo);
    void proponiNumero(const QString& serie);

    void leggiCampi();
    void mostraCampi();
    void messaggio(const QString& testo, const QString& titolo = QString());
    void fuoco(const QString& nome);
    ContestoHost host() const;

    ApriLista apriLista_;
    CampiInteressi campi_;
    qint16 Sempre_Pro_Forma_ = 0;
    QString numeroProposto_; // the last number the window proposed in Cal_Int(8)

    std::array<QLineEdit*, 16> calInt_{};
    std::array<CampoData*, 4> dt_{};
    std::array<QRadioButton*, 2> tpPa_{};
    ModelloScadenze* modello_ = nullptr;
    QListView* lista_ = nullptr;
    QLabel* lbScadAl_ = nullptr;
    QLabel* aDt_ = nullptr;
    QLabel* lbCalAl_ = nullptr;
    QLabel* raSoc_ = nullptr;
    QLabel* pannello_ = nullptr;
    QGroupBox* frmCalInt_ = nullptr;
    QCheckBox* proForma_ = nullptr;
    QPushButton* conferma_ = nullptr;
    QPushButton* cmdPar_ = nullptr;
};
