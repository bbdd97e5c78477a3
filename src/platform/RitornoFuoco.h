#pragma once

#include <QPointer>
#include <QWidget>

// Around a modal dialog: the control that had the focus when the dialog opened gets it back,
// with its window active again, when the dialog closes. Not every platform reactivates the
// owner of a closed dialog; without this, its window would stay without a focused control and
// the next focus move would not be seen as the user leaving that control.
//
//   { const RitornoFuoco ritorno; dialogo.exec(); }
class RitornoFuoco {
public:
    RitornoFuoco();
    ~RitornoFuoco();
    RitornoFuoco(const RitornoFuoco&) = delete;
    RitornoFuoco& operator=(const RitornoFuoco&) = delete;

private:
    QPointer<QWidget> campo_;
};
