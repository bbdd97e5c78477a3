#pragma once

// The frame the import windows stand on: description and last transfer, the period, the number
// and series range, the parameter frame with its edit toggle and save button, OK, Fine Lavoro,
// the manual, the status panel and the company line. A window gives the table of what is its
// own (Differenze, kept in its folder) and its parameter boxes, and runs its save and, through
// esegui, its import:
//
//   Q_ImpXx::Q_ImpXx(const ContestoFinestra& c)
//       : FinestraCaricata(c, {.nome = kFinestraQ_ImpXx, .titolo = differenzeXx().didascalia},
//                          nullptr),
//         cornice_(*this, contesto_, regole_, differenzeXx(), kBoxXx) {
//       costruisciECarica();
//   }
//   void Q_ImpXx::costruisci() {
//       g->addWidget(cornice_.boxParametro(4, 30)); ...
//       cornice_.costruisci(g, nullptr);
//       connect(cornice_.ok(), &QPushButton::clicked, this, [this] { CmdOK_Click(); });
//   }

#include "core/ParametriCondivisi.h"
#include "core/RegoleUscita.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CampoData;
class ContestoFinestra;
class MotoreImport;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct PassiImport;
struct StatoSuite;

class CorniceImport {
public:
    // Parameter boxes prima to ultima.
    struct Caselle {
        int prima = 0;
        int ultima = 0;
        bool contiene(int indice) const { return indice >= prima && indice <= ultima; }
    };
    // How a parameter box keeps its text once left (the source folder, box 4, always keeps its
    // case and gets the system's separator).
    enum class Lascia {
        ComeScritto,
        Maiuscolo, // trimmed, upper case
        Rifilato,  // trimmed, case kept
        Riempito,  // blanks added up to the box's length
    };
    struct RegolaCaselle {
        Caselle caselle;
        Lascia lascia = Lascia::ComeScritto;
    };
    // A start date not typed whole: refused as no date, or taken as an empty box (today's date
    // proposed, and the end date waits for it).
    enum class DataParziale { Errata, Vuota };

    // What is a window's own; the defaults are those of a DDT import.
    struct Differenze {
        QString didascalia{};
        QString didascaliaParametri{};
        QString versione{};
        QString etichettaDataUltimo{};
        QString etichettaNumeroUltimo{};
        QString etichettaDaData = QStringLiteral("Da Data DDT");
        QString etichettaAData = QStringLiteral("A   Data DDT");
        QString etichettaDaNumero = QStringLiteral("Da Numero DDT");
        QString etichettaANumero = QStringLiteral("A   Numero DDT");
        QString nomeNumero = QStringLiteral("N_DDT"); // with "_0" and "_1"
        QString nomeAlfa = QStringLiteral("Alfa_DDT");
        int lunghezzaAlfa = 1;
        bool alfaVisibili = true;
        QString didascaliaVaria = QStringLiteral("Varia i parametri");
        QString suggerimentoVaria =
            QStringLiteral("Attiva la maschera dei parametri per la gestione dei DDT");
        QString manuale{};
        QString pannello = QStringLiteral("pannello");
        // The refusal of a period over two years.
        QString cavalloEsercizi{};
        // The boxes with the key filter of type 1 (TipoCampo::DecimaleConVirgola).
        QList<Caselle> caselleNumeriche{};
        // How a box keeps its text once left: the first range holding it, else altrimenti.
        QList<RegolaCaselle> lasciate{};
        Lascia altrimenti = Lascia::ComeScritto;
        // The boxes recoloured by the edit toggle.
        QList<Caselle> modificabili{};
        DataParziale dataParziale = DataParziale::Errata;
    };

    // Box name of an element of a control array: "Tx_Par_Tra_9".
    static QString nomeElemento(const QString& matrice, int indice);

    // The key filter type of parameter box indice.
    static qint16 tipoTastoParametro(const Differenze& d, int indice);
    // The text of parameter box indice once left; lunghezzaMassima is the box's maximum length.
    static QString parametroLasciato(const Differenze& d, int indice, const QString& testo,
                                     int lunghezzaMassima);
    // Whether parameter box indice is recoloured by the edit toggle.
    static bool parametroModificabile(const Differenze& d, int indice);

    // The refusal of a date box whose text is no calendar date: the error report, the focus
    // kept.
    static EsitoRegola dataNonValida(const QString& nomeBox);
    // The date a masked box denotes, when it is one.
    static std::optional<QDate> dataDelBox(const QString& testo);

    // A date box left: the rule's result and, when the box holds a date, that date as yyyymmdd.
    struct UscitaData {
        EsitoRegola esito;
        std::optional<QString> aaaammgg;
    };
    // A box's text read as a date: its value shown again and kept as yyyymmdd, or the refusal
    // of dataNonValida.
    static UscitaData dataLetta(const QString& nomeBox, const QString& testo);
    // The start date TData left.
    static UscitaData uscitaDataIniziale(const QString& testo, const QDate& oggi,
                                         DataParziale parziale = DataParziale::Errata);
    // The end date TDataF left; dataIniziale: the start date text (yyyymmdd) as the window
    // keeps it.
    static UscitaData uscitaDataFinale(const QString& testo, const QString& testoIniziale,
                                       const QString& dataIniziale, const QDate& oggi,
                                       DataParziale parziale = DataParziale::Errata);

