#pragma once

#include "platform/DbError.h"
#include "platform/Dialoghi.h"

#include <QString>

#include <optional>

// The failure that stopped a posting, kept as a value while its transaction is open and
// reported once after the rollback: a writer's or reader's error under its routine's name, or
// the posting's own error under the run's.
//
//   std::optional<FallimentoScrittura> fallimento;
//   {
//       Transazione t(db);
//       FallimentoScrittura::primo(fallimento, kRoutineRun, t.errore());
//       if (!fallimento)
//           FallimentoScrittura::primo(fallimento, kRoutineScrittore, scrittore(db, ...));
//       ...
//   }
//   if (fallimento)
//       fallimento->riporta(dialoghi);
struct FallimentoScrittura {
    QString routine;
    DbError errore;

    void riporta(Dialoghi& dialoghi) const { dialoghi.erroreSub(routine, errore); }

    // Keeps the error as the failure unless one is already kept; true when there is one.
    static bool primo(std::optional<FallimentoScrittura>& fallimento, const QString& routine,
                      const DbError& errore) {
        if (!fallimento && errore)
            fallimento = FallimentoScrittura{routine, errore};
        return fallimento.has_value();
    }
};
