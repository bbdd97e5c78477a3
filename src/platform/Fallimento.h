#pragma once

#include "platform/DbError.h"

#include <QString>

#include <optional>

// How a failure is worded: the suite's own report, the form of the archive and invoice
// imports' writers, "Errore nella Sub <routine> :<number>-<description>" on one line, or that
// of the runs that number their stages, "Si è verificato l'errore <number>-<description>" and
// "nella esecuzione del comando alla riga <stage>".
enum class FormaRiporto { Sistema, Import, Esecuzione };

// What stopped a reader, a writer or a run, as the user sees it: the routine's name and what
// the database said, or what the routine found itself (number "0"). Readers and writers give
// it back and show nothing; the run or the window shows it once, after its transaction:
//
//   std::optional<Fallimento> fallimento;
//   {
//       Transazione t(db);
//       Fallimento::primo(fallimento, kRoutineRun, t.errore());
//       if (!fallimento)
//           Fallimento::primo(fallimento, kRoutineScrittore, scrittore(db, ...));
//       ...
//   }
//   riporta(contesto, fallimento); // RiportoFallimenti.h
struct Fallimento {
    QString routine;
    DbError errore;
    FormaRiporto forma = FormaRiporto::Sistema;
    int riga = 0; // the stage of a run that numbers them (form Esecuzione)

    // The failure of a run's numbered stage (form Esecuzione).
    static Fallimento diEsecuzione(DbError errore, int riga);
    // A failure the routine found itself: a value it cannot use, a row it cannot convert.
    static Fallimento proprio(QString routine, QString descrizione,
                              FormaRiporto forma = FormaRiporto::Sistema);

    // The error as the routine's failure, when it is one.
    static std::optional<Fallimento> seErrore(const QString& routine, const DbError& errore);

    // The text the user reads, in the failure's form: what a run log writes of it.
    QString testo() const;

    // Keeps the error as the failure unless one is already kept; true when there is one.
    static bool primo(std::optional<Fallimento>& fallimento, const QString& routine,
                      const DbError& errore);
};