    // A number box (nome_0 or nome_1) left, with the texts of both boxes.
    static EsitoRegola uscitaNumero(const QString& nome, int indice, const QString& primo,
                                    const QString& ultimo);
    // An alphanumeric box (nome_0 or nome_1) left, with the texts of both boxes.
    static EsitoRegola uscitaAlfa(const QString& nome, int indice, const QString& primo,
                                  const QString& ultimo);

    // contesto and regole are the window's; the table outlives the frame.
    CorniceImport(QWidget& finestra, const ContestoFinestra& contesto, RegoleUscita& regole,
                  const Differenze& differenze, int numeroBox);
    CorniceImport(const CorniceImport&) = delete;
    CorniceImport& operator=(const CorniceImport&) = delete;

    // Parameter box indice (Tx_Par_Tra_<indice>) with its key filter and leaving rule.
    QLineEdit* boxParametro(int indice, int lunghezza, const QString& suggerimento = QString());
    // The frame's controls, laid out on the window with its parameter frame content and, when
    // given, its "Altre Selezioni" frame.
    void costruisci(QGridLayout* parametri, QWidget* altreSelezioni);
    // What a window's Form_Load loads into the frame: its parameter records, opened in this
    // order (each inserted with its default row when missing), and its boxes' texts from them.
    struct Caricamento {
        struct Record {
            QString codRec;
            VettoreParametri predefinito;
        };
        QList<Record> record;
        // The boxes' texts, box 0 first, from the records as read.
        std::function<QList<QString>(const QList<VettoreParametri>& letti)> caselle;
        int primaCasella = 1; // the boxes before it are left as they are
        // Boxes emptied and closed whatever the records hold.
        std::optional<Caselle> vuoteEChiuse = std::nullopt;
    };
    // The loading step: the records opened (letti, as read), the boxes filled, the load
    // finished. False after it has shown the failure of one, and the window does not open.
    bool carica(const Caricamento& caricamento, QList<VettoreParametri>& letti);
    // The edit toggle: the parameter frame and the save button open or closed.
    void impostaModifica(bool attiva);
    // A message with the window caption as title.
    void informa(const QString& testo);

    QLineEdit* box(int indice) const { return Tx_Par_Tra_[std::size_t(indice)]; }
    QString testo(int indice) const;
    void imposta(int indice, const QString& testo);
    // The parameter record codRec written with valori; a failure is reported. true when written.
    bool scriviParametri(const QString& codRec, const VettoreParametri& valori);
    // After a run that took something: boxes 2 and 3 show the last date and number, which go to
    // the record codRec over copia (the number as registrato); copia follows when written.
    void ricordaUltimo(VettoreParametri& copia, const QString& codRec, const QString& data,
                       const QString& numero, const QString& registrato);

    // The "&Ok" of the window: the period within one year, then the import run of the engine.
    void esegui(MotoreImport& motore, const PassiImport& passi);

    CampoData* dataInizialeBox() const { return TData_; }
    // The period as left, yyyymmdd (empty until its box is left with a date).
    const QString& dataIniziale() const { return dataIniziale_; }
    const QString& dataFinale() const { return dataFinale_; }
    QLineEdit* numero(int indice) const { return N_DDT_[indice]; }
    QLineEdit* alfa(int indice) const { return Alfa_DDT_[indice]; }
    QCheckBox* variaPar() const { return Varia_Par_; }
    QPushButton* salva() const { return Cmd_Salva_; }
    QPushButton* ok() const { return CmdOK_; }
    // Row 3 of the period's grid is free for the window's own boxes.
    QGridLayout* grigliaPeriodo() const { return grigliaPeriodo_; }

private:
    void regolaPeriodo();
    // The end of the load, once the boxes are filled.
    void finisciCaricamento();

    QWidget& finestra_;
    const ContestoFinestra& contesto_;
    StatoSuite& suite_;
    RegoleUscita& regole_;
    const Differenze& d_;
    std::vector<QLineEdit*> Tx_Par_Tra_;
    CampoData* TData_ = nullptr;
    CampoData* TDataF_ = nullptr;
    QLineEdit* N_DDT_[2] = {};
    QLineEdit* Alfa_DDT_[2] = {};
    QCheckBox* Varia_Par_ = nullptr;
    QGroupBox* Frm_Par_ = nullptr;
    QPushButton* Cmd_Salva_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QGridLayout* grigliaPeriodo_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* Ultima_riga_ = nullptr;
    QString dataIniziale_;
    QString dataFinale_;
};
