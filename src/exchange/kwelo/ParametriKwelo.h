#pragma once

// Record "014" of XX_PAR_EXPORT, the parameters of the Kwelo export: element N of the array is
// campo_N and the text of parameter box N (12: "1" every customer is exported).
//
//   bool creato = false;
//   auto p = apriParametriKwelo(suite, creato);   // the default row inserted when missing
//   QString prossimo = progressivoInvioKwelo("000041");   // "000042"

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/DbError.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

class Db;

namespace CampoKwelo {
inline constexpr int kDescrizione = 1;
inline constexpr int kCartella = 2;
inline constexpr int kPrimoTipoDoc = 3; // 3 to 6
inline constexpr int kFileMovimenti = 7;
inline constexpr int kFileAnagrafiche = 8;
inline constexpr int kSocieta = 9;
inline constexpr int kProgressivo = 10;
inline constexpr int kDataUltimo = 11;
inline constexpr int kTutteAnagrafiche = 12;
} // namespace CampoKwelo

// The default row: the description, fields 2 to 10 empty texts, 11 to 15 Null.
DbError inserisciRecordKwelo(Db& azienda);

// The record as the window opens it (tables and default row created once each); not found
// when it still cannot be read, a failure unreported. creato: the default row went in now.
Lettura<VettoreParametri> apriParametriKwelo(ContestoSuite& contesto, bool& creato);

// A save: fields 1 to 12 from the window, 13 to 15 as stored. The failure unreported.
DbError salvaParametriKwelo(Db& azienda, const VettoreParametri& caselle);

// What a run stores: the progressive and the date of the send (campo_10, campo_11) only.
DbError registraInvioKwelo(Db& azienda, const QString& progressivo, const QString& data);

// The progressive after the one given: the number it begins with (0 when none) plus 1, its
// last six digits.
QString progressivoInvioKwelo(const QString& progressivo);
