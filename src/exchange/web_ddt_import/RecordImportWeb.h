#pragma once

// Record "010" of XX_PAR_EXPORT and the parameter boxes of the web DDT import: field N in box N
// for 1 to 10; boxes 6 to 10 stored filled with blanks to their maximum length.

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>

inline const QString kRecordImportWeb = QStringLiteral("010");
inline constexpr int kBoxImportWeb = 11;
using BoxImportWeb = std::array<QString, kBoxImportWeb>;

// The maximum length of box indice.
int lunghezzaBoxImportWeb(int indice);

// The row inserted when the record is missing.
VettoreParametri recordPredefinitoImportWeb();

// The boxes of a record as read. Box 0 is not used.
BoxImportWeb boxDaRecordImportWeb(const VettoreParametri& record);

// The record to store: the copy as read, fields 1 to 10 from the boxes (6 to 10 filled with
// blanks and cut to their length), 11 to 15 as in the copy.
VettoreParametri recordDaBoxImportWeb(const VettoreParametri& copia, const BoxImportWeb& box);
