#include "core/SopraModale.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The modal window the window can stand on: the active one, unless it is the window itself or
// one of the window's own.
QWidget* modaleDisponibile(const QWidget& finestra) {
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || modale == &finestra || finestra.isAncestorOf(modale))
        return nullptr;
    return modale;
}

// Child of the window it keeps: watches the modal window the window stands on and moves the
// window away before that one hides or goes.
class Appoggio final : public QObject {
public:
    explicit Appoggio(QWidget& finestra) : QObject(&finestra), finestra_(&finestra) {
        setObjectName(QStringLiteral("AppoggioSopraModale"));
    }

    void appoggia(QWidget* modale) {
        QWidget& f = *finestra_;
        if (f.parentWidget() == modale)
            return;
        if (QWidget* precedente = f.parentWidget())
            precedente->removeEventFilter(this);
        const bool visibile = f.isVisible();
        const Qt::WindowStates stato = f.windowState();
        const QRect posizione = f.geometry();
        f.setParent(modale, f.windowFlags() | Qt::Window);
        if (modale)
            modale->installEventFilter(this);
        f.setGeometry(posizione);
        f.setWindowState(stato);
        if (visibile)
            f.show();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A hidden window (closed, or going) blocks no other: the window moves to the modal
        // window still up, or stands alone, before the hidden one can take it along. A
        // minimised one is still shown.
        QWidget* modale = finestra_ ? finestra_->parentWidget() : nullptr;
        if (modale && oggetto == modale && evento->type() == QEvent::Hide && !modale->isVisible())
            appoggia(modaleDisponibile(*finestra_));
        return false;
    }

private:
    QPointer<QWidget> finestra_;
};

} // namespace

void appoggiaSopraModale(QWidget& finestra) {
    auto* appoggio = finestra.findChild<Appoggio*>(QStringLiteral("AppoggioSopraModale"),
                                                   Qt::FindDirectChildrenOnly);
    QWidget* modale = modaleDisponibile(finestra);
    if (!appoggio) {
        // A window that already belongs to another is left where it is.
        if (!modale || finestra.parentWidget())
            return;
        appoggio = new Appoggio(finestra);
    }
    appoggio->appoggia(modale);
}
