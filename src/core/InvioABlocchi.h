#pragma once

// A run that sends entries and marks them (MarcaturaInvio), a block of entries per transaction:
// each entry is still claimed on its own, but the claims of a block are committed together.
// Should any step of a block fail (a claim, a write, a mark, the commit), the block is rolled
// back, its records are cut from the files and the block runs again one entry per transaction,
// where the run meets the failure and tells it as it always does. A transaction the database
// gave up (MarcaturaInvio::persa()) is not run again: the block is rolled back and cut, the
// entry that lost it (the last one claimed, for the commit) goes to its step on its own, whose
// claim answers the loss at once, sending nothing, and the step tells it and stops the run;
// the blocks committed before it stay. Before a block's transaction
// opens, the run prepares its entries (reads, builds, shows progress): nothing asks or tells
// while the block's claims are held. A run whose prepared entries count on the ones before
// them (the numbers and records those wrote) answers Guasto for an entry taken elsewhere, and
// builds each entry again before claiming it when it is sent on its own (through
// DialoghiRipetibili, so that nothing is told or asked twice).
//
//   InvioABlocchi::Corsa corsa;
//   corsa.prepara = [&](qsizetype da, qsizetype a) { read and build entries da to a - 1; };
//   corsa.ricordaInizio = [&] { keep the length of each file and the counters; };
//   corsa.tornaAllInizio = [&] { cut each file back to that length, restore the counters; };
//   corsa.invia = [&](qsizetype i, bool daSola) { claim, write, mark entry i; ... };
//   const auto esito = InvioABlocchi::esegui(marca, voci.size(), corsa);

#include "platform/Db.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class MarcaturaInvio;

namespace InvioABlocchi {

// The entries whose claims one transaction holds at most.
inline constexpr qsizetype kVociPerBlocco = 500;

enum class Passo {
    Inviata, // claimed and written (committed too when sent on its own)
    Saltata, // left out: taken meanwhile by another workstation, or nothing to send
    Guasto,  // a step failed inside a block: the block runs again entry by entry (see above)
    Fermata, // the run stops here (told already)
    Fine,    // the run ends before this entry, those before it sent: its preparation stopped
};

struct Corsa {
    // The entries da to a - 1, before their transaction; false stops the run (told already).
    // Preparing may stop at an entry (the user's answer): invia() then answers Fine for it.
    std::function<bool(qsizetype da, qsizetype a)> prepara;
    // The state at the start of a block (after prepara), and back to it after a failed block.
    std::function<void()> ricordaInizio;
    std::function<void()> tornaAllInizio;
    // Claims, writes and marks entry i. daSola: the entry's own transaction, committed by the
    // step itself, a failure told and answered Fermata; otherwise a failure answers Guasto and
    // the block commits once all its entries are sent.
    std::function<Passo(qsizetype i, bool daSola)> invia;
};

struct Esito {
    bool completa = false;   // every entry went through (false: stopped, told, or Fine)
    qint64 preseAltrove = 0; // entries left out because another workstation had taken them
};

Esito esegui(MarcaturaInvio& marca, qsizetype voci, const Corsa& corsa,
             qsizetype perBlocco = kVociPerBlocco);

// The claim of an entry by a run whose prepared entries count on the ones before them (in
// Corsa::invia); nullopt when the entry is the run's. In a block an entry taken elsewhere or a
// refused claim answers Guasto. On its own the run goes back to the state before the entry
// (torna): taken elsewhere it is Saltata; a refused claim is then told (rifiutata, with the
// claim's error) and answers Fermata.
std::optional<Passo> prendiVoce(MarcaturaInvio& marca, const Parametri& chiave, bool giaMarcata,
                                bool daSola, const std::function<void()>& torna,
                                const std::function<void(const DbError&)>& rifiutata);

} // namespace InvioABlocchi
