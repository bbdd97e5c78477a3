#include "cellar/FinestreCantina.h"
#include "core/FinestreCore.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "exchange/archive_ddt_import/FinestreImportArchivio.h"
#include "exchange/consortium_ddt_import/FinestreImportConsorzio.h"
#include "exchange/invoice_import/FinestreImportFatture.h"
#include "exchange/kwelo/FinestreKwelo.h"
#include "exchange/ledger_transfer/FinestreTrasferimentoCoge.h"
#include "exchange/open_items/FinestreRaccoltaPartite.h"
#include "exchange/orders/FinestreOrdini.h"
#include "exchange/price_list_import/FinestreImportListini.h"
#include "exchange/reinvoice/FinestreRifatturazione.h"
#include "exchange/sykot/FinestreSykot.h"
#include "exchange/terminals/FinestreTerminali.h"
#include "exchange/web_ddt_import/FinestreImportWeb.h"
#include "excise/FinestreAccise.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "interest/FinestreInteressi.h"
#include "milling/FinestreMolitura.h"
#include "oil/FinestreOlio.h"
#include "platform/Desktop.h"
#include "platform/Dialoghi.h"
#include "platform/PasswordVault.h"
#include "platform/TraduzioniQt.h"
#include "prints/FinestreStampe.h"
#include "shell/FinestreAvvioModali.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/PassiVinoSuite.h"
#include "tools/FinestreStrumenti.h"
#include "vessels/FinestreRecipienti.h"
#include "wine/FinestreVino.h"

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
    const RegistraFinestra registra = menu.registrazione();
    registraFinestreCore(registra);
    registraFinestreDocumentiHost(registra);
    registraFinestreCantina(registra);
    registraFinestreRecipienti(registra);
    registraFinestreStrumenti(registra);
    registraFinestreVino(registra);
    registraFinestreAccise(registra);
    registraFinestreOlio(registra);
    registraFinestreMolitura(registra);
    registraFinestreStampe(registra);
    registraFinestreInteressi(registra);
    registraFinestreImportArchivio(registra);
    registraFinestreImportConsorzio(registra);
    registraFinestreImportFatture(registra);
    registraFinestreImportWeb(registra);
    registraFinestreImportListini(registra);
    registraFinestreTrasferimentoCoge(registra);
    registraFinestreRaccoltaPartite(registra);
    registraFinestreTerminali(registra);
    registraFinestreSykot(registra);
    registraFinestreOrdini(registra);
    registraFinestreKwelo(registra);
    registraFinestreRifatturazione(registra);
    dialoghi.setParent(&menu);
    QObject::connect(&menu, &Q_QxMenu::programmaTerminato, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (menu.avvia() == Avvio::Esito::Termina)
        return 0;
    menu.show();
    return QApplication::exec();
}
