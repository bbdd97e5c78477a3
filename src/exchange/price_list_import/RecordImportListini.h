#pragma once

// Record "025" of XX_PAR_EXPORT and the boxes of the price-list import: field N in box N for 1
// to 7; box 7 the structure chosen when the window opens.

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>
#include <optional>

inline const QString kRecordImportListini = QStringLiteral("025");
// The record the import kept before, shared with re-invoicing mode 3; only read.
inline const QString kRecordImportListiniPrecedente = QStringLiteral("022");
inline constexpr int kBoxImportListini = 9;
using BoxImportListini = std::array<QString, kBoxImportListini>;

// Whether a record "022" holds the import's settings: field 7 a structure number, as every save
// of the import writes it (the re-invoicing keeps its DDT prefix there).
bool recordDellImportListini(const VettoreParametri& record);

// The maximum length of box indice (0 to 8).
int lunghezzaBoxListini(int indice);

// The row inserted when the record is missing.
VettoreParametri recordPredefinitoImportListini();

// Boxes 1 to 7 of a record as read; box 0 (the list to update) the default list of box 5.
BoxImportListini boxDaRecordImportListini(const VettoreParametri& record);

// Box 7 as saved: empty, no number, negative or above 5 becomes "0"; anything else stays.
QString tipoFileSalvato(const QString& box7);
// The structure box 7 opens on: its number from 0 to 5, 0 for anything else.
int strutturaDelBox(const QString& box7);

// The record to store: the copy as read, fields 1 to 7 from the boxes (a file name longer
// than its field kept by its first 30 characters), 8 to 15 as in the copy.
VettoreParametri recordDaBoxImportListini(const VettoreParametri& copia,
                                          const BoxImportListini& box);
