#pragma once

// The run of the two half-year summaries behind "&Ok", once the window's checks and questions
// have passed: the output device (200 characters a line), the run log, the origin table, the
// scan (by date for the movement summary, by party for the per-party summary), the summary's
// print and the end messages. A summary stays a trial print: nothing is written to the
// database.
//
//   EsecuzioneRiepiloghiOlio riepiloghi(host, stampa, desktop, stato, richiesta);
//   const EsitoRegistroOlio esito = riepiloghi.esegui();

#include "oil/register/EsecuzioneRegistroOlio.h"

#include <functional>

namespace Olio {

class LogEsecuzioneOlio;
class StampaRegistroOlio;

class EsecuzioneRiepiloghiOlio {
public:
    EsecuzioneRiepiloghiOlio(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                             StatoRegistroOlio& stato, const RichiestaRegistroOlio& richiesta)
        : host_(host), stampa_(stampa), desktop_(desktop), stato_(stato), richiesta_(richiesta) {}

    // Shows the text of the movement row being handled.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoRegistroOlio esegui();

private:
    // The scan and the print of the chosen summary; false when it failed (reported).
    bool stampaRiepilogo(StampaRegistroOlio& stampa, LogEsecuzioneOlio& log);

    const ContestoHost& host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroOlio& stato_;
    const RichiestaRegistroOlio& richiesta_;
    std::function<void(const QString&)> pannello_;
};

} // namespace Olio
