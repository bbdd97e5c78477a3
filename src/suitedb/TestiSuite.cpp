#include "suitedb/TestiSuite.h"

#include <QDateTime>

namespace TestiSuite {

QString senzaSpaziFinali(const QString& testo) {
    qsizetype fine = testo.size();
    while (fine > 0 && testo.at(fine - 1) == u' ')
        --fine;
    return testo.left(fine);
}

QString testoData(const QVariant& valore) {
    if (valore.isNull())
        return {};
    const QDate d = Db::data(valore);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valore.toString();
}

QString testo(const QVariant& valore) {
    if (valore.isNull())
        return {};
    switch (valore.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return testoData(valore);
    case QMetaType::Double:
    case QMetaType::Float: {
        QString t = QString::number(valore.toDouble(), 'f', 6);
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
        return t.replace(u'.', u',');
    }
    default:
        return valore.toString();
    }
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
