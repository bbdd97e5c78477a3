#pragma once

// The frame every register window stands on: the window's loading flag, leaving rules and
// status panel, the output device and printer frames, the year and period boxes with their
// leaving rules, the kind of print, the "&Ok" button and the button row, and the run of the
// register with its progress in the panel. A register window is its own selections, options
// and rules on it, laid out as it likes:
//
//   FrmRegXxx::FrmRegXxx(const ContestoFinestra& contesto, QWidget* parent)
//       : FinestraDiRegistro(contesto, {.nome = kFinestraFrmRegXxx, .titolo = ...}, parent) {
//       costruisciECarica();
//   }
//   void FrmRegXxx::costruisci() { creaAnno(...); creaPeriodo(...); tipo_ = ...; pulsanteOk()...
//   void FrmRegXxx::Form_Load() { scelteIniziali(); separatoreIniziale(...); mostraStampante();
//   void FrmRegXxx::CmdOK_Click() {
//       RichiestaXxx r;
//       scelteDellaFinestra(r);
//       const auto esito = esegui([&](const auto& pannello) { ...; return run.CmdOK(r); });
//       tornaA(esito.fuoco);
//   }

#include "core/DirezioneStampa.h"
#include "core/FinestraCaricata.h"
#include "core/GruppoOpzioni.h"
#include "registers/SceltaFinestraRegistro.h"

#include <QChar>
#include <QString>

#include <functional>
#include <initializer_list>

class CampoData;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class FinestraDiRegistro : public FinestraCaricata {
    Q_OBJECT
protected:
    struct Definizione {
        QString nome;   // object name
        QString titolo; // caption
        // The device frames; the separator's help goes to the window's status panel.
        DirezioneStampa::Opzioni direzione{};
    };

    FinestraDiRegistro(const ContestoFinestra& contesto, const Definizione& definizione,
                       QWidget* parent);

    // A window that filters events of its own passes the others on to this one.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    // Anno_Sel: four figures, yellow while it has the focus and with its help in the panel.
    // When annoCorrente, an empty box takes the current year on entering.
    QLineEdit* creaAnno(const QString& suggerimento, const QString& aiuto, bool annoCorrente);
    // TData and TDataF, "D = Data del giorno"; yellow while they have the focus when evidenziate.
    void creaPeriodo(bool evidenziate);
    // Deposito_Sel, the depots of the register.
    QComboBox* creaDeposito();
    // Anno_Sel and Deposito_Sel on a row, TData and TDataF under them, with their captions.
    QGridLayout* grigliaAnnoEPeriodo() const;
    // "&Ok" (CmdOK), which runs CmdOK_Click.
    QPushButton*
    pulsanteOk(const QString& suggerimento = QStringLiteral("Conferma l'esecuzione del programma"));
    // The buttons side by side; in the frame Frame_Pulsanti.
    static QHBoxLayout* rigaPulsanti(std::initializer_list<QWidget*> pulsanti);
    static QGroupBox* cornicePulsanti(std::initializer_list<QWidget*> pulsanti);
    // Ultima_riga, the company line that mostraStampante fills.
    QLabel* creaRigaAzienda();

    // On loading: the first kind of print and the printer chosen, "&Scegli" enabled.
    void scelteIniziali();
    // On loading: the separator 124 ("|"), its box closed.
    void separatoreIniziale(QChar& separatore);
    // The printer in use, and the company in its line.
    void mostraStampante();

    // The code of the depot chosen; "" none.
    QString depositoScelto() const;
    // The kind of print chosen; -1 none.
    int tipoScelto() const;
    // The kind of print, the device, the period, the year and the caption.
    void scelteDellaFinestra(SceltaFinestraRegistro& scelta) const;

    // The rule of Anno_Sel. A year before 2000 keeps the focus in the box, untold. Controllato:
    // a year the stock has no exercise for is told and keeps it too; the state of the exercise
    // goes to statoEsercizio_. A year taken goes into anno (0 when the box is empty), then poi
    // runs and the panel is emptied.
    enum class Esercizio { NonControllato, Controllato };
    EsitoRegola uscitaAnno(qint16& anno, Esercizio esercizio, const std::function<void()>& poi);
    // The rule of the period's end, once read into fine (yyyymmdd, "" none): an end before the
    // start is refused with the focus on fuoco; a real end gives the register its year (when
    // anno is given), then poi runs.
    EsitoRegola uscitaFine(const QString& inizio, const QString& fine, const QString& fuoco,
                           qint16* anno, const std::function<void()>& poi);
    // The rule of Sep_Campo: the panel emptied, the code checked into separatore.
    EsitoRegola uscitaSeparatore(QChar& separatore);

    // Runs a register with the loading flag raised and its progress in the panel, which is
    // emptied after: corsa gets what shows a text in the panel and returns the run's result.
    template <typename Corsa> auto esegui(Corsa corsa) {
        const auto guardia = regole_.guardia();
        auto esito = corsa(mostraNelPannello());
        svuotaPannello();
        return esito;
    }
    std::function<void(const QString&)> mostraNelPannello();
    void svuotaPannello();
    // The focus on the control a run names; "" leaves it where it is.
    void tornaA(const QString& fuoco);
    // The window of that name opened modally over this one, with the loading flag raised.
    void apriModale(const QString& nome);

    virtual void CmdOK_Click() = 0;

    QLabel* pannello_;
    DirezioneStampa direzione_;
    GruppoOpzioni tipo_; // the kinds of print (Tstampa), made by the window
    QLineEdit* annoSel_ = nullptr;
    QComboBox* depositoSel_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    QString statoEsercizio_; // of the year last taken with its exercise controlled

private:
    bool annoCorrente_ = false;
};
