/*
 * Marks the line edit that has the focus, by means of an event filter installed on it. Focus-in
 * leads to entra, which colours, trims and selects, and shows the help text; focus-out leads to
 * esce, which undoes the colour and empties the panel. The filter is a child of the field, so Qt
 * deletes the two together.
 */
#include "core/CampoEvidenziato.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

CampoEvidenziato::CampoEvidenziato(QLineEdit* campo, Opzioni opzioni)
    : QObject(campo), campo_(campo), pannello_(opzioni.pannello), aiuto_(std::move(opzioni.aiuto)),
      taglia_(opzioni.taglia) {}

CampoEvidenziato* CampoEvidenziato::installa(QLineEdit* campo, Opzioni opzioni) {
    auto* comportamento = new CampoEvidenziato(campo, std::move(opzioni));
    campo->installEventFilter(comportamento);
    return comportamento;
}

bool CampoEvidenziato::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == campo_) {
        if (evento->type() == QEvent::FocusIn)
            entra();
        else if (evento->type() == QEvent::FocusOut)
            esce();
    }
    // False passes the event on: the field must still handle its own focus change.
    return false;
}

void CampoEvidenziato::entra() {
    QPalette colori = campo_->palette();
    colori.setColor(QPalette::Base, QColor(255, 255, 0));
    campo_->setPalette(colori);
    if (taglia_)
        campo_->setText(campo_->text().trimmed());
    // After the click that gave the focus, which would place the cursor.
    QTimer::singleShot(0, campo_, [campo = campo_] { campo->selectAll(); });
    campo_->selectAll();
    if (pannello_ && !aiuto_.isEmpty()) {
        pannello_->setText(aiuto_);
        // Again once the rule of the field left, which runs after this field took the focus,
        // may have emptied the panel.
        QTimer::singleShot(0, this, [this] {
            // By now the label may be gone, which QPointer reports as null, or the focus may have
            // moved on, and this help must not cover another field's.
            if (pannello_ && campo_->hasFocus())
                pannello_->setText(aiuto_);
        });
    }
}

void CampoEvidenziato::esce() {
    if (taglia_)
        campo_->setText(campo_->text().trimmed());
    QPalette colori = campo_->palette();
    colori.setColor(QPalette::Base, Qt::white);
    campo_->setPalette(colori);
    if (pannello_ && !aiuto_.isEmpty())
        pannello_->clear();
}
