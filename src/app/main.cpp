#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"
#include "shell/FinestreAvvioModali.h"
#include "shell/ParametriGenerali.h"
#include "shell/Q_QxMenu.h"
#include "shell/StatoSuite.h"
#include "suitedb/PassiVinoSuite.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q_Lutem"));

    MessageBoxDialoghi dialoghi;
    const PasswordVault cassaforte;
    StatoSuite stato(dialoghi, cassaforte, fileImpostazioni());
    stato.servizi.Intesta_Campi_Liberi = intestaCampiLiberi;
    FinestreAvvioModali finestre;
    Q_QxMenu menu(stato, finestre, controlliModuloVino);
    dialoghi.setParent(&menu);
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (menu.avvia() == Avvio::Esito::Termina)
        return 0;
    menu.show();
    return QApplication::exec();
}
