#pragma once

// "Input Campi Liberi su documenti di Vendita di tipo DDT": a DDT of the water document type of
// record "014" chosen by customer and number, its rows listed, and a road transport of water
// recorded on a row: rewritten ("&Aggiorna Riga") or added as a new row with its call-out row
// ("&Nuova Riga"). Opened modeless by the menu item Tras_100.

#include "core/FinestraCaricata.h"
#include "core/ModelloRighe.h"
#include "exchange/water_haulage_ddt/DdtTrasportoAcqua.h"
#include "lookup/TastoF6.h"

#include <array>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

inline const QString kFinestraFrmVARDDT = QStringLiteral("FrmVARDDT");

class FrmVARDDT final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit FrmVARDDT(const ContestoFinestra& contesto, ApriLista apriLista = {},
                       QWidget* parent = nullptr);

    // What Registra_Riga came to.
    enum class EsitoRiga { Scritta, Fermata, Incompleta, Fallita };

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    QGroupBox* costruisciSelezione();
    // The caption over the list, and the list.
    QLabel* costruisciLista();
    void costruisciRiga();
    QHBoxLayout* costruisciPulsantiRiga();
    void ordinaTab(QWidget* Cmd_Par, QWidget* esci);
    void Form_Load() override;
    // Record "014" into the window; the parameters dialog first, once, while it is missing.
    bool Assegna_Valori(bool mostraSeMancante);
    void mostraParametri();
    void Cmd_Par_Click();
    void informa(const QString& testo);

    EsitoRegola uscitaCliente();
    EsitoRegola accettaCliente(const QString& codice);
    void f6Cliente();
    void clienteDaLista(const QString& codice);
    void clicCliente();
    void apriDocumenti(bool daEtichetta);
    EsitoRegola uscitaNumero();
    void Pulisci_Campi_Movimento();
    void svuotaLista();

    void ListaRighe_Click();
    EsitoRegola uscitaRiga(int indice);
    void f6Articolo();
    void clicArticolo();
    EsitoRiga Registra_Riga(qint16 modo);
    void Nuovo_Click();
    void Aggiorna_Click();
    QString campo(int indice) const;
    CampiRigaAcqua campiRiga() const;

    ApriLista apriLista_;
    ParametriDdtAcqua parametri_;
    QString listino_;
    qint32 movimento_ = 0;
    std::optional<DdtAcqua::TestataDdtAcqua> testata_;
    bool occupato_ = false;
    qint16 rigaCorrente_ = 0;
    qint16 numRigaCorrente_ = 0;
    qint16 maxNumRiga_ = 0;
    qint16 maxPrgRiga_ = 0;
    int ultimaLinea_ = -1;
    int gruppo_ = 0;
    QString prezzoListino_;
    bool premuto_ = false;        // a mouse button went down on the list
    bool appenaCambiata_ = false; // the press made the clicked line current

    QLineEdit* Esercizio_ = nullptr;
    QLineEdit* Cod_Cli_ = nullptr;
    QLineEdit* Num_Doc_ = nullptr;
    QLineEdit* Alf_Doc_ = nullptr;
    QLabel* Lb_Cli_ = nullptr;
    QLabel* Lb_Doc_ = nullptr;
    QListView* ListaRighe_ = nullptr;
    ModelloRighe<DdtAcqua::RigaDdtAcqua>* modello_ = nullptr;
    QGroupBox* Frm_Input_ = nullptr;
    std::array<QLineEdit*, kCampiRigaAcqua> R_DDT_{};
    QPushButton* Aggiorna_ = nullptr;
    QPushButton* Nuovo_ = nullptr;
    QLabel* pannello_ = nullptr;
};
