/*
 * Builds the main window's menu bar from the tables of MenuPrincipale and turns each triggered
 * item into its action in esegui: a window opened by name through finestre_, a manual, a company
 * change, a settings step, an information text or the exit. Start-up, company change and
 * connection parameters are left to avvio_; when one of the last two answers Termina, avvio_ is
 * closed and programmaTerminato is emitted. A window item is enabled only while finestre_ holds a
 * factory for its destination, so the items are recomputed after each registration made here,
 * after the start-up and before a menu shows.
 */
#include "shell/Q_QxMenu.h"

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/ImpostazioniModelli.h"
#include "core/Manuali.h"
#include "core/StatoSuite.h"
#include "core/TitoloPannello.h"
#include "platform/Dialoghi.h"
#include "shell/Path_Est.h"
#include "suitedb/PassiVinoSuite.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <utility>

Q_QxMenu::Q_QxMenu(StatoSuite& stato, ParametriCondivisi& parametri, FinestreAvvio& finestre,
                   Avvio::ControlliAzienda controlli, QWidget* parent)
    : QMainWindow(parent), stato_(stato), avvio_(stato, finestre, std::move(controlli)),
      finestre_(stato, parametri) {
    setObjectName(QStringLiteral("Q_QxMenu"));
    setWindowTitle(QStringLiteral("Suite di  programmi per il mondo di q/ "));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(pannello_, 1);
    statusBar()->setSizeGripEnabled(false);
    creaMenu();
    // The factory hands over a window without a parent; finestre_ keeps track of it and has it
    // destroyed when it closes.
    finestre_.registra(kFinestraPath_Est, [](const ContestoFinestra& contesto) {
        return new Path_Est(contesto.stato());
    });
    // The company change runs as a side effect of asking for a window. The nullptr tells the
    // registry that there is nothing to show or remember, so the next request runs this function
    // again.
    finestre_.registra(kFinestraCambioAzienda, [this](const ContestoFinestra&) -> QWidget* {
        Scelta_Azienda();
        return nullptr;
    });
    aggiornaVoci();
    resize(800, 120);
    setFixedSize(size());
}

void Q_QxMenu::creaMenu() {
    using namespace MenuPrincipale;
    for (const ElementoBarra& elemento : barra()) {
        const QString nome = QString::fromUtf8(elemento.nome);
        if (!elemento.didascalia) {
            // An element without a caption is a command placed straight on the bar; a name that
            // voce() does not find adds nothing.
            if (const Voce* comando = voce(nome))
                menuBar()->addAction(creaVoce(*comando));
            continue;
        }
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(elemento.didascalia));
        menu->setObjectName(nome);
        menu->menuAction()->setObjectName(nome);
        menu->setToolTipsVisible(true);
        // Factories can also reach the registry through finestre(), which does not refresh the
        // menu; recomputing before each showing covers that road.
        connect(menu, &QMenu::aboutToShow, this, &Q_QxMenu::aggiornaVoci);
        for (const Voce& v : voci()) {
            if (QString::fromUtf8(v.menu) == nome)
                menu->addAction(creaVoce(v));
        }
    }
}

QAction* Q_QxMenu::creaVoce(const MenuPrincipale::Voce& voce) {
    auto* azione = new QAction(voce.testo(), this);
    azione->setObjectName(QString::fromUtf8(voce.nome));
    azione->setEnabled(voce.abilitata);
    azione->setSeparator(voce.separatore);
    // The lambda keeps a reference to the table's entry, not a copy, so the entry must live as
    // long as the action. A separator has nothing to run and stays unconnected.
    if (!voce.separatore)
        connect(azione, &QAction::triggered, this, [this, &voce] { esegui(voce); });
    return azione;
}

void Q_QxMenu::aggiornaVoci() {
    using MenuPrincipale::Azione;
    for (const MenuPrincipale::Voce& voce : MenuPrincipale::voci()) {
        bool disponibile = true;
        // Only items that open a window depend on the registry; the others keep the state creaVoce
        // gave them.
        if (voce.azione == Azione::Finestra)
            disponibile = finestre_.registrata(QString::fromUtf8(voce.destinazione));
        else
            continue;
        // The action is found by the object name set in creaVoce, so two items with the same name
        // would leave the second one without updates.
        if (auto* azione = findChild<QAction*>(QString::fromUtf8(voce.nome))) {
            azione->setEnabled(disponibile);
            azione->setToolTip(disponibile ? QString() : kFunzioneNonDisponibile);
        }
    }
}

