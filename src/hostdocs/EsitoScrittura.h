#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/DbError.h"
#include "platform/Fallimento.h"

#include <QString>

#include <optional>
#include <vector>

class RigaHost;

// What a writer gives back: the skip flag (0 the row was written, 1 it was not), the message
// ("" or what failed, for an import's run log) and the failures of the writer and of the readers
// it called, which it does not show: its caller shows them once (riporta), after the
// transaction.
struct [[nodiscard]] EsitoScrittura {
    EsitoScrittura(qint16 salta = 0, QString msg = QString(),
                   std::optional<Fallimento> fallimento = std::nullopt)
        : Salta(salta), Msg(std::move(msg)) {
        if (fallimento)
            Fallimenti.push_back(std::move(*fallimento));
    }

    // Keeps the failures another writer left, after this one's, for the same caller to show.
    EsitoScrittura& conFallimenti(const EsitoScrittura& altro) {
        Fallimenti.insert(Fallimenti.end(), altro.Fallimenti.begin(), altro.Fallimenti.end());
        return *this;
    }
    // Puts failures that happened first (a read before the writers) before those kept.
    EsitoScrittura& anteponi(const std::vector<Fallimento>& prima) {
        Fallimenti.insert(Fallimenti.begin(), prima.begin(), prima.end());
        return *this;
    }
    EsitoScrittura& anteponi(const Fallimento& primo) { return anteponi(std::vector{primo}); }
    // Adds a step written after those kept: its failures after theirs; a step it skipped skips
    // the whole, with its message. True when the step was written.
    bool accoda(const EsitoScrittura& passo) {
        conFallimenti(passo);
        if (passo.Salta == 0)
            return true;
        Salta = passo.Salta;
        Msg = passo.Msg;
        return false;
    }

    qint16 Salta;
    QString Msg;
    std::vector<Fallimento> Fallimenti; // in the order they happened; empty when none
};

// Whether a master row was written, or stood already under its key (another workstation wrote
// it meanwhile): for a write done again apart (ArchiviComuniPrima).
bool scrittaOPresente(const EsitoScrittura& esito);

// The failure of a read, when it failed.
template <typename T> std::optional<Fallimento> fallimentoDi(const Lettura<T>& letto) {
    return letto.errore() ? std::optional(letto.fallimento) : std::nullopt;
}

// The value of a read, its failure (when it failed) kept after those in fallimenti: for a
// writer that goes on without the value.
QString valoreTenuto(const Lettura<QString>& letto, std::vector<Fallimento>& fallimenti);

// A write that failed, not shown: the row is skipped, the failure in form forma is kept for the
// caller to show and its text is the message.
EsitoScrittura scritturaNonRiuscita(FormaRiporto forma, const QString& routine,
                                    const DbError& errore);
EsitoScrittura scritturaNonRiuscita(Fallimento fallimento);

// Inserts the row into the company's table; a failure comes back under the routine's name, in
// form forma.
EsitoScrittura inserisciInAzienda(const ContestoHost& contesto, const RigaHost& riga,
                                  const QString& tabella, FormaRiporto forma,
                                  const QString& routine);
