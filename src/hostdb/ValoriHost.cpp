/*
 * Converts column values to the text the readers hand out, and text to values for writing. Null is
 * settled first, through nullo(), so the conversions after it deal with real values.
 * testoItaliano() then chooses by the stored type and leaves floating-point numbers to
 * testoNumero().
 */
#include "hostdb/ValoriHost.h"

#include "core/Formattazione.h"
#include "hostdb/ContestoHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/DateInCifre.h"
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

QVariant nulloSeVuoto(const QString& testo) {
    return testo.isEmpty() ? QVariant() : QVariant(testo);
}

QString taglia(const QString& testo) {
    return senzaBlanchi(testo);
}

QString parte(const QString& testo, qsizetype posizione, qsizetype lunghezza) {
    // A negative length stands for the rest of the text; its full size is enough from any
    // position.
    const QString risultato = ::parte(testo, posizione, lunghezza < 0 ? testo.size() : lunghezza);
    return risultato.isNull() ? QStringLiteral("") : risultato;
}

QString testoNumero(double numero) {
    if (!std::isfinite(numero))
        return QString::number(numero);
    // Negative zero also compares equal to 0, so it never shows a minus sign.
    if (numero == 0)
        return QStringLiteral("0");
    if (const auto cifre = ConversioniNumeriche::cifreBrevi(std::abs(numero), u','))
        return numero < 0 ? u'-' + *cifre : *cifre;
    // Fifteen significant digits "d.dddddddddddddde±x", then the digits placed by the exponent.
    const QString scientifico = ConversioniNumeriche::quindiciCifre(std::abs(numero));
    const qsizetype e = scientifico.indexOf(u'e');
    QString cifre = scientifico.left(e);
    cifre.remove(u'.');
    // Trailing zeros go before the comma is placed; those a large whole number needs are put back
    // below. One digit is always kept.
    while (cifre.size() > 1 && cifre.endsWith(u'0'))
        cifre.chop(1);
    // Digits before the comma. 1.25e-05 has the digits "125" and -4 here, so four zeros follow
    // "0,": "0,0000125". 1.25e+01 gives 2 and "12,5"; 1.25e+20 gives 21, so eighteen zeros follow
    // "125".
    const qsizetype intere = scientifico.mid(e + 1).toInt() + 1;
    QString testo;
    if (intere <= 0)
        testo = QStringLiteral("0,") + QString(-intere, u'0') + cifre;
    else if (intere >= cifre.size())
        testo = cifre + QString(intere - cifre.size(), u'0');
    else
        testo = cifre.left(intere) + u',' + cifre.mid(intere);
    return numero < 0 ? u'-' + testo : testo;
}

QString testoItaliano(const QVariant& valore) {
    if (nullo(valore))
        return QStringLiteral("");
    switch (valore.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return testoNumero(valore.toDouble());
    case QMetaType::QDate: {
        const QDate data = valore.toDate();
        return data.isValid() ? DateInCifre::ggmmaaaa(data)
                              : data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = valore.toDateTime();
        // A time of exactly midnight is taken as a plain date and left out; 13:05 is written as
        // "13:05:00" after the date.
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
    return data.isValid() ? DateInCifre::ggmmaaaa(data) : QStringLiteral("");
}

double numeroIniziale(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(testo);
}

double arrotondaDueDecimali(double valore) {
    return Arrotonda_Due_Decimali(valore);
}

} // namespace ValoriHost
