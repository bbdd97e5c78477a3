#pragma once

// Record "003" of XX_PAR_EXPORT and the parameter boxes of the archive DDT import: fields 1 to 5
// one box each, fields 6 to 9 four pieces of 7 characters each (boxes 6 to 21).

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>

inline const QString kRecordImportArchivio = QStringLiteral("003");
inline constexpr int kBoxImportArchivio = 22;
using BoxImportArchivio = std::array<QString, kBoxImportArchivio>;

// The row inserted when the record is missing.
VettoreParametri recordPredefinitoImportArchivio();

// The boxes of a record as read (trailing blanks dropped by the reader): the pieces with their
// blanks, an empty piece keeping its place. Box 0 is not used.
BoxImportArchivio boxDaRecordImportArchivio(const VettoreParametri& record);

// The record to store: the copy as read, fields 1 to 5 from the boxes, 6 to 9 rebuilt from
// their pieces (each filled with blanks and cut to 7), 10 to 15 as in the copy.
VettoreParametri recordDaBoxImportArchivio(const VettoreParametri& copia,
                                           const BoxImportArchivio& box);
