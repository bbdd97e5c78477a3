#pragma once

// Values packed at fixed positions in a text: a slot of width w holds the value left-aligned,
// blank-padded and cut to w; a reader takes the slot's characters and trims them.

#include <QString>

// The value in a slot of the given width.
inline QString campoFisso(const QString& valore, int larghezza) {
    return valore.leftJustified(larghezza, QLatin1Char(' '), true);
}

// The trimmed characters from position (counted from 1) over the width; a short text gives
// what it has, possibly nothing.
inline QString leggiCampoFisso(const QString& testo, int posizione, int larghezza) {
    return testo.mid(posizione - 1, larghezza).trimmed();
}
