#pragma once

#include <QString>

#include <array>

// The shared array through which parameter records travel between the tables and the
// windows: campo_NN of XX_PAR_REGLUTEM is element NN-1 (0 to 14), campo_NN of XX_PAR_EXPORT
// element NN (1 to 15); a print layout of XX_PAR_STAMPE fills elements 0 to 3.
using VettoreParametri = std::array<QString, 16>;

inline const QString kDensitaOlioPredefinita = QStringLiteral("0,916");

// What the suite keeps for its whole run: the last record read and the oil density. One
// exists for the run, made by the program; windows reach it through their context.
struct ParametriCondivisi {
    VettoreParametri Vettore_Parametri{};
    QString Densita_Olio = kDensitaOlioPredefinita;

    void svuota() { Vettore_Parametri.fill(QString()); }
};
