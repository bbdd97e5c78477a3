/*
 * Puts the print controls of a code list together and passes the user's choices to the print.
 * direzione_ holds the widgets and stampa_ the separator in force, so a change in the Sep_Campo
 * field counts only once carica or Sep_Campo_LostFocus has copied it over. The window calls carica
 * once the panel is built, and esegui then prints with the device chosen at that moment.
 */
#include "hostdocs/PannelloStampaCodici.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "platform/Dialoghi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PannelloStampaCodici::PannelloStampaCodici(QWidget& finestra, StatoStampa& stato,
                                           qint16& inCaricamento, QLabel* pannello,
                                           const StampaCodici::Elenco& elenco)
    : direzione_(finestra, stato, inCaricamento,
                 DirezioneStampa::Opzioni{.etichettaSeparatore = false, .pannello = pannello}),
      stampa_(stato, elenco), pannello_(pannello) {
    impostaStampaLista(direzione_);
    okStampa_ = pulsante(QStringLiteral("Ok_Stampa"), QStringLiteral("&Stampa"),
                         QStringLiteral("Lancia l'esecuzione della stampa"));
    // The separator and the print button on a second row of the device frame.
    auto* griglia = qobject_cast<QGridLayout*>(direzione_.cornice()->layout());
    // The field already has a cell in this grid, so it is taken out before being placed on the
    // second row. The frame's layout must be a QGridLayout, as the cast result is used directly.
    griglia->removeWidget(direzione_.sepCampo());
    griglia->addWidget(new QLabel(QStringLiteral("Sep.Campo")), 1, 0);
    griglia->addWidget(direzione_.sepCampo(), 1, 1);
    griglia->addWidget(okStampa_, 1, 2);
    auto* stampe = new QHBoxLayout;
    stampe->addWidget(direzione_.cornice());
    stampe->addWidget(direzione_.corniceStampante());
    // The layout has no parent yet; the window takes ownership when it adds strato() to its own.
    strato_ = stampe;
}

void PannelloStampaCodici::carica() {
    direzione_.opzione(1)->setChecked(true);
    direzione_.sepCampo()->setText(QString::number(StampaCodici::kSeparatorePredefinito));
    // Setting the text in code is not leaving the field, so the separator is set here as well.
    stampa_.impostaSeparatore(QChar(StampaCodici::kSeparatorePredefinito));
}

void PannelloStampaCodici::Sep_Campo_LostFocus(Dialoghi& dialoghi) {
    QLineEdit* sep = direzione_.sepCampo();
    if (sep->text().trimmed().isEmpty())
        sep->setText(QString::number(StampaCodici::kSeparatorePredefinito));
    const std::optional<QChar> separatore = StampaCodici::carattereSeparatore(sep->text());
    // On a refused code, such as 300, the print keeps its previous separator while the field still
    // shows the refused text. 59 would be taken as ";".
    if (!separatore) {
        dialoghi.messaggio(QStringLiteral("Valore non ammesso."), QStringLiteral("Errore"),
                           Dialoghi::Icona::Avviso);
        sep->setFocus();
        return;
    }
    stampa_.impostaSeparatore(*separatore);
}

void PannelloStampaCodici::esegui(QChar tipo, const QStringList& linee) {
    {
        // The inner block ends the wait cursor before the panel is cleared.
        const CursoreAttesa attesa;
        stampa_.esegui(direzione_.dispositivo(), tipo, linee);
    }
    if (pannello_)
        pannello_->clear();
}
