#pragma once

#include "platform/Db.h"
#include "platform/Fallimento.h"

#include <QtGlobal>

// Results of the readers of the host and suite tables. kErroreDb is a real database error, its
// failure handed back with the result: callers treat it as failure, never as "found" or "not
// found", and hand it on to the run or the window that shows it.
namespace Esito {
inline constexpr qint16 kTrovato = 0;
inline constexpr qint16 kNonTrovato = 1;
inline constexpr qint16 kErroreDb = -99;
} // namespace Esito

// What a reader returns: the value found, nothing found, or its failure, which the reader does
// not show (the run or the window shows it once, after its transaction).
template <typename T> struct Lettura {
    Lettura(qint16 e = Esito::kTrovato, T v = T{}, Fallimento f = {})
        : esito(e), valore(std::move(v)), fallimento(std::move(f)) {}

    qint16 esito;
    T valore;
    Fallimento fallimento; // when errore()

    bool trovato() const { return esito == Esito::kTrovato; }
    bool errore() const { return esito == Esito::kErroreDb; }
    // The value when found, for the decoders that take a row that may be missing.
    std::optional<T> seTrovato() const {
        return trovato() ? std::optional<T>(valore) : std::nullopt;
    }

    static Lettura fallita(Fallimento fallimento, T valore = T{}) {
        return {Esito::kErroreDb, std::move(valore), std::move(fallimento)};
    }
    static Lettura fallita(QString routine, DbError errore, T valore = T{}) {
        return fallita(Fallimento{std::move(routine), std::move(errore)}, std::move(valore));
    }
    // The same failure, for a reader that hands on another reader's.
    template <typename U> Lettura<U> fallitaCome(U valore = U{}) const {
        return Lettura<U>::fallita(fallimento, std::move(valore));
    }
};

// What the database layer gave (a value that may be missing, or its error) as a reader gives
// it back: found, not found, or the failure under routine.
template <typename T>
Lettura<T> letturaDa(const QString& routine, Risultato<std::optional<T>> letto) {
    if (!letto.ok())
        return Lettura<T>::fallita(routine, std::move(letto.errore));
    if (!letto.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, std::move(*letto.valore)};
}

// The same for a value that is always there (the rows of a scan, a count).
template <typename T> Lettura<T> letturaDa(const QString& routine, Risultato<T> letto) {
    if (!letto.ok())
        return Lettura<T>::fallita(routine, std::move(letto.errore), std::move(letto.valore));
    return {Esito::kTrovato, std::move(letto.valore)};
}

// An outcome with nothing else to give (0 done or found, 1 not): its value true when done.
inline Lettura<bool> esitoLettura(qint16 esito) {
    return {esito, esito == Esito::kTrovato};
}

// A step with no value: its failure under routine, if any.
inline std::optional<Fallimento> fallimentoDi(const QString& routine, const DbError& errore) {
    if (errore)
        return Fallimento{routine, errore};
    return std::nullopt;
}
