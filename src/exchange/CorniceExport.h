#pragma once

// The frame of the export windows: period, file date, number and series range, depot list,
// output direction with its separator, printer choice, parameter boxes unlocked by
// "Varia i Parametri di Esportazione", manual, exit and run button. What differs per window is
// its table of Differenze, kept in its folder; what a window adds (its record, its boxes'
// meaning, its run) is its own code on top.
//
//   CorniceExport cornice(*this, suite_, In_Caricamento_, regole_, differenzeXx());
//   layout->addWidget(cornice.selezione());  ...  cornice.carica(host);
//   cornice.Data_Iniziale(), cornice.Car_Sep(), cornice.dispositivo() ...

#include "core/CursoreAttesa.h"
#include "core/DirezioneStampa.h"
#include "core/ParametriCondivisi.h"
#include "core/RegoleUscita.h"
#include "exchange/CorniceImport.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class CampoData;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
struct ContestoSuite;
struct StatoSuite;

class CorniceExport {
public:
    enum class PrimaData { Oggi, PrimoDelMese };

    // A parameter box of the window: its index, label (none when empty), length and tip.
    struct Casella {
        int indice = 0;
        QString etichetta;
        int lunghezza = 30;
        QString suggerimento;
    };

    // The window's own leaving rule of a parameter box: the box's result and what follows from
    // it; nullopt leaves the frame's rule.
    using RegolaCasella = std::optional<EsitoRegola> (*)(int indice, const QString& testo);

    // What is a window's own.
    struct Differenze {
        QString didascaliaSelezione = QStringLiteral("Selezioni su DDT");
        QString etichettaDa = QStringLiteral("Da Data DDT");
        QString etichettaA = QStringLiteral("A Data DDT");
        bool oraETipoRecord = false; // hour Alfa_DDT(2), record type Alfa_DDT(3), Solo_Anagrafiche
        QString etichettaCreazione = QStringLiteral("Data Creaz.File "); // of Dt(2)
        bool tuttiDepositi = true; // the check box Tutti_i_Depositi
        PrimaData primaData = PrimaData::Oggi;
        qint16 tastoNumeri = 1;        // key filter of N_DDT (TipoCampo::DecimaleConVirgola)
        bool numeriMaiuscoli = false;  // N_DDT trimmed and upper case on leaving
        bool direzioneVisibile = true; // output and printer frames
        QString separatoreVuoto = QStringLiteral("9"); // what an empty Sep_Campo becomes
        bool flgExcel = true;                          // a separator of 9 makes the file a workbook
        int primaVaria = 2;                            // boxes recoloured by Varia_Par
        int ultimaVaria = 13;
        int ultimaCasella = 13;    // Tx_Par_Tra(0) to (ultimaCasella)
        QList<int> caselleTipo1{}; // boxes with the key filter of type 1
        int cifreProgressivo = 0;  // box 10 zero-filled to these digits (0: no rule)
        // Box 0 is a parameter like the others: it has a leaving rule and opens with Varia_Par.
        bool casellaZeroParametro = false;
        // The run button only while the parameters are closed.
        bool eseguiAParametriChiusi = false;
        RegolaCasella regolaPropria = nullptr;
        QString manuale{};
        QString prefissoListato{}; // of the listing file name
        QString versione{};        // Vr_Prg
        QList<Casella> caselle{};  // the parameter boxes, in the order they are laid out
    };

