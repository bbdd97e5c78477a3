#pragma once

// The verification run of the oil register ("Verifica"), once the run's checks and its
// question on the parties have passed: the output device and the run log, the scan from
// 1 January to the last final print summing the movements, the parties the scan found not
// yet sent written as sent in one transaction, the verification print, the end of the run
// and, when the print found differences and the log stayed empty, the question that rewrites
// the year totals from the movements in a second transaction. No message is shown while a
// transaction is open.
//
//   EsecuzioneVerificaOlio verifica(host, stampa, desktop, stato, richiesta);
//   const EsitoVerificaOlio esito = verifica.esegui();

#include "hostdb/ContestoHost.h"
#include "oil/register/EsecuzioneRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "platform/Fallimento.h"

#include <QString>

#include <functional>
#include <optional>

class Desktop;
struct StatoStampa;

namespace Olio {

struct EsitoVerificaOlio {
    // 1 the year totals match the movements, 99 they differ; nullopt when nothing was compared.
    std::optional<qint16> risultato;
    bool completata = false; // printed, recorded and closed without a failure
};

class EsecuzioneVerificaOlio {
public:
    EsecuzioneVerificaOlio(const ContestoHost& host, StatoStampa& stampa, Desktop& desktop,
                           StatoRegistroOlio& stato, const RichiestaRegistroOlio& richiesta)
        : host_(host), stampa_(stampa), desktop_(desktop), stato_(stato), r_(richiesta),
          d_(host.dialoghi) {}

    // Shows the text of the movement row being handled.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoVerificaOlio esegui();

private:
    void informa(const QString& testo);
    // scrivi inside one transaction of the company connection; false after a failure, the
    // first one reported after the rollback.
    bool inTransazione(const std::function<std::optional<Fallimento>()>& scrivi);
    // The parties the scan marked sent, in one transaction; false after a failure (reported
    // after the rollback).
    bool scriviAnagrafiche();
    // The discrepancy question and, on Yes, the year totals rewritten in one transaction.
    bool riallinea();

    const ContestoHost& host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    StatoRegistroOlio& stato_;
    const RichiestaRegistroOlio& r_;
    Dialoghi& d_;
    std::function<void(const QString&)> pannello_;
};

} // namespace Olio
