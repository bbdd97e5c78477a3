/*
 * Gathers the window lists of the separate areas into one registration call. The caller passes in
 * a registrar, and each area's function receives that same registrar in turn. No window is built
 * here: the cellar list, for one, hands over window names with small factories, and a factory
 * creates its window when it is called. The program's start-up passes in the menu's registrar
 * before the menu starts.
 */
#include "app/FinestreSuite.h"

#include "cellar/FinestreCantina.h"
#include "core/FinestreCore.h"
#include "exchange/archive_ddt_import/FinestreImportArchivio.h"
#include "exchange/consortium_ddt_import/FinestreImportConsorzio.h"
#include "exchange/ddt_return_import/FinestreRitornoDdt.h"
#include "exchange/invoice_import/FinestreImportFatture.h"
#include "exchange/kwelo/FinestreKwelo.h"
#include "exchange/ledger_transfer/FinestreTrasferimentoCoge.h"
#include "exchange/open_items/FinestreRaccoltaPartite.h"
#include "exchange/orders_export/FinestreExportOrdini.h"
#include "exchange/price_list_import/FinestreImportListini.h"
#include "exchange/reinvoice/FinestreRifatturazione.h"
#include "exchange/sykot/FinestreSykot.h"
#include "exchange/terminals/FinestreTerminali.h"
#include "exchange/water_haulage_ddt/FinestreDdtAcqua.h"
#include "exchange/web_ddt_import/FinestreImportWeb.h"
#include "excise/FinestreAccise.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "interest/FinestreInteressi.h"
#include "milling/FinestreMolitura.h"
#include "oil/FinestreOlio.h"
#include "prints/FinestreStampe.h"
#include "tools/FinestreStrumenti.h"
#include "vessels/FinestreRecipienti.h"
#include "wine/FinestreVino.h"

// The registrar is passed on by reference and nothing is kept after the call. A new area needs its
// header above and its call in this list; without the call its windows stay unknown to the
// registrar. The position of the call matters, because the list follows the menu.
void registraFinestreSuite(const RegistraFinestra& registra) {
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
    registraFinestreExportOrdini(registra);
    registraFinestreRitornoDdt(registra);
    registraFinestreDdtAcqua(registra);
    registraFinestreKwelo(registra);
    registraFinestreRifatturazione(registra);
}
