/*
 * Formats values as text for list lines, prepares search patterns and takes the code and
 * description back out of a line. The patterns share one escaping step and match literally only in
 * a statement that also carries kEscapeLike.
 */
#include "lookup/LineaLista.h"

#include "core/Formattazione.h"
#include "platform/Db.h"

#include <QRegularExpression>

namespace LineaLista {

QString fisso(const QString& valore, int larghezza) {
    return valore.leftJustified(larghezza, u' ', true);
}

QString destra(const QString& valore, int larghezza) {
    return (QString(larghezza, u' ') + valore).right(larghezza);
}

QString numero(const QVariant& valore, QChar separatoreDecimale) {
    if (valore.isNull())
        return {};
    bool ok = false;
    const double n = valore.toDouble(&ok);
    if (!ok)
        return valore.toString();
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0.3". Very small or large
    // numbers come out with an exponent and are written again: 0.00005 gives "5e-05", then
    // "0.000050", then "0.00005".
    QString t = QString::number(n, 'g', 15);
    if (t.contains(u'e'))
        t = QString::number(n, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return t.replace(u'.', separatoreDecimale);
}

QString data(const QVariant& valore) {
    if (valore.isNull())
        return {};
    const QDate d = Db::data(valore);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valore.toString();
}

QStringList slot(const QString& testo, int larghezza) {
    QStringList pezzi;
    // An empty text gives no slots. The width must be above 0, or the loop would not advance.
    for (qsizetype inizio = 0; inizio < testo.size(); inizio += larghezza)
        pezzi.append(testo.mid(inizio, larghezza));
    return pezzi;
}

static QString letterale(const QString& testo) {
    QString t;
    t.reserve(testo.size() + 4);
    for (const QChar c : testo) {
        // The escape character is itself escaped, and "50%" becomes "50\%".
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            t.append(u'\\');
        t.append(c);
    }
    return t;
}

QString modelloPrefisso(const QString& testo) {
    return letterale(testo) + u'%';
}

QString modelloContiene(const QString& testo) {
    return u'%' + letterale(testo) + u'%';
}

} // namespace LineaLista

QString codiceDaLinea(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    return senzaBlanchi(barra < 0 ? linea : linea.left(barra));
}

QString descrizioneDaLinea(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    return barra < 0 ? QString() : linea.mid(barra + 2);
}
