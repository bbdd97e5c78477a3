#include "shell/Q_QxMenu.h"

#include "platform/Dialoghi.h"
#include "shell/StatoSuite.h"
#include "shell/TitoloPannello.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <utility>

Q_QxMenu::Q_QxMenu(StatoSuite& stato, FinestreAvvio& finestre, Avvio::ControlliAzienda controlli,
                   QWidget* parent)
    : QMainWindow(parent), stato_(stato), avvio_(stato, finestre, std::move(controlli)) {
    setObjectName(QStringLiteral("Q_QxMenu"));
    setWindowTitle(QStringLiteral("Suite di  programmi per il mondo di q/ "));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(pannello_, 1);
    statusBar()->setSizeGripEnabled(false);
    creaMenu();
    resize(800, 120);
    setFixedSize(size());
}

void Q_QxMenu::creaMenu() {
    QAction* sceAzi = menuBar()->addAction(QStringLiteral("&Scelta Azienda"));
    sceAzi->setObjectName(QStringLiteral("M_Sce_Azi"));
    connect(sceAzi, &QAction::triggered, this, &Q_QxMenu::Scelta_Azienda);
    QAction* esci = menuBar()->addAction(QStringLiteral("&Uscita"));
    esci->setObjectName(QStringLiteral("Uscita"));
    connect(esci, &QAction::triggered, this, &Q_QxMenu::uscita);
}

Avvio::Esito Q_QxMenu::avvia() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    const Avvio::Esito esito = avvio_.esegui();
    if (esito == Avvio::Esito::Pronto)
        mostraTitoloPannello();
    return esito;
}

void Q_QxMenu::mostraTitoloPannello() {
    setWindowTitle(titoloPrincipale(stato_));
    pannello_->setText(testoPannelloPrincipale(stato_));
}

void Q_QxMenu::Scelta_Azienda() {
    if (avvio_.cambiaAzienda() == Avvio::Esito::Termina) {
        avvio_.chiudi();
        emit programmaTerminato();
        return;
    }
    mostraTitoloPannello();
}

void Q_QxMenu::uscita() {
    if (stato_.dialoghi.domandaSiNo(QStringLiteral("Confermi l'Uscita da q/lutem ?"),
                                    QStringLiteral("Conferma"), Dialoghi::Icona::Domanda))
        close();
}

void Q_QxMenu::closeEvent(QCloseEvent* evento) {
    // Function windows close normally first, so that their own closing steps run.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra != this && finestra->isVisible())
            finestra->close();
    }
    avvio_.chiudi();
    evento->accept();
}
