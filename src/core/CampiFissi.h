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

// Blanks removed at both ends; tabs and other white space stay.
inline QString senzaSpaziEsterni(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && testo.at(fine - 1) == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// As leggiCampoFisso, removing blanks only.
inline QString leggiCampoFissoSpazi(const QString& testo, qsizetype posizione,
                                    qsizetype larghezza) {
    return senzaSpaziEsterni(testo.mid(posizione - 1, larghezza));
}
