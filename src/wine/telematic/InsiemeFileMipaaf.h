#pragma once

// The folder and the five files of the wine telematic export, made ready before a register
// run writes anything.
//
//   if (Verifica_Esistenza_Path_Archivi(0, cartella, file, dialoghi, titolo) == 1) return;
//   if (Verifica_Esistenza_Path_Archivi(1, cartella, file, dialoghi, titolo) == 1) return;

#include <QString>

#include <array>

class Dialoghi;

inline constexpr qint16 kCreaCartella = 0;
inline constexpr qint16 kPreparaFile = 1;

// Mode 0 creates the last level of the folder (an empty or relative folder, or a missing
// parent, is told and ends); any other mode deletes the existing files after the user's Yes
// and creates the five empty. Returns Interrompi: 1 the run must stop.
qint16 Verifica_Esistenza_Path_Archivi(qint16 Tipo_Verifica, const QString& cartella,
                                       const std::array<QString, 5>& file, Dialoghi& dialoghi,
                                       const QString& titolo);
