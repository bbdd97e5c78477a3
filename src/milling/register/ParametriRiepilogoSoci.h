#pragma once

// Record "015", the options of the member movements summary: twelve excluded operation codes
// (ten characters each, three to a field of campo_01 to campo_04), the sediments percentage
// (campo_05, five characters) and the saved mark (character 30 of campo_07).

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

#include <array>

namespace Molitura {

struct ParametriRiepilogoSoci {
    static constexpr int kCodici = 12;
    std::array<QString, kCodici> codici;
    QString percentuale;
    bool salvato = false; // character 30 of campo_07 is "1"

    // The codes the operation list knows; the others emptied.
    void soloCodiciNoti();
    // Types 1 to 6 the recommended ones, 7 to 12 empty; the percentage kept.
    void predefiniti();
    // A negative percentage becomes "0".
    static QString percentualeAmmessa(const QString& testo);
};

// The description of an operation code from its fourth character; nullopt when the list does
// not have the code.
std::optional<QString> descrizioneOperazione(const QString& codice);

// Reads record "015", creating it empty when missing (one attempt). The codes missing from the
// operation list are dropped. A record still missing or a failure (Esito kNonTrovato or
// kErroreDb, for the window to show) gives the values of an empty record.
Lettura<ParametriRiepilogoSoci> leggiParametriRiepilogoSoci(ContestoSuite& suite);
// Writes campo_01 to campo_07 of record "015", the saved mark set. The failure unreported, for
// the caller to report under kRoutineScriveRegLutem.
DbError salvaParametriRiepilogoSoci(Db& azienda, const ParametriRiepilogoSoci& p);

} // namespace Molitura
