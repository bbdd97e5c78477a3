/*
 * Turns failures of suite table writes into what the user sees, or into an error value the caller
 * can pass on.
 */
#include "suitedb/TestiSuite.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

namespace TestiSuite {

void riportaCancellazione(ContestoSuite& contesto, const QString& routine, const QString& codice,
                          const DbError& errore) {
    // Only this kind of error names the record and adds the database's own description; the other
    // branch needs the routine name instead and leaves codice unused.
    if (errore.tipo == DbError::Tipo::RiferimentoViolato)
        contesto.dialoghi.messaggio(QStringLiteral("Il Record <") + codice +
                                        QStringLiteral("> non può essere cancellata perchè "
                                                       "collegata ad altre tabelle:") +
                                        kACapo + u'-' + errore.descrizione,
                                    Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Critico);
    else
        riporta(contesto, Fallimento{routine, errore});
}

DbError nessunRecord(const QString& tabella, const QString& chiave) {
    // Both values go in with one arg call, so a "%2" inside the table name is not replaced.
    return DbError::nessunaRiga(
        QStringLiteral("Nessun record di %1 con chiave %2").arg(tabella, chiave));
}

} // namespace TestiSuite
