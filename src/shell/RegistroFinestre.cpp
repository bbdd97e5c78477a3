/*
 * Keeps the window factories by name and builds windows from them in two ways. apri keeps one
 * modeless instance per name in aperte_ and gives it the menu's last values, ultimi_; apriModale
 * builds a new instance at each call, gives it the caller's values, waits for it to close and
 * returns its answer. The QPointer entries in aperte_ become null when a window is destroyed, so a
 * closed window is simply built again at the next request.
 */
#include "shell/RegistroFinestre.h"

#include "core/ContestoFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/SopraModale.h"
#include "core/StatoSuite.h"
#include "platform/RitornoFuoco.h"

#include <QDialog>
#include <QEventLoop>

#include <memory>
#include <utility>

RegistroFinestre::RegistroFinestre(StatoSuite& stato, ParametriCondivisi& parametri)
    : stato_(stato), parametri_(parametri) {
    // The printing procedures ask for the printer settings window through the opener.
    stato_.stampa.finestre = this;
}

RegistroFinestre::~RegistroFinestre() {
    // Another opener may have taken the place since; only this object's own address is withdrawn.
    if (stato_.stampa.finestre == this)
        stato_.stampa.finestre = nullptr;
    // Windows already destroyed give a null pointer, which delete ignores.
    for (const QPointer<QWidget>& finestra : std::as_const(aperte_))
        delete finestra.data();
}

void RegistroFinestre::registra(const QString& nome, FabbricaFinestra fabbrica) {
    // Registering a name again replaces its factory; a window already open under that name is not
    // touched.
    fabbriche_.insert(nome, std::move(fabbrica));
}

RegistraFinestra RegistroFinestre::registrazione() {
    return [this](const QString& nome, FabbricaFinestra fabbrica) {
        registra(nome, std::move(fabbrica));
    };
}

bool RegistroFinestre::registrata(const QString& nome) const {
    const auto fabbrica = fabbriche_.constFind(nome);
    // An empty factory counts as not registered, which keeps the two opening methods from calling
    // it.
    return fabbrica != fabbriche_.cend() && *fabbrica;
}

QStringList RegistroFinestre::nomi() const {
    QStringList nomi = fabbriche_.keys();
    nomi.sort();
    return nomi;
}

QWidget* RegistroFinestre::aperta(const QString& nome) const {
    return aperte_.value(nome).data();
}

QWidget* RegistroFinestre::apri(const QString& nome) {
    QWidget* finestra = aperta(nome);
    if (!finestra) {
        if (!registrata(nome))
            return nullptr;
        finestra = fabbriche_.value(nome)(
            ContestoFinestra(stato_, *this, parametri_, ultimi_, ContestoFinestra::Origine::Menu));
        if (!finestra)
            return nullptr;
        // From here on the window destroys itself on closing; aperte_ only watches it.
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        fissaDimensioni(*finestra);
        aperte_.insert(nome, finestra);
    }
    // Opened from a modal window, it takes input all the same.
    appoggiaSopraModale(*finestra);
    // A minimized window would stay minimized with show(), so it is restored instead.
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

std::optional<QVariant> RegistroFinestre::apriModale(const QString& nome, const Apertura& apertura,
                                                     QWidget* padre) {
    if (!registrata(nome))
        return std::nullopt;
    // Declared before the window, hence destroyed after it: its closing work runs when the window
    // is gone.
    const RitornoFuoco ritorno;
    std::unique_ptr<QWidget> finestra(fabbriche_.value(nome)(
        ContestoFinestra(stato_, *this, parametri_, apertura, ContestoFinestra::Origine::Modale)));
    if (!finestra)
        return std::nullopt;
    // The unique_ptr owns the window and the answer is read after it closes; deletion on close
    // would destroy it too early and then twice.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    // The Window flag keeps it a window of its own; without it, a widget given a parent is drawn
    // inside that parent.
    if (padre)
        finestra->setParent(padre, finestra->windowFlags() | Qt::Window);
    fissaDimensioni(*finestra);
    if (auto* dialogo = qobject_cast<QDialog*>(finestra.get())) {
        dialogo->exec();
    } else {
        // A plain window: modal until it closes.
        finestra->setWindowModality(Qt::ApplicationModal);
        finestra->show();
        QEventLoop attesa;
        // WaitForMoreEvents sleeps until something arrives, so the wait does not keep the
        // processor busy.
        while (finestra->isVisible())
            attesa.processEvents(QEventLoop::WaitForMoreEvents);
    }
    const auto* conRisposta = dynamic_cast<const FinestraConRisposta*>(finestra.get());
    // A window that gives no answer returns an empty QVariant, which is distinct from the nullopt
    // of a window that could not be opened.
    return conRisposta ? conRisposta->risposta() : QVariant();
}

void RegistroFinestre::ricordaTipoLavoro(const QString& tipoLavoro) {
    ultimi_.Tipo_Lavoro = tipoLavoro;
}

void RegistroFinestre::ricordaVariante(qint16 variante) {
    ultimi_.Variante_Menu = variante;
}
