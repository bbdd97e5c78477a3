/*
 * Turns F6 in a field, a click on a linked label or a direct call into the opening of a lookup
 * list. The event filter and apri both end in apriLista, which builds the request, lets the
 * window's callback complete it, opens the list and emits lineaScelta when a line comes back. The
 * handlers of that signal write the code into the field before the focus is considered.
 */
#include "lookup/TastoF6.h"

#include "core/ContestoFinestra.h"
#include "hostdb/ContestoHost.h"
#include "lookup/LineaLista.h"
#include "lookup/List_Rec.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

ApriLista apriListaDellaFinestra(const ContestoFinestra& contesto) {
    return [&contesto](const RichiestaLista& richiesta, QWidget* parent) {
        AmbienteLista ambiente{contestoHost(contesto)};
        return apriListRec(richiesta, ambiente, parent);
    };
}

TastoF6::TastoF6(QWidget* campo, qint16 tipoLista, ApriLista apri, Completa completa)
    : QObject(campo), campo_(campo), tipoLista_(tipoLista), apri_(std::move(apri)),
      completa_(std::move(completa)) {
    campo_->installEventFilter(this);
}

TastoF6* TastoF6::installa(QWidget* campo, qint16 tipoLista, ApriLista apri, Completa completa) {
    return new TastoF6(campo, tipoLista, std::move(apri), std::move(completa));
}

TastoF6* TastoF6::installaConDescrizione(QLineEdit* campo, QLabel* descrizione, qint16 tipoLista,
                                         ApriLista apri, TagliaDescrizione taglia,
                                         Completa completa) {
    auto* f6 = installa(campo, tipoLista, std::move(apri), std::move(completa));
    // The helper is also the context object of the connection, so the lambda with its plain
    // pointer to the field is no longer called once the helper has been destroyed together with
    // that field.
    connect(f6, &TastoF6::lineaScelta, f6,
            [campo, descrizione, taglia = std::move(taglia)](const QString& linea) {
                campo->setText(codiceDaLinea(linea));
                if (descrizione)
                    descrizione->setText(taglia(linea));
            });
    return f6;
}

void TastoF6::collegaEtichetta(QLabel* etichetta) {
    etichetta->installEventFilter(this);
}

QString TastoF6::apri() {
    return apriLista(true);
}

QString TastoF6::apriLista(bool daFuori) {
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = tipoLista_;
    if (completa_)
        completa_(richiesta);
    // Read before the list opens and the signal goes out; the comparison further down then shows
    // whether the window moved the focus itself while handling the line.
    const QWidget* prima = campo_->window()->focusWidget();
    const QString linea = apri_ ? apri_(richiesta, campo_->window()) : QString();
    if (linea.isEmpty())
        return linea;
    emit lineaScelta(linea);
    // A code chosen from elsewhere (a label) lands in the field as if typed there: the field
    // takes the focus, unless the window put it somewhere, and its leaving checks run when the
    // user leaves it.
    if (daFuori && campo_->focusPolicy() != Qt::NoFocus && prima != campo_ &&
        campo_->window()->focusWidget() == prima)
        campo_->setFocus(Qt::OtherFocusReason);
    return linea;
}

bool TastoF6::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == campo_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
        apriLista(false);
        // The key is consumed here, so the field does not process F6 as well.
        return true;
    }
    if (oggetto != campo_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        apriLista(true);
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