void Q_QxMenu::registraFinestra(const QString& nome, FabbricaFinestra fabbrica) {
    finestre_.registra(nome, std::move(fabbrica));
    aggiornaVoci();
}

void Q_QxMenu::esegui(const MenuPrincipale::Voce& voce) {
    using MenuPrincipale::Azione;
    // The item's values go in before the window opens, because apri passes them to the factory.
    // The other way round, a new window would start with the values of the item used before.
    MenuPrincipale::applicaValori(voce, finestre_.ultimiValori());
    switch (voce.azione) {
    case Azione::Nessuna:
        break;
    case Azione::Finestra:
        finestre_.apri(QString::fromUtf8(voce.destinazione));
        break;
    case Azione::Manuale:
        Leggi_Manuale(stato_, QString::fromUtf8(voce.destinazione));
        break;
    case Azione::SceltaAzienda:
        Scelta_Azienda();
        break;
    case Azione::ParametriConnessione:
        parametriConnessione();
        break;
    case Azione::IntestaCampiLiberi:
        intestaCampiLiberi();
        break;
    case Azione::InfoSu:
        stato_.dialoghi.informazione(Prepara_Testo_InfoSu(stato_), windowTitle());
        break;
    case Azione::Uscita:
        uscita();
        break;
    }
}

Avvio::Esito Q_QxMenu::avvia() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        // On a 1920 by 1080 screen the 800 by 120 window goes to 560, 480.
        const QRect area = schermo->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    const Avvio::Esito esito = avvio_.esegui();
    // The title and panel texts are written only when the start-up ends with Pronto; the items are
    // refreshed whatever the outcome.
    if (esito == Avvio::Esito::Pronto)
        mostraTitoloPannello();
    aggiornaVoci();
    return esito;
}

void Q_QxMenu::mostraTitoloPannello() {
    setWindowTitle(titoloPrincipale(stato_));
    pannello_->setText(testoPannelloPrincipale(stato_));
}

void Q_QxMenu::Scelta_Azienda() {
    // On Termina the panel is left alone and the program is told to end; after other outcomes the
    // title and panel are rewritten, since the company may have changed.
    if (avvio_.cambiaAzienda() == Avvio::Esito::Termina) {
        avvio_.chiudi();
        emit programmaTerminato();
        return;
    }
    mostraTitoloPannello();
}

void Q_QxMenu::parametriConnessione() {
    if (avvio_.parametriConnessione() == Avvio::Esito::Termina) {
        avvio_.chiudi();
        emit programmaTerminato();
    }
}

void Q_QxMenu::intestaCampiLiberi() {
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no argument.
    const EsitoDidascalie esito = ::intestaCampiLiberi(stato_);
    esito.avvisi.riporta(stato_.dialoghi);
    stato_.dialoghi.avviso(
        QStringLiteral("Sono stati intestati n.<%1> campi liberi").arg(esito.scritte));
}

void Q_QxMenu::uscita() {
    // The exit itself happens in closeEvent, so the menu item and the window's close box end the
    // program by the same steps.
    if (stato_.dialoghi.domandaSiNo(QStringLiteral("Confermi l'Uscita da q/lutem ?"),
                                    QStringLiteral("Conferma"), Dialoghi::Icona::Domanda))
        close();
}

void Q_QxMenu::closeEvent(QCloseEvent* evento) {
    // Function windows close normally first, so that their own closing steps run.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, and the result of close() is not looked at: a window
        // that stays open does not hold back the exit.
        if (finestra != this && finestra->isVisible())
            finestra->close();
    }
    avvio_.chiudi();
    evento->accept();
}

RegistraFinestra Q_QxMenu::registrazione() {
    // Going through registraFinestra, not finestre_, refreshes the items at each registration. The
    // function holds this window's address and must not be called after its destruction.
    return [this](const QString& nome, FabbricaFinestra fabbrica) {
        registraFinestra(nome, std::move(fabbrica));
    };
}
