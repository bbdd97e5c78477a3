#pragma once

// The output choice of a printing window: the "Direzione Stampa" frame (printer, video, or a
// file with its field separator) and the "Stampante Scelta" frame (the printer in use and the
// button that changes it). The button is enabled only for the printer, the separator box open
// only for the file.
//
//   DirezioneStampa direzione_{*this, suite_.stampa, In_Caricamento, {}};
//   colonna->addWidget(direzione_.cornice());
//   colonna->addWidget(direzione_.corniceStampante());

#include "core/GruppoOpzioni.h"
#include "core/RegoleUscita.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct StatoStampa;

// The help of the separator box in the window's status panel.
inline const QString kAiutoSeparatoreCampo =
    QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                   "file Generato o stampato (consigliato 124 o 9)");

class DirezioneStampa {
public:
    struct Opzioni {
        QString nomeCornice{};          // object name of the direction frame; "" unnamed
        QString nomeCorniceStampante{}; // object name of the printer frame; "" unnamed
        std::array<QString, 3> didascalie{QStringLiteral("Stampante"), QStringLiteral("Video"),
                                          QStringLiteral("File")};
        bool etichettaSeparatore = true; // a "Sep.Campo" label before the separator box
        QLabel* pannello = nullptr;      // status panel for the separator's help text
        QString aiutoSeparatore = kAiutoSeparatoreCampo;
        AvvisoOpzione avviso = AvvisoOpzione::Scelta;
        bool nomeStampantePrima = false; // the printer name before the "&Scegli" button
    };

    // inCaricamento: the window's flag, raised while the printer settings window is open.
    DirezioneStampa(QWidget& finestra, StatoStampa& stampa, qint16& inCaricamento,
                    const Opzioni& opzioni);
    // Its buttons call back into it: it stays where it was built.
    DirezioneStampa(const DirezioneStampa&) = delete;
    DirezioneStampa& operator=(const DirezioneStampa&) = delete;

    QGroupBox* cornice() const { return cornice_; }
    QGroupBox* corniceStampante() const { return corniceStampante_; }
    QRadioButton* opzione(int indice) const { return dstampa_.at(static_cast<size_t>(indice)); }
    QLineEdit* sepCampo() const { return sepCampo_; }
    QPushButton* scegli() const { return scegli_; }
    QLabel* nomeStampante() const { return nomeStampante_; }

    // The Dispositivo value of the checked button (the printer when none is).
    qint16 dispositivo() const;
    // The stored printer in the printer frame.
    void mostraStampante();
    // A final print has no Video: while it is chosen Video is off and the printer checked;
    // otherwise Video is offered again.
    void soloStampanteOFile(bool definitiva);
    // The leaving rule of the separator box: the box shows the code read ("124" when blank);
    // a refused code is told (under the loading flag) and keeps the focus, a taken one goes
    // into separatore.
    EsitoRegola uscitaSepCampo(Dialoghi& dialoghi, QChar& separatore);

private:
    void dstampa_Click(int indice);
    void scegli_Click();

    StatoStampa& stampa_;
    qint16& inCaricamento_;
    QGroupBox* cornice_ = nullptr;
    QGroupBox* corniceStampante_ = nullptr;
    std::array<QRadioButton*, 3> dstampa_{};
    QLineEdit* sepCampo_ = nullptr;
    QPushButton* scegli_ = nullptr;
    QLabel* nomeStampante_ = nullptr;
};

// The frames as the list prints show them (the rate list, the link codes): the options
// "Stampa", "Video" and "File" with their tooltips, and the printer frame "Parametri di Stampa"
// whose button "&Imposta" sets the printer up.
void impostaStampaLista(DirezioneStampa& direzione);
