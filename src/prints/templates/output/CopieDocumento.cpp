/*
 * Writes the further copies of a text document from the page buffer, then empties the buffer and
 * tells the caller whether to make the document again. A printer failure is shown in a dialog and
 * does not stop the copies that follow.
 */
#include "prints/templates/output/CopieDocumento.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <algorithm>

namespace StampeDocumenti {

namespace {

void erroreCopie(Dialoghi& dialoghi, const ErroreStampa& errore) {
    riporta(dialoghi, Fallimento{QStringLiteral("Esamina_MG_ARTBASE"), DbError::diStampa(errore)});
}

} // namespace

bool stampaCopieDocumento(AmbienteFusione& ambiente) {
    ContestoFusione& c = ambiente.contesto;
    // Leaving here keeps the page buffer as it is.
    if (c.Stampa_Rtf == 1 || c.Numero_Righe_Pagina <= 0 || c.Copie_Scambio <= 0)
        return false;
    const qsizetype righe = std::min<qsizetype>(c.Numero_Righe_Pagina, c.Righe_Pagina.size());
    // The print already made counts as one: Copie_Scambio 3 writes the buffer twice.
    for (int copia = 1; copia <= c.Copie_Scambio - 1 && ambiente.stampa; ++copia) {
        for (qsizetype r = 0; r < righe; ++r) {
            if (const auto errore = Scrive_Riga_Dispositivo(*ambiente.stampa, c.Righe_Pagina[r])) {
                erroreCopie(ambiente.dialoghi, *errore);
                break;
            }
        }
        // The sheet is the printer's: the viewer and a text file have no pages to turn.
        if (c.Documenti_Per_Foglio > 1 && (copia + 1) % c.Documenti_Per_Foglio == 0 &&
            ambiente.suStampante()) {
            // With 2 documents per sheet and 4 copies the page turns at copia 1 and 3, after the
            // second and fourth print.
            if (const auto errore = ambiente.stampa->stampante().nuovaPagina())
                erroreCopie(ambiente.dialoghi, *errore);
        }
    }
    c.Righe_Pagina.clear();
    c.Numero_Righe_Pagina = 0;
    return c.Ripeti_Documento == 1;
}

} // namespace StampeDocumenti
