#pragma once

// "Analisi Recipienti di Stoccaggio": the vessels of the work mode of its opening record, 16
// tiles a page with capacity, content and fill; in oil mode the saved balances and the timed
// refresh. A click on a tile opens Q_TB_REC modally on its vessel.
//
//   registra(kFinestraQ_VIS_CAN, [](const ContestoFinestra& c) { return new Q_VIS_CAN(c); });

#include "core/ContestoFinestra.h"
#include "lookup/TastoF6.h"
#include "platform/Dialoghi.h"
#include "vessels/VistaRecipienti.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SerbatoioVaso;

class Q_VIS_CAN final : public QDialog {
    Q_OBJECT
public:
    static const QString kTitolo;
    static constexpr int kTile = Paginazione::kPerPagina;

    explicit Q_VIS_CAN(const ContestoFinestra& contesto, ApriLista apriLista = {},
                       QWidget* parent = nullptr);

    const Paginazione& paginazione() const { return paginazione_; }
    const std::vector<VoceContenitore>& voci() const { return voci_; }
    const QString& dataSaldiSalvati() const { return Data_Saldi_Salvati_; }
    QTimer* timer() const { return Timer1_; }
    // A timer tick: skipped while a scan, a message or a modal window of the view is open.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    // "Selezioni sui Movimenti da elaborare per Deposito, Periodo "
    QGroupBox* costruisciMovimenti();
    QGroupBox* costruisciContenitori(); // "Selezioni sui Contenitori"
    // The capacity caption and the tiles of the vessels shown.
    void costruisciTessere(QVBoxLayout& principale);
    QHBoxLayout* costruisciPulsanti();
    void collegaListe(); // F6 on the depot and supplier
    void collegaPulsanti();
    void Form_Load();
    void Elabora_Click();
    void Elabora_Contenitori(bool salvaSaldi);
    void Visualizza_Da_A(const Paginazione::Intervallo& intervallo);
    void Click_Su_Contenitore(int tile);
    void Anno_Sel_LostFocus();
    void Cod_Dep_LostFocus();
    void Data_LostFocus(int indice);
    void Fornitore_LostFocus();
    void periodoDopoSaldi();
    // The saved balances set aside (the failure shown), their date then zero.
    void azzeraSaldi(const ContestoHost& h);
    void seguiDate();
    void messaggio(const QString& testo);
    bool domanda(const QString& testo, Dialoghi::Risposta predefinita = Dialoghi::Risposta::Si);
    RichiestaVista richiesta() const;
    FiltriContenitori filtri() const;
    ContestoHost host() const;

    ContestoFinestra contesto_;
    ApriLista apriLista_;
    QString tipoLavoro_;
    bool olio_ = false;
    QString Data_Saldi_Salvati_;
    bool Saldi_In_Kg_ = false;
    bool Mostra_Lotti_ = false;
    int Millisecondi_Timer_ = 0;
    QString Stato_Esercizio_Mag_;
    QString Data_Inizio_Elab_;
    QString Data_Fine_Elab_;
    QString Data_Fine_Iniziale_;
    bool Salta_Controlli_ = false;
    bool occupata_ = false; // a scan, a message or a modal window of the view is open
    bool gestendo_ = false;
    std::vector<VoceContenitore> voci_;
    Paginazione paginazione_;

    QLineEdit* Cod_Dep_ = nullptr;
    QLabel* Des_Dep_ = nullptr;
    QLineEdit* Anno_Sel_ = nullptr;
    std::array<QLineEdit*, 2> DT_{};
    QComboBox* Origine_Sel_ = nullptr;
    QComboBox* Categ_Sel_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Lb_Ori_ = nullptr;
    QLabel* Lb_Cat_ = nullptr;
    QPushButton* Elabora_ = nullptr;
    QLineEdit* Id_Cantina_ = nullptr;
    QComboBox* Tp_Recipiente_ = nullptr;
    QLineEdit* Cap_Con_ = nullptr;
    QLineEdit* Sel_Su_Cod_Art_ = nullptr;
    QLineEdit* Fornitore_ = nullptr;
    QLabel* D_Fornitore_ = nullptr;
    QCheckBox* Anche_Obsoleti_ = nullptr;
    QCheckBox* Escludi_Vuoti_ = nullptr;
    QLabel* Lb_Capacita_ = nullptr;
    std::array<QGroupBox*, kTile> Cnt_{};
    std::array<QLabel*, kTile> Capacita_{};
    std::array<QLabel*, kTile> Tot_Litri_{};
    std::array<SerbatoioVaso*, kTile> Rec_Vuo_{};
    QPushButton* Cmd_Pre_ = nullptr;
    QPushButton* Cmd_Succ_ = nullptr;
    QPushButton* CmdExit_ = nullptr;
    QPushButton* Help_ = nullptr;
    QLabel* Ultima_riga_ = nullptr;
    QTimer* Timer1_ = nullptr;
};
