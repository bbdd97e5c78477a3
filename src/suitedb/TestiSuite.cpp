#include "suitedb/TestiSuite.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

namespace TestiSuite {

qint16 riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore) {
    return ValoriHost::riporta(contesto.azienda, contesto.dialoghi, routine, errore);
}

qint16 riporta(ContestoSuite& contesto, const Fallimento& fallimento) {
    return ValoriHost::riporta(contesto.azienda, contesto.dialoghi, fallimento);
}

void riporta(ContestoSuite& contesto, const std::vector<Fallimento>& fallimenti) {
    for (const Fallimento& fallimento : fallimenti)
        riporta(contesto, fallimento);
}

bool riuscito(ContestoSuite& contesto, const QString& routine, const DbError& errore) {
    if (errore)
        riporta(contesto, routine, errore);
    return errore.ok();
}

void riportaCancellazione(ContestoSuite& contesto, const QString& routine, const QString& codice,
                          const DbError& errore) {
    if (errore.tipo == DbError::Tipo::RiferimentoViolato)
        contesto.dialoghi.messaggio(QStringLiteral("Il Record <") + codice +
                                        QStringLiteral("> non può essere cancellata perchè "
                                                       "collegata ad altre tabelle:") +
                                        kACapo + u'-' + errore.descrizione,
                                    Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Critico);
    else
        riporta(contesto, routine, errore);
}

DbError nessunRecord(const QString& tabella, const QString& chiave) {
    return DbError::di(DbError::Tipo::NessunaRiga, QStringLiteral("0"),
                       QStringLiteral("Nessun record di %1 con chiave %2").arg(tabella, chiave));
}

} // namespace TestiSuite
