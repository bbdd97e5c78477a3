#pragma once

// "Gestione Recipienti di Stoccaggio e Silos": the storage vessels of the work mode of its
// opening record, with the movements, content and fill of one vessel in a period. From the
// menu it is modeless; another window opens it modally on one vessel (kind 9999 with the
// period, 8888 with the code alone) and reads back the code it closed on.
//
//   finestre.apriModale(kFinestraQ_TB_REC, apertura /* Tipo_Lista 9999, Filtro_Lista */, this);

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/RichiestaQ_TB_REC.h"
#include "lookup/TastoF6.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SerbatoioVaso;
class Stm_Txt;
struct ContestoHost;
struct ContestoSuite;

class Q_TB_REC final : public QDialog, public FinestraConRisposta {
    Q_OBJECT
public:
    static const QString kTitolo;

    explicit Q_TB_REC(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    QVariant risposta() const override;
    bool olio() const { return olio_; }
    bool recipienteEsistente() const { return Recipiente_Esistente_; }
    const QString& dataInizioElab() const { return Data_Inizio_Elab_; }
    const QString& dataFineElab() const { return Data_Fine_Elab_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QGroupBox* costruisciRecipiente(); // "Caricamento/Variazione Recipienti "
    QGroupBox* costruisciAcquisto(QGroupBox* frmRec);
    QGroupBox* costruisciPeriodo();   // "Deposito e Periodo Movimenti da Elaborare"
    QGroupBox* costruisciContenuto(); // "Contenuto del Recipiente"
    QHBoxLayout* costruisciPulsanti();
    void collegaListe(); // F6 on the code boxes
    void collegaPulsanti();
    void Form_Load();
    void caricaParametriOlio(ContestoSuite& cs);
    void Assegna_Date_Periodo(bool trovato, const QString& stato, const QString& inizio,
                              const QString& fine);
    bool Visualizza_Cod_Rec(const QString& codice);
    void Cod_Rec_LostFocus();
    void Cod_Rec_Scorri(bool avanti);
    void Capacita_LostFocus();
    void Cod_Fornitore_LostFocus();
    void Cod_Origine_LostFocus();
    void Tp_Silos_Cambia();
    void Anno_Sel_LostFocus();
    void Cod_Dep_LostFocus();
    void Cod_CF_LostFocus();
    void Periodo_LostFocus(QLineEdit* campo);
    void Data_LostFocus(QLineEdit* campo);
    void Salva_Click();
    void Rimuovi_Click();
    void Elabora_Click();
    void Elabora_movimenti(double saldoSalvato);
    void List_Mov_Click();
    void Pulisci_Campi_Recipiente();
    // "&Stampa ", "&Ripresa Saldi", "&Genera File": the vessel list window in that mode.
    void Lista_Click(qint16 modo);
    void mostraDescrizioneDeposito();
    QString descrizioneOrigine(const QString& codice);
    QString ragioneSociale(const QString& codice, bool& trovata);
    void messaggio(const QString& testo);
    ContestoHost host() const;

    ContestoFinestra contesto_;
    ApriLista apriLista_;
    QString tipoLavoro_;
    bool olio_ = false;
    std::optional<RichiestaQ_TB_REC> richiesta_;
    bool silenzioso_ = false; // the overfull warning of a window opened on one vessel
    bool Recipiente_Esistente_ = false;
    bool Caricamento_In_Corso_ = false;
    std::array<QString, 4> Gruppi_Merce_;
    QString Tipo_Doc_Scarico_Contestuale_;
    QString Stato_Esercizio_Mag_;
    QString Data_Inizio_Elab_;
    QString Data_Fine_Elab_;
    bool Saldi_In_Kg_ = false;
    bool Mostra_Lotti_ = false;
    QString Data_Saldi_Salvati_;
    int Altezza_Rec_Pie_ = 0;
    bool gestendo_ = false;

    QLabel* Label1_ = nullptr;
    QLabel* Label12_ = nullptr;
    QLineEdit* Cod_Rec_ = nullptr;
    QComboBox* Tp_Silos_ = nullptr;
    QLabel* Lb_TpSilos_ = nullptr;
    QLabel* Lb_Tipo_ = nullptr;
    std::array<QLineEdit*, 5> Des_Tab_{};
    std::array<QLineEdit*, 4> DT_{};
    QLineEdit* Cod_Origine_ = nullptr;
    QLabel* Des_Origine_ = nullptr;
    QLabel* Lb_Origine_ = nullptr;
    QLineEdit* Id_Cantina_ = nullptr;
    QLineEdit* Capacita_ = nullptr;
    QLabel* Lb_Capacita_ = nullptr;
    QLabel* Label11_ = nullptr;
    QComboBox* Tp_Recipiente_ = nullptr;
    QComboBox* Tp_Bevanda_ = nullptr;
    QLineEdit* Cod_Fornitore_ = nullptr;
    QLabel* Des_Fornit_ = nullptr;
    QGroupBox* Frm_Periodo_ = nullptr;
    QLineEdit* Cod_Dep_ = nullptr;
    QLabel* Des_Dep_ = nullptr;
    QLineEdit* Anno_Sel_ = nullptr;
    QLineEdit* Cod_CF_ = nullptr;
    QLabel* Ra_Soc_ = nullptr;
    QComboBox* Origine_Sel_ = nullptr;
    QComboBox* Categ_Sel_ = nullptr;
    QLabel* Lb_O_ = nullptr;
    QLabel* Lb_C_ = nullptr;
    QGroupBox* Frm_Mov_ = nullptr;
    QLabel* Lb_Cnt_ = nullptr;
    QListWidget* List_Mov_ = nullptr;
    QLabel* Tot_LT_ = nullptr;
    QLabel* Um_C_ = nullptr;
    QGroupBox* Frm_bt_ = nullptr;
    SerbatoioVaso* Rec_Vuo_ = nullptr;
    QPushButton* Salva_ = nullptr;
    QPushButton* Rimuovi_ = nullptr;
    QPushButton* Stampa_ = nullptr;
    QPushButton* Rip_Sal_ = nullptr;
    QPushButton* Genera_ = nullptr;
    QPushButton* Elabora_ = nullptr;
    QPushButton* CmdExit_ = nullptr;
    QPushButton* Help_ = nullptr;
    QLabel* Ultima_riga_ = nullptr;
    QPointer<Stm_Txt> Stm_Txt_;
};
