#pragma once

// The one transaction of a register's final writes, after its output completed: the register's
// own reads and writes in its order (the progress row read again under its lock first), then
// the final files registered just before the commit. It stops at the first failure, or as soon
// as a row read again shows that another workstation printed the register meanwhile, and then
// stores nothing and puts the files back. It shows nothing: the run tells why, once the
// transaction ended and it has put back what it kept of the run.
//
//   const EsitoMemorizzazione esito =
//       memorizzaRegistro(db, kRoutine, consegna, righe, [&](ScrittureRegistro& s) {
//           ...read the progress row under its lock; if it moved: s.segnaMosso();
//           if (s.avanti()) s.fallisce(kRoutine, marche.scrivi(db));
//       });
//   if (!esito.ok()) { ...put back...; esito.riporta(dialoghi, titolo); }

#include "platform/DbError.h"
#include "platform/Fallimento.h"

#include <QString>

#include <functional>
#include <optional>

class ConsegnaFile;
class Db;
class Dialoghi;

// Why the final writes stored nothing, or that they stored everything.
struct EsitoMemorizzazione {
    std::optional<Fallimento> fallimento; // the first failure
    bool mosso = false;                   // another workstation printed the register meanwhile
    bool ok() const { return !fallimento && !mosso; }
    // Tells why nothing was stored, under titolo; nothing when everything was.
    void riporta(Dialoghi& dialoghi, const QString& titolo) const;
};

// What the register's writes see of the transaction while they run.
class ScrittureRegistro {
public:
    // No failure yet and the register not printed elsewhere: the next step goes.
    bool avanti() const { return esito_.ok(); }
    // Keeps the first failure; an ok error is no failure.
    void fallisce(const QString& routine, const DbError& errore) {
        Fallimento::primo(esito_.fallimento, routine, errore);
    }
    void fallisce(std::optional<Fallimento> fallimento) {
        if (!esito_.fallimento)
            esito_.fallimento = std::move(fallimento);
    }
    // A row read again differs from what the run read: nothing is stored.
    void segnaMosso() { esito_.mosso = true; }

    const EsitoMemorizzazione& esito() const { return esito_; }

private:
    EsitoMemorizzazione esito_;
};

// The transaction; routine names its own failures (begin, commit). fileFinali, when not null,
// are registered with righe lines before the commit and confirmed or put back after it.
EsitoMemorizzazione memorizzaRegistro(Db& db, const QString& routine, ConsegnaFile* fileFinali,
                                      qint64 righe,
                                      const std::function<void(ScrittureRegistro&)>& scritture);
