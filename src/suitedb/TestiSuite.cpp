#include "suitedb/TestiSuite.h"

#include "hostdb/ValoriHost.h"

namespace TestiSuite {

QString senzaSpaziFinali(const QString& testo) {
    qsizetype fine = testo.size();
    while (fine > 0 && testo.at(fine - 1) == u' ')
        --fine;
    return testo.left(fine);
}

QString testoData(const QVariant& valore) {
    return ValoriHost::testoData(valore);
}

QString testo(const QVariant& valore) {
    return ValoriHost::testo(valore);
}

qint16 riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore) {
    contesto.dialoghi.erroreSub(routine, errore);
    return Esito::kErroreDb;
}

DbError nessunRecord(const QString& tabella, const QString& chiave) {
    return DbError::di(DbError::Tipo::NessunaRiga, QStringLiteral("0"),
                       QStringLiteral("Nessun record di %1 con chiave %2").arg(tabella, chiave));
}

} // namespace TestiSuite
