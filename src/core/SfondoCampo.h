#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The background of an input box in every state of the window: white, or the button face of
// a box the user is not to change now. Its enabling is left as it is.
inline void impostaSfondo(QWidget& campo, bool bianco) {
    QPalette colori = campo.palette();
    const QColor fondo = bianco ? QColor(Qt::white) : campo.palette().color(QPalette::Button);
    colori.setColor(QPalette::Active, QPalette::Base, fondo);
    colori.setColor(QPalette::Inactive, QPalette::Base, fondo);
    colori.setColor(QPalette::Disabled, QPalette::Base, fondo);
    campo.setPalette(colori);
}
