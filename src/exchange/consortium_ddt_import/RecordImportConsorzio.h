#pragma once

// Records "006" and "011" of XX_PAR_EXPORT and the parameter boxes of the consortium DDT
// import. The record reader drops trailing blanks: a positional field is padded back to 30
// characters before it is cut, so each value comes back where it was saved. Needs QtCore only.

#include "core/ParametriCondivisi.h"
#include "exchange/consortium_ddt_import/RigaConsorzio.h"

inline const QString kRecordImportConsorzio = QStringLiteral("006");
inline const QString kRecordNoteConsorzio = QStringLiteral("011");

// The rows inserted when a record is missing.
VettoreParametri recordPredefinitoImportConsorzio();
VettoreParametri recordPredefinitoNoteConsorzio();

// Boxes 0 to 46 from record "006" (an empty grid format takes its row's default), boxes 47 and
// 48 from record "011"; the other boxes as passed.
void boxDaRecordImportConsorzio(const VettoreParametri& record, Consorzio::BoxConsorzio& box);
void boxDaRecordNoteConsorzio(const VettoreParametri& record, Consorzio::BoxConsorzio& box);

// The records to store from the boxes as shown.
VettoreParametri recordDaBoxImportConsorzio(const Consorzio::BoxConsorzio& box);
VettoreParametri recordDaBoxNoteConsorzio(const Consorzio::BoxConsorzio& box);
