/*
 * Passes errors of numbered stages to riporta, wrapped with riga in a Fallimento; the overload
 * with a contesto hands that on in place of the Dialoghi.
 */
#include "hostdb/RiportoEsecuzione.h"

#include "hostdb/ContestoHost.h"
#include "platform/RiportoFallimenti.h"

void erroreEsecuzione(Dialoghi& dialoghi, const DbError& errore, int riga, const QString& titolo) {
    riporta(dialoghi, Fallimento::diEsecuzione(errore, riga), titolo);
}

void erroreEsecuzione(Dialoghi& dialoghi, const ErroreFile& errore, int riga,
                      const QString& titolo) {
    // The file error becomes a DbError first, so both kinds share diEsecuzione.
    riporta(dialoghi, Fallimento::diEsecuzione(DbError::diFile(errore), riga), titolo);
}

void erroreEsecuzione(const ContestoHost& contesto, const DbError& errore, int riga,
                      const QString& titolo) {
    riporta(contesto, Fallimento::diEsecuzione(errore, riga), titolo);
}