    // The leaving rules, without widgets: the result and the box's date when it holds one.
    using UscitaData = CorniceImport::UscitaData;
    // Dt(0) and Dt(2): an empty box is told and gets today, keeping the focus.
    static UscitaData uscitaDataObbligatoria(const QString& nome, const QString& testo,
                                             const QDate& oggi);
    // Dt(1): an empty box silently gets today; before the start date it is told and the focus
    // goes to Dt(0).
    static UscitaData uscitaDataFinale(const QString& testo, const QString& dataIniziale,
                                       const QDate& oggi);
    // The hour box Alfa_DDT(2): "hhmm", zeros added on the right; hours over 24 or minutes over
    // 59 (or other characters than digits) refused with the box at "0000".
    static EsitoRegola uscitaOra(const QString& testo);
    // The record type of a customers-only run: C1, C2, C3, C5, C7 or C8 exactly.
    static EsitoRegola uscitaTipoRecord(const QString& testo);
    // The period of a run (aaaammgg dates) and whether its creation date is missing: the first
    // refusal with the box that takes the focus, none when the run may go.
    static std::optional<EsitoRegola> controllaPeriodo(const QString& dataIniziale,
                                                       const QString& dataFinale,
                                                       bool creazioneMancante);
    // A parameter box's text once left: trimmed and upper case; the folder (box 2) keeps its
    // case and gets the system's separator; box 10 zero-filled when the window asks it.
    static QString parametroLasciato(const Differenze& d, int indice, const QString& testo);
    // The listing's file name proposed for "File".
    static QString nomeListato(const Differenze& d, const QString& dataFinale, bool excel);

    // The table outlives the frame.
    CorniceExport(QWidget& finestra, StatoSuite& suite, qint16& inCaricamento, RegoleUscita& regole,
                  const Differenze& differenze);
    CorniceExport(const CorniceExport&) = delete;
    CorniceExport& operator=(const CorniceExport&) = delete;

    // The frames, unparented, for the window's layout.
    QGroupBox* selezione() const { return selezione_; }
    QGroupBox* direzione() const { return direzione_.cornice(); }
    QGroupBox* stampante() const { return direzione_.corniceStampante(); }
    QGroupBox* parametri() const { return frmPar_; }
    QCheckBox* variaPar() const { return variaPar_; }
    QCheckBox* tuttiIDepositi() const { return tuttiDepositi_; }
    QCheckBox* soloAnagrafiche() const { return soloAnagrafiche_; }
    QPushButton* salva() const { return cmdSalva_; }
    QPushButton* esegui() const { return ricerca_; }
    QPushButton* help() const { return help_; }
    QPushButton* fine() const { return fine_; }
    QLabel* pannello() const { return pannello_; }
    QLabel* ultimaRiga() const { return ultimaRiga_; }
    QLabel* versione() const { return versione_; }
    QLineEdit* casella(int indice) const { return txParTra_.at(static_cast<size_t>(indice)); }
    QLabel* etichetta(int indice) const { return lbParTra_.at(static_cast<size_t>(indice)); }
    CampoData* data(int indice) const { return dt_.at(static_cast<size_t>(indice)); }
    QLineEdit* numero(int indice) const { return nDdt_.at(static_cast<size_t>(indice)); }
    QLineEdit* alfa(int indice) const { return alfaDdt_.at(static_cast<size_t>(indice)); }
    QComboBox* depositi() const { return depositoSel_; }

    // The load's part of the frame: "Video", the dates, the depot list, the separator and the
    // printer, the company line, the frame locked (unlocked when varia).
    void carica(const ContestoHost& host, bool varia);
    // What a window's Form_Load loads: its record and what shows it.
    struct Caricamento {
        // The record opened, inserted with its default row when missing (creato then).
        std::function<Lettura<VettoreParametri>(ContestoSuite& suite, bool& creato)> apri;
        int ultimaCasella = 0; // boxes 1 to it show the record's fields of the same number
        // A check box ticked when the record's field holds a number other than 0.
        struct Spunta {
            QCheckBox* casella = nullptr;
            int campo = 0;
        };
        std::optional<Spunta> spunta = std::nullopt;
        // The window's own load, after the frame's.
        std::function<void(bool creato)> propria = {};
        // The window's export, as recuperaInterrotta takes it.
        QString esportazione;
        QString voci;
    };
    // The loading step: the record read into copia, its boxes, the frame's load, the window's
    // own, the run an earlier one left put right. false after the failure of the read is
    // reported, and the window does not open.
    bool carica(const ContestoHost& host, const Caricamento& caricamento, VettoreParametri& copia);
    // Leggi_Lista_MG_DEPOSITI: the depots of kind 0 in code order, the first chosen.
    void Leggi_Lista_MG_DEPOSITI(const ContestoHost& host);
    // Varia_Par clicked: the frame and its boxes opened or closed.
    void Varia_Par_Click();

