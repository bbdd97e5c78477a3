#include "hostdb/ValoriHost.h"

#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"

#include <QDateTime>

#include <cmath>

namespace ValoriHost {

bool nullo(const QVariant& valore) {
    return !valore.isValid() || valore.isNull();
}

QVariant comeMemorizzato(const QVariant& valore) {
    return nullo(valore) ? QVariant() : valore;
}

QString taglia(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString parte(const QString& testo, qsizetype posizione, qsizetype lunghezza) {
    if (posizione < 1 || posizione > testo.size())
        return QStringLiteral("");
    return testo.mid(posizione - 1, lunghezza);
}

QString testoNumero(double numero) {
    QString s = QString::number(numero, 'g', 15);
    s.replace(u'.', u',');
    return s;
}

QString testo(const QVariant& valore) {
    if (nullo(valore))
        return QStringLiteral("");
    switch (valore.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return testoNumero(valore.toDouble());
    case QMetaType::QDate:
        return valore.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valore.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return valore.toString();
    }
}

QString testoData(const QVariant& valore) {
    const QDate data = Db::data(valore);
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("");
}

double numeroIniziale(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(testo);
}

double arrotondaDueDecimali(double valore) {
    if (!std::isfinite(valore))
        return 0.0;
    // Rounded on the value written at 15 significant digits, so that 1.005 gives 1.01.
    const QString scritto = QString::number(std::abs(valore), 'g', 15);
    if (scritto.contains(u'e'))
        return std::abs(valore) < 1.0 ? 0.0 : valore;
    const qsizetype punto = scritto.indexOf(u'.');
    if (punto < 0 || scritto.size() - punto - 1 <= 2)
        return valore;
    const QString decimali = scritto.mid(punto + 1);
    qint64 centesimi = scritto.left(punto).toLongLong() * 100 + decimali.left(2).toLongLong();
    if (decimali[2] >= u'5')
        ++centesimi;
    if (centesimi == 0)
        return 0.0;
    return std::copysign(static_cast<double>(centesimi) / 100.0, valore);
}

qint16 riporta(Dialoghi& dialoghi, const QString& routine, const DbError& errore) {
    dialoghi.erroreSub(routine, errore);
    return Esito::kErroreDb;
}

} // namespace ValoriHost
