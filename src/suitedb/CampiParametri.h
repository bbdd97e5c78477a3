#pragma once

// The pieces the parameter records are packed from: fields of thirty characters that hold
// codes, flags and, in the records of the telematic exports, the slots of the plants.

#include <QChar>
#include <QString>

inline constexpr int kLarghezzaCampoParametri = 30;

// The column of field n (1 to 15) of a parameter record: "campo_01" .. "campo_15".
inline QString nomeCampoParametri(int n) {
    return QStringLiteral("campo_%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The text cut to larghezza, or filled up to it with blanks.
inline QString aLarghezza(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// A flag of a field: "1" when set, else "0".
inline QChar cifraFlag(bool impostato) {
    return impostato ? u'1' : u'0';
}

// The slot of a plant in the records of the telematic exports.
inline constexpr int kLarghezzaDepositoExport = 3;
inline constexpr int kLarghezzaStabilimentoExport = 10;
inline constexpr int kLarghezzaDataExport = 10;
inline constexpr int kLarghezzaProgressivoExport = 5;