    // The window laid out: on the left the head frame over the selection, output and printer
    // frames; on the right what stands over the parameters (none when null), the parameters and
    // what goes under them; then the buttons, an extra one after the run button, and the panel
    // and last line.
    void disponi(QWidget* testata, QLayout* sopraParametri, QWidget* sottoParametri = nullptr,
                 QPushButton* pulsanteExtra = nullptr);
    // An information message under the window's title, the leaving rules held.
    void messaggio(const QString& testo);
    // What a run of the window's export (its name and what it sends, as its run gives them to
    // ConsegnaFile) killed meanwhile left in its folder, put right and told: as the window opens.
    void recuperaInterrotta(const ContestoHost& host, const QString& esportazione,
                            const QString& voci);
    // The folder box of a save: when it is empty (or `mancaAltro`) `avviso` is told and the box
    // gets the focus; otherwise it gets the system's separator.
    bool cartellaPerSalvare(int indice, const QString& avviso, bool mancaAltro = false);
    // A file name a save would store (made of box indice's text): one that would lead out of
    // the destination folder is told (parteDiPercorsoAmmessa) and the box gets the focus.
    bool nomeFileAmmesso(const QString& nome, int indice);
    // A run under the wait cursor with the leaving rules held; what it tells goes to the panel.
    template <typename Corsa> auto eseguiCorsa(Corsa corsa) {
        const auto guardia = regole_.guardia();
        CursoreAttesa attesa;
        return corsa([this](const QString& testo) { avanzamento(testo); });
    }
    // The focus to the window's control of that name, when there is one.
    void fuocoA(const QString& nome);

    const QString& Data_Iniziale() const { return dataIniziale_; }
    const QString& Data_Finale() const { return dataFinale_; }
    const QString& Data_Creazione() const { return dataCreazione_; }
    QChar Car_Sep() const { return carSep_; }
    qint16 Flg_Excel() const { return flgExcel_; }
    // Dispositivo_Stampa of the chosen option: "File" a workbook when Flg_Excel is 1.
    qint16 dispositivo() const;
    // The depot code: the first three characters of the chosen line.
    QString deposito() const;

private:
    void costruisciSelezione();
    // Hour, record type and Solo_Anagrafiche from that row of the selection: the row after them.
    int costruisciOraETipoRecord(QGridLayout& griglia, int riga);
    void aggiungiRegoleSelezione();
    void costruisciDirezione();
    void costruisciParametri();
    void costruisciPulsanti();
    void avanzamento(const QString& testo);
    void dstampa_Click(int indice);
    EsitoRegola Sep_Campo_LostFocus();
    void Solo_Anagrafiche_Click();

    QWidget& finestra_;
    StatoSuite& suite_;
    qint16& inCaricamento_;
    RegoleUscita& regole_;
    const Differenze& d_;

    QGroupBox* selezione_ = nullptr;
    std::array<CampoData*, 3> dt_{};
    std::array<QLineEdit*, 2> nDdt_{};
    std::array<QLineEdit*, 4> alfaDdt_{};
    QComboBox* depositoSel_ = nullptr;
    QCheckBox* soloAnagrafiche_ = nullptr;
    DirezioneStampa direzione_;
    QGroupBox* frmPar_ = nullptr;
    std::array<QLineEdit*, 14> txParTra_{};
    std::array<QLabel*, 14> lbParTra_{};
    QCheckBox* variaPar_ = nullptr;
    QCheckBox* tuttiDepositi_ = nullptr;
    QPushButton* cmdSalva_ = nullptr;
    QPushButton* ricerca_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* fine_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    QLabel* versione_ = nullptr;

    QString dataIniziale_;
    QString dataFinale_;
    QString dataCreazione_;
    QChar carSep_ = QLatin1Char('|');
    qint16 flgExcel_ = 1;
};
