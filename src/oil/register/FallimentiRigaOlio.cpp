/*
 * Turns the failures collected while a register entry was built into messages, one dialog per
 * failure in list order. The sign of campo picks the route.
 */
#include "oil/register/FallimentiRigaOlio.h"

#include "hostdb/ValoriHost.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

namespace Olio {

// Builds the text alone and shows nothing. The routine named is the builder's, carried in
// f.fallimento.
QString testoErroreCampo(const FallimentoRigaOlio& f) {
    return QStringLiteral("Si è verificato un errore sul campo ") + u' ' +
           QString::number(f.campo) + QStringLiteral(" della Sub ") + f.fallimento.routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           f.fallimento.errore.numero + u'-' + f.fallimento.errore.descrizione;
}

void mostraFallimenti(const ServiziRegistroOlio& servizi, const FallimentiRigaOlio& fallimenti) {
    for (const FallimentoRigaOlio& f : fallimenti) {
        // Field numbers count from zero up, so only a negative campo marks a reader's failure.
        if (f.campo < 0)
            riporta(servizi.host, f.fallimento);
        else
            servizi.dialoghi().critico(testoErroreCampo(f));
    }
}

} // namespace Olio
