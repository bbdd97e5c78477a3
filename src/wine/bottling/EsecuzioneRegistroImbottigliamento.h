#pragma once

// The run of the bottling register behind "&Ok": checks and questions, the run log and the
// output device, the scan of the period, the format summary or the control print, the check
// of the litres taken from the casks against the litres bottled, and, only when the output
// completed, one transaction that stores the marks, the format totals and the progress row of
// a final print. It works on the window's state and hands back what the window shows.
//
//   EsecuzioneRegistroImbottigliamento esecuzione(host, stampa, desktop, stato);
//   const EsitoRegistroImb esito = esecuzione.CmdOK(richiesta);

#include "hostdb/ContestoHost.h"
#include "registers/SceltaFinestraRegistro.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"
#include "wine/bottling/StatoRegistroImbottigliamento.h"

#include <QString>

#include <functional>
#include <optional>

class Desktop;
struct StatoStampa;

// What the window shows when "&Ok" is pressed (Tstampa: 0 trial, 1 final, 2 control).
struct RichiestaRegistroImb : SceltaFinestraRegistro {
    int Deposito_Sel = -1; // the selected entry of the depot list
    bool Solo_Riepilogo = false;
    bool TuttiIDepositi = false;
    bool SommaPerFormato = false;
};

// What the window must show after the run.
struct EsitoRegistroImb {
    QString fuoco;                                            // the control to focus, "" none
    std::optional<QString> Anno_Sel;                          // the year of the period
    std::optional<Imbottigliamento::Progressivo> progressivo; // Pag_Ult and Dt_Ult_St
    std::optional<QString> TData;                             // the next start proposed
    bool completata = false; // the run got to its end without a failure
};

// The width of a layout's lines: its widths and one separator a column.
int larghezzaLayout(const QString& lunghezze);

class EsecuzioneRegistroImbottigliamento {
public:
    EsecuzioneRegistroImbottigliamento(ContestoHost host, StatoStampa& stampa, Desktop& desktop,
                                       StatoRegistroImbottigliamento& stato)
        : host_(std::move(host)), stampa_(stampa), desktop_(desktop), stato_(stato) {}

    // Shows the progress text of the movement row being examined.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoRegistroImb CmdOK(const RichiestaRegistroImb& richiesta);

private:
    ContestoHost host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroImbottigliamento& stato_;
    std::function<void(const QString&)> pannello_;
};
