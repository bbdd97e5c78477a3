#pragma once

// Record "005" of XX_PAR_EXPORT and the parameter boxes of the invoice import: fields 1 to 10
// one box each, fields 11 to 15 parts at fixed positions (their leading blanks kept, so each
// part comes back to its box).

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>

inline const QString kRecordImportFatture = QStringLiteral("005");
inline constexpr int kBoxImportFatture = 30;
using BoxImportFatture = std::array<QString, kBoxImportFatture>;

// The row inserted when the record is missing.
VettoreParametri recordPredefinitoImportFatture();

// The boxes of a record as read: each part trimmed, box 17 empty for the marker "ZAV", boxes 6
// to 10 empty (this window does not use them). Box 0 is not used.
BoxImportFatture boxDaRecordImportFatture(const VettoreParametri& record);

// The record to store from the boxes: each part filled with blanks and cut to its width,
// "ZAV" for a blank series 01, the financial account appended to field 11 as typed.
VettoreParametri recordDaBoxImportFatture(const BoxImportFatture& box);
