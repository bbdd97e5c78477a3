#pragma once

// The milling workbench without its widgets: the list of loads, the state, the panel and the
// window's own values, with the steps a user takes (search, click, "SEL.TUTTE", leaving a
// field, resale). The window FrmGDDT shows this and hands every edit back to it.
//
//   BancoMolitura banco;
//   banco.finestra.variante = 0; ...
//   banco.ricerca(host, selezioni);
//   banco.clic(host, 0);
//   banco.esci(host, 0);

#include "hostdb/ContestoHost.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RicercaPesate.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/RipristinoLavorazione.h"
#include "milling/workbench/RivenditaOlive.h"
#include "milling/workbench/SelezioneCarichi.h"
#include "milling/workbench/StatoMolitura.h"

#include <QList>
#include <QStringList>

#include <vector>

// The depots of the search: "code - description" of those of ind_tipodep 0, in code order,
// and the entry of the depot to propose (-1 when none matches). A failed read of the proposed
// depot goes on with "000"; the failures in the order they happened, for the window to show.
struct DepositiBanco {
    QStringList voci;
    int selezionata = -1;
    std::vector<Fallimento> fallimenti;
};
DepositiBanco Leggi_Lista_MG_DEPOSITI(const ContestoHost& host);

class BancoMolitura {
public:
    StatoMolitura stato;
    PannelloMolitura pannello;
    QList<RigaListaDoc> righe;
    FinestraBanco finestra;
    // "1" when the depot of the last search keeps lots.
    QString Flg_Lotti_Deposito;

    // A new search: the list and the selection start again.
    EsitoRicerca ricerca(const ContestoHost& host, const SelezioniRicerca& selezioni,
                         const std::function<void(const QString&)>& avanzamento = {});
    // A click on line indice: the check, then the panel filled and computed as it asks.
    EsitoSelezione clic(const ContestoHost& host, int indice);
    // "SEL.TUTTE": the alike lines, the panel, then the question of a multiple selection.
    EsitoSelezione selezionaTutte(const ContestoHost& host);
    // Leaving field indice of the panel.
    EsitoUscita esci(const ContestoHost& host, int indice);
    // "&Vendita"; after a resale the caller searches again.
    EsitoRivendita vendita(const ContestoHost& host, bool rigaCorrente);
    // A double click on line indice: the restore of a processed load.
    EsitoRipristino ripristina(const ContestoHost& host, int indice, bool soloNonElaborati);

    // Leaving the search's start and end boxes: the text rewritten "dd/mm/yyyy" (emptied when
    // it is no date) and the period's value taken; the end box also takes the year of the
    // document numbering and the window's depot from voceDeposito.
    EsitoUscita esciDataIniziale(QString& testo);
    EsitoUscita esciDataFinale(QString& testo, const QString& voceDeposito);
    // Leaving the milling date DT(5): not before the load date; copied into the ticked rows;
    // in deferred invoicing the year and the number of the processing document.
    EsitoUscita esciDataMolitura(const ContestoHost& host);
    // A click on Genera_Mov(k): 4 opens or closes "Resa a Cliente", 6 the charge.
    void cliccaGenera(const ContestoHost& host, int k);

    // The list line of the load in work, nullptr when none.
    RigaListaDoc* rigaInLavorazione();

private:
    void riempi(const ContestoHost& host, const EsitoSelezione& esito);
};
