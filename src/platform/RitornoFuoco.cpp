/*
 * Remembers the focused widget when built and, when destroyed, restores its focus and active
 * window if it still exists and is visible.
 */
#include "platform/RitornoFuoco.h"

#include <QApplication>

RitornoFuoco::RitornoFuoco() : campo_(QApplication::focusWidget()) {}

RitornoFuoco::~RitornoFuoco() {
    QWidget* campo = campo_.data();
    if (campo == nullptr || !campo->isVisible())
        return;
    QWidget* finestra = campo->window();
    if (!campo->hasFocus())
        campo->setFocus(Qt::ActiveWindowFocusReason);
    if (!finestra->isActiveWindow())
        finestra->activateWindow();
}
