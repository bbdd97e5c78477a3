#include "shell/RegistroFinestre.h"

#include <utility>

RegistroFinestre::~RegistroFinestre() {
    for (const QPointer<QWidget>& finestra : std::as_const(aperte_))
        delete finestra.data();
}

void RegistroFinestre::registra(const QString& nome, Fabbrica fabbrica) {
    fabbriche_.insert(nome, std::move(fabbrica));
}

QWidget* RegistroFinestre::aperta(const QString& nome) const {
    return aperte_.value(nome).data();
}

QWidget* RegistroFinestre::mostra(const QString& nome, StatoSuite& stato) {
    QWidget* finestra = aperta(nome);
    if (!finestra) {
        const auto fabbrica = fabbriche_.constFind(nome);
        if (fabbrica == fabbriche_.cend() || !*fabbrica)
            return nullptr;
        finestra = (*fabbrica)(stato);
        if (!finestra)
            return nullptr;
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        aperte_.insert(nome, finestra);
    }
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}
