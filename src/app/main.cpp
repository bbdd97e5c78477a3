/*
 * Starts the desktop program: it builds the shared state, hands it to the menu, registers the
 * windows, and then runs the Qt event loop unless the start-up step asks to end. The shared
 * objects are declared before the menu that receives them, so they are destroyed after it.
 */
#include "app/FinestreSuite.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"
#include "platform/TraduzioniQt.h"
#include "shell/AttivaModuli.h"
#include "shell/FinestreAvvioModali.h"
#include "shell/Q_QxMenu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q_Lutem"));
    installaTraduzioniQt(app);

    // The run's shared state: dialogs, desktop, settings and connections, and the parameter
    // array the windows pass records through.
    MessageBoxDialoghi dialoghi;
    DesktopQt desktop;
    const PasswordVault cassaforte;
    StatoSuite stato(dialoghi, desktop, cassaforte, fileImpostazioni());
    ParametriCondivisi parametri;

    FinestreAvvioModali finestre;
    Q_QxMenu menu(stato, parametri, finestre, controlliModuloVino);
    registraFinestreSuite(menu.registrazione());
    // The dialogs exist before the menu does, so their parent can be set only now.
    dialoghi.setParent(&menu);
    // Queued, so the quit request is handled by the event loop and is not lost if the signal comes
    // before exec.
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (menu.avvia() == Avvio::Esito::Termina)
        return 0;
    menu.show();
    return QApplication::exec();
}
