/*
 * Builds the output-choice frames of a printing window and ties their controls to the option
 * picked. A click on an option arrives at dstampa_Click, which sets the printer button and the
 * separator box to match. The separator's error message and the printer change both run under the
 * window's loading flag, which is held by reference like the print state, so both must outlive
 * this object.
 */
#include "core/DirezioneStampa.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriStampante.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "platform/Dialoghi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

DirezioneStampa::DirezioneStampa(QWidget& finestra, StatoStampa& stampa, qint16& inCaricamento,
                                 const Opzioni& opzioni)
    : stampa_(stampa), inCaricamento_(inCaricamento) {
    // The callback uses scegli_ and sepCampo_, still null here, so it may run only once both are
    // created below.
    const GruppoOpzioni gruppo = creaGruppoOpzioni(
        finestra,
        {QStringLiteral("Direzione Stampa"),
         opzioni.nomeCornice,
         QStringLiteral("dstampa"),
         {{opzioni.didascalie[0], {}}, {opzioni.didascalie[1], {}}, {opzioni.didascalie[2], {}}},
         0,
         opzioni.avviso},
        [this](int indice) { dstampa_Click(indice); });
    cornice_ = gruppo.cornice;
    for (size_t i = 0; i < dstampa_.size(); ++i)
        dstampa_[i] = gruppo.opzioni[i];
    // The options fill columns 0 to 2: the label takes 3 and the box 4, or the box takes 3 when
    // there is no label.
    int colonna = static_cast<int>(dstampa_.size());
    if (opzioni.etichettaSeparatore)
        gruppo.griglia->addWidget(new QLabel(QStringLiteral("Sep.Campo")), 0, colonna++);
    sepCampo_ = new QLineEdit;
    sepCampo_->setObjectName(QStringLiteral("Sep_Campo"));
    sepCampo_->setMaxLength(3);
    sepCampo_->setToolTip(
        QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"));
    CampoEvidenziato::installa(sepCampo_, {opzioni.pannello, opzioni.aiutoSeparatore, false});
    FiltroTasti::installa(sepCampo_, TipoCampo::DecimaleConVirgola);
    gruppo.griglia->addWidget(sepCampo_, 0, colonna);

    corniceStampante_ = new QGroupBox(QStringLiteral("Stampante Scelta"));
    if (!opzioni.nomeCorniceStampante.isEmpty())
        corniceStampante_->setObjectName(opzioni.nomeCorniceStampante);
    auto* strato = new QHBoxLayout(corniceStampante_);
    scegli_ = pulsante(QStringLiteral("scegli"), QStringLiteral("&Scegli"),
                       QStringLiteral("Consente di cambiare la stampante di lavoro"));
    nomeStampante_ = new QLabel;
    nomeStampante_->setObjectName(QStringLiteral("Nome_Stampante"));
    if (opzioni.nomeStampantePrima)
        strato->addWidget(nomeStampante_);
    strato->addWidget(scegli_);
    if (!opzioni.nomeStampantePrima)
        strato->addWidget(nomeStampante_);
    // With finestra as context the connection ends with the window, but the lambda holds this
    // object, which must live as long as the button can be clicked.
    QObject::connect(scegli_, &QPushButton::clicked, &finestra, [this] { scegli_Click(); });
}

qint16 DirezioneStampa::dispositivo() const {
    return dstampa_[1]->isChecked()   ? Dispositivo::Video
           : dstampa_[2]->isChecked() ? Dispositivo::File
                                      : Dispositivo::Stampa;
}

void DirezioneStampa::mostraStampante() {
    QString didascalia;
    Scelta_Stampante(stampa_, didascalia);
    nomeStampante_->setText(didascalia);
}

void DirezioneStampa::soloStampanteOFile(bool definitiva) {
    if (definitiva) {
        dstampa_[1]->setEnabled(false);
        // This replaces a File choice too; the user can still pick File afterwards. The other
        // branch only offers Video again and does not bring back the earlier choice.
        dstampa_[0]->setChecked(true);
    } else {
        dstampa_[1]->setEnabled(true);
    }
}

EsitoRegola DirezioneStampa::uscitaSepCampo(Dialoghi& dialoghi, QChar& separatore) {
    const EsitoSeparatoreCampo s = verificaSeparatoreCampo(sepCampo_->text());
    // Written back before the outcome is tested, so a refused code also shows as it was read.
    sepCampo_->setText(s.testo);
    EsitoRegola e;
    if (!s.separatore) {
        {
            // The inner block limits the guard to the message, so it is gone before the caller
            // acts on the focus request.
            const GuardiaCaricamento guardia(inCaricamento_);
            dialoghi.messaggio(s.messaggio, QStringLiteral("Errore"), Dialoghi::Icona::Avviso);
        }
        e.fuoco = sepCampo_->objectName();
        return e;
    }
    separatore = *s.separatore;
    return e;
}

// Index 0 enables the button, 2 opens the separator box, and 1 leaves both off.
void DirezioneStampa::dstampa_Click(int indice) {
    scegli_->setEnabled(indice == 0);
    impostaApertura(*sepCampo_, indice == 2);
}

void DirezioneStampa::scegli_Click() {
    const GuardiaCaricamento guardia(inCaricamento_);
    cambiaStampante(stampa_, *nomeStampante_);
}

// Only texts change, so the indexes and dispositivo() keep their meaning; the captions given in
// Opzioni are overwritten.
void impostaStampaLista(DirezioneStampa& direzione) {
    const std::array<std::pair<QString, QString>, 3> opzioni{{
        {QStringLiteral("Stampa"), QString()},
        {QStringLiteral("Video"), QStringLiteral("Invia al video le informazioni della stampa")},
        {QStringLiteral("File"), QStringLiteral("Invia su file  le informazioni messe in stampa")},
    }};
    for (int i = 0; i < 3; ++i) {
        direzione.opzione(i)->setText(opzioni[static_cast<size_t>(i)].first);
        // The empty string of the first option clears its tooltip.
        direzione.opzione(i)->setToolTip(opzioni[static_cast<size_t>(i)].second);
    }
    direzione.corniceStampante()->setTitle(QStringLiteral("Parametri di Stampa"));
    direzione.scegli()->setText(QStringLiteral("&Imposta"));
    direzione.scegli()->setToolTip(QStringLiteral("Consente di impostala stampante"));
}
