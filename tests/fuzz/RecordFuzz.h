#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The input as one whole record: cut to the length, or filled with zero bytes up to it.
inline QByteArray recordFuzz(const std::uint8_t* dati, std::size_t dimensione, qint64 lunghezza) {
    QByteArray r(reinterpret_cast<const char*>(dati),
                 qsizetype(std::min<std::size_t>(dimensione, std::size_t(lunghezza))));
    r.append(QByteArray(lunghezza - r.size(), '\0'));
    return r;
}

// Stops the run as a crash when a property does not hold.
inline void richiedi(bool condizione) {
    if (!condizione)
        std::abort();
}
