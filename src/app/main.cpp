#include "hostdb/ContestoHost.h"
#include "hostdb/TipiDocumento.h"
#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"
#include "shell/FinestreAvvioModali.h"
#include "shell/ParametriGenerali.h"
#include "shell/Q_QxMenu.h"
#include "shell/StatoSuite.h"
#include "suitedb/PassiVinoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "tools/FinestreStrumenti.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q_Lutem"));

    MessageBoxDialoghi dialoghi;
    const PasswordVault cassaforte;
    StatoSuite stato(dialoghi, cassaforte, fileImpostazioni());
    stato.servizi.Intesta_Campi_Liberi = intestaCampiLiberi;
    // The company set-up's checks and base tables.
    stato.servizi.esisteTipoDocumento = [](StatoSuite& s, const QString& codice) -> int {
        return Leggi_MG_TIPODOC(contestoHost(s), 1, codice).esito;
    };
    stato.servizi.esisteCausaleMagazzino = [](StatoSuite& s, const QString& codice) -> int {
        return Leggi_CA_CAUMAG(contestoHost(s), codice, 2).esito;
    };
    stato.servizi.Crea_Tabelle_Q_Lutem = [](StatoSuite& s) -> int {
        ContestoSuite contesto{s.connessioni.azienda(), s.dialoghi};
        return Crea_Tabelle_Q_Lutem(contesto);
    };
    FinestreAvvioModali finestre;
    Q_QxMenu menu(stato, finestre, controlliModuloVino);
    registraFinestreStrumenti([&menu](const QString& nome, RegistroFinestre::Fabbrica fabbrica) {
        menu.registraFinestra(nome, std::move(fabbrica));
    });
    dialoghi.setParent(&menu);
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (menu.avvia() == Avvio::Esito::Termina)
        return 0;
    menu.show();
    return QApplication::exec();
}
