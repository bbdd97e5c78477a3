#pragma once

// The folder and the five files of the wine telematic export, made ready before a register
// run writes anything.
//
//   if (Verifica_Esistenza_Path_Archivi(0, cartella, file, dialoghi, titolo) == 1) return;
//   if (Verifica_Esistenza_Path_Archivi(1, cartella, file, dialoghi, titolo) == 1) return;
//   ... the delivery of the files started (ConsegnaFile), its temporary names in scritti ...
//   if (creaFileMipaaf(cartella, scritti, dialoghi, titolo) == 1) return;

#include <QString>

#include <array>

class Dialoghi;

inline constexpr qint16 kCreaCartella = 0;
inline constexpr qint16 kPreparaFile = 1;

// Mode 0 creates the last level of the folder (an empty or relative folder, or a missing
// parent, is told and ends); any other mode asks the user, when one of the files exists,
// before the files of the previous export are replaced, and writes nothing. Returns
// Interrompi: 1 the run must stop.
qint16 Verifica_Esistenza_Path_Archivi(qint16 Tipo_Verifica, const QString& cartella,
                                       const std::array<QString, 5>& file, Dialoghi& dialoghi,
                                       const QString& titolo);

// The five files created empty where the run writes them (the delivery's temporary names,
// which replace the previous files as it ends), with Retry and Cancel on a protected or full
// disk. Returns Interrompi: 1 the run must stop.
qint16 creaFileMipaaf(const QString& cartella, const std::array<QString, 5>& scritti,
                      Dialoghi& dialoghi, const QString& titolo);
