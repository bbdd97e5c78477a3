#pragma once

// The frame of the code-table windows: the "Scelta Lavoro" choice between editing the table
// and printing it; the editing frame Frm_Car_Var with the code Cod_Rec, the description
// Des_Tab and the buttons Salva and Rimuovi; the print frame Stampa with the code range
// Rec_Sel_0 and Rec_Sel_1, Anche_Obsoleti, Dt_Stampa, Cms_Stampa, the output device and the
// printer; the manual, CmdExit and Ultima_riga. A window adds its own columns to the editing
// frame, its lookups and its rules, and runs its own save, removal and print.
//
//   CorniceTabellaCodici cornice_{*this, stato_, In_Caricamento_, regole_,
//                                 {.manuale = "Q_TB_XXX.pdf", ...}};  // after regole_
//   cornice_.griglia()->addWidget(nota, 2, 1);    // the window's own columns
//   cornice_.impagina();
//   cornice_.apri(Fl_Ritorno == 1, true);          // in Form_Load

#include "core/DirezioneStampa.h"
#include "platform/Dialoghi.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class CampoData;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class RegoleUscita;
struct StatoSuite;

class CorniceTabellaCodici {
public:
    enum class Disposizione {
        UnPosto,    // the editing and the print frame in one place, the one of the work shown
        Affiancate, // the print frame beside the editing frame, enabled with its work
    };

    struct Opzioni {
        QString manuale{}; // the manual the Help button opens
        Disposizione disposizione = Disposizione::UnPosto;
        // The work chosen by the user moves the focus to its first field.
        bool fuocoAlCambio = false;

        QString titoloCaricamento{}; // caption of Frm_Car_Var
        QString nomeEtichettaCodice{};
        QString etichettaCodice = QStringLiteral("Codice");
        int lunghezzaCodice = 15; // 0: no limit
        qint16 tipoCodice = 0;    // key filter of Cod_Rec (TipoCampo), -1 none
        QString aiutoCodice{};
        QString nomeEtichettaDescrizione{};
        QString etichettaDescrizione = QStringLiteral("Descrizione");
        int lunghezzaDescrizione = 50;
        QString aiutoDescrizione{};
        bool taglia = false;   // code, description and range trimmed also on entering
        bool obsoleto = false; // the date box Data_Obs, placed by the window
        QString aiutoSalva = QStringLiteral("salva la Scrittura in archivio");
        QString aiutoRimuovi = QStringLiteral("Rimuove la scrittura dalla Tabella");

        int lunghezzaSelezione = 15; // Rec_Sel_0 and Rec_Sel_1
        bool ancheObsoleti = true;   // the check box Anche_Obsoleti
        bool stampaInRiga = false;   // the print frames side by side rather than stacked
        QString nomeFiltri{};        // object name of "Filtri per stampa"; "" unnamed
        QString nomeDirezione{};
        QString nomeStampante{};
        bool nomeStampantePrima = false;
    };

    // regole are the window's leaving rules, on the window's inCaricamento.
    CorniceTabellaCodici(QWidget& finestra, StatoSuite& stato, qint16& inCaricamento,
                         RegoleUscita& regole, const Opzioni& opzioni);
    CorniceTabellaCodici(const CorniceTabellaCodici&) = delete;
    CorniceTabellaCodici& operator=(const CorniceTabellaCodici&) = delete;

    // Run when the print is chosen, before its frame shows: the window's Pulisci_Campi.
    void quandoStampa(std::function<void()> pulisci) { pulisci_ = std::move(pulisci); }

    QGroupBox* sceltaLavoro() const { return sceltaLavoro_; }
    QRadioButton* tpLav(int indice) const { return tpLav_.at(static_cast<size_t>(indice)); }

    QGroupBox* frmCarVar() const { return frmCarVar_; }
    // The grid of Frm_Car_Var: the code in row 0, the description in row 1, the window's
    // columns from row 2, the buttons in a row after the last.
    QGridLayout* griglia() const { return griglia_; }
    QLabel* etichettaCodice() const { return etichettaCodice_; }
    QLineEdit* codRec() const { return codRec_; }
    QLineEdit* desTab() const { return desTab_; }
    CampoData* dataObs() const { return dataObs_; }
    QPushButton* salva() const { return salva_; }
    QPushButton* rimuovi() const { return rimuovi_; }
    // The row of Salva and Rimuovi, for a window's further buttons.
    QHBoxLayout* pulsantiCarico() const { return pulsantiCarico_; }

    QGroupBox* stampa() const { return stampa_; }
    QLineEdit* recSel(int indice) const { return recSel_.at(static_cast<size_t>(indice)); }
    QCheckBox* ancheObsoleti() const { return ancheObsoleti_; }
    CampoData* dtStampa() const { return dtStampa_; }
    QPushButton* cmsStampa() const { return cmsStampa_; }
    DirezioneStampa& direzione() { return *direzione_; }

    QPushButton* cmdExit() const { return cmdExit_; }
    QLabel* ultimaRiga() const { return ultimaRiga_; }

    // Lays the window out: sopra (a row of its own, the work choice when null) over the frames,
    // sottoCaricamento under the editing frame, then the buttons and the company line.
    void impagina(QLayout* sopra = nullptr, QWidget* sottoCaricamento = nullptr);

    // What every table window does when it opens: CmdExit reads "Ritorno" when the window
    // answers another (ritorno), the company line, the viewer chosen, today's print date, the
    // separator 124, the stored printer (conStampante), the editing work chosen.
    void apri(bool ritorno, bool conStampante);
    // Shows the frame of the chosen work.
    void Scelta_Lavoro();
    bool caricamento() const;

    qint16 dispositivo() const { return direzione_->dispositivo(); }
    // "Elaborazione Terminata" after a print that opened its device, but not on the viewer.
    void fineStampa(bool aperta, qint16 dispositivo);
    // A yes/no question with the window's rules held; Enter presses predefinita.
    bool domanda(const QString& testo, const QString& titolo,
                 Dialoghi::Risposta predefinita = Dialoghi::Risposta::Si);

private:
    void costruisciCaricamento(const Opzioni& opzioni);
    void costruisciStampa(const Opzioni& opzioni);
    void regolaData(CampoData* campo);
    void regolaTaglio(QLineEdit* campo);

    QWidget& finestra_;
    StatoSuite& stato_;
    qint16& inCaricamento_;
    RegoleUscita& regole_;
    Disposizione disposizione_;
    bool fuocoAlCambio_;
    std::function<void()> pulisci_;

    QGroupBox* sceltaLavoro_ = nullptr;
    std::array<QRadioButton*, 2> tpLav_{};
    QGroupBox* frmCarVar_ = nullptr;
    QGridLayout* griglia_ = nullptr;
    QLabel* etichettaCodice_ = nullptr;
    QLineEdit* codRec_ = nullptr;
    QLineEdit* desTab_ = nullptr;
    CampoData* dataObs_ = nullptr;
    QPushButton* salva_ = nullptr;
    QPushButton* rimuovi_ = nullptr;
    QHBoxLayout* pulsantiCarico_ = nullptr;

    QGroupBox* stampa_ = nullptr;
    std::array<QLineEdit*, 2> recSel_{};
    QCheckBox* ancheObsoleti_ = nullptr;
    CampoData* dtStampa_ = nullptr;
    QPushButton* cmsStampa_ = nullptr;
    std::optional<DirezioneStampa> direzione_;

    QPushButton* help_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
