#pragma once

// The run of the cellar operations register behind "&Ok": checks and questions, the output
// device and the run log, the category list, one pass per depot (the scan, the control print
// or the availability check), the category summary, and at the end, only when the output
// completed, one transaction that stores every mark, total and progress row the run
// collected. It works on the window's state and hands back what the window shows.
//
//   EsecuzioneRegistroCantina esecuzione(host, stampa, desktop, stato);
//   const EsitoRegistroCantina esito = esecuzione.CmdOK(richiesta);
//   if (!esito.fuoco.isEmpty()) ...focus it...;  if (esito.progressivo) ...show it...

#include "hostdb/ContestoHost.h"
#include "registers/RegistroMossoAltrove.h"
#include "registers/SceltaFinestraRegistro.h"
#include "wine/register/ProgressivoRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QString>

#include <functional>
#include <optional>

class Desktop;
class EsportazioneRegistro;
struct StatoStampa;

// What the window shows when "&Ok" is pressed (Tstampa: 0 trial, 1 final, 2 control,
// 3 availability).
struct RichiestaRegistroCantina : SceltaFinestraRegistro {
    int Deposito_Sel = -1; // the selected entry of the depot list
    QString Dt_Ult_St;     // "dd/mm/yyyy" or ""
    bool Solo_Riepilogo = false;
    bool Stampa_Tutti_Dep = false;
    bool SommaPerCategoria = false;
    bool Solo_Intra = false;
    bool St_Des_Art = false;
    bool St_Riga_2 = false;
    bool Genera_Files = false;
    bool Genera_Files_Vari = false;
    bool Solo_GIIN = false;
};

// What the window must show after the run.
struct EsitoRegistroCantina {
    QString fuoco;                   // the control to focus, "" none
    std::optional<QString> Anno_Sel; // the year of the period
    std::optional<int> Deposito_Sel; // the entry of the last telematic depot processed
    std::optional<ProgressivoRegistro> progressivo; // Pag_Ult and Dt_Ult_St
    bool completata = false;                        // the run got to its end without a failure
};

class EsecuzioneRegistroCantina {
public:
    EsecuzioneRegistroCantina(ContestoHost host, StatoStampa& stampa, Desktop& desktop,
                              StatoRegistroCantina& stato)
        : host_(std::move(host)), stampa_(stampa), desktop_(desktop), stato_(stato) {}

    // The writers of the telematic files; none until they exist (Genera_Files then cannot
    // be ticked).
    void usaEsportazione(EsportazioneRegistro* esportazione) { esportazione_ = esportazione; }
    // Shows the progress text of the movement row being examined.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoRegistroCantina CmdOK(const RichiestaRegistroCantina& richiesta);

private:
    ContestoHost host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroCantina& stato_;
    EsportazioneRegistro* esportazione_ = nullptr;
    std::function<void(const QString&)> pannello_;
};
