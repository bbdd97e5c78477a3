#pragma once

// What went wrong while a register entry or a telematic record was built, in the order it
// happened: a reader's failure, or the failure of one field (its number), after which the build
// went on with the next field. The builder shows nothing; the step that asked for the entry
// shows them at once, before the next row (the scans hold no transaction).
//
//   const RigheRegistroOlio righe = linea.Prepara_Riga_Olio(stato, servizi, riga, valori);
//   mostraFallimenti(servizi, righe.fallimenti);

#include "platform/Fallimento.h"

#include <QString>

#include <vector>

namespace Olio {

struct ServiziRegistroOlio;

struct FallimentoRigaOlio {
    Fallimento fallimento; // a field's: under the builder's routine
    int campo = -1;        // the field, -1 for a reader's failure
};
using FallimentiRigaOlio = std::vector<FallimentoRigaOlio>;

// A field's failure: "Si è verificato un errore sul campo  <campo> della Sub <routine>.
// L'elaboraz.ne riprende dal campo successivo:", a line break, the number and the description.
QString testoErroreCampo(const FallimentoRigaOlio& fallimento);

// Each in order: a reader's as "Errore nella Sub <routine>", a field's with testoErroreCampo;
// both with the critical icon.
void mostraFallimenti(const ServiziRegistroOlio& servizi, const FallimentiRigaOlio& fallimenti);

} // namespace Olio
