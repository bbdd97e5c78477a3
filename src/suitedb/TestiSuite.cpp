#include "suitedb/TestiSuite.h"

#include "hostdb/ValoriHost.h"

namespace TestiSuite {

qint16 riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore) {
    return ValoriHost::riporta(contesto.azienda, contesto.dialoghi, routine, errore);
}

DbError nessunRecord(const QString& tabella, const QString& chiave) {
    return DbError::di(DbError::Tipo::NessunaRiga, QStringLiteral("0"),
                       QStringLiteral("Nessun record di %1 con chiave %2").arg(tabella, chiave));
}

} // namespace TestiSuite
