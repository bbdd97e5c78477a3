#include "exchange/reinvoice/FormatoRifatturazione.h"

#include <algorithm>
#include <cmath>

namespace Rifatturazione {

QString testoDecimale(double valore) {
    if (!std::isfinite(valore) || valore == 0.0)
        return QStringLiteral("0");
    const int cifreIntere = static_cast<int>(std::floor(std::log10(std::abs(valore)))) + 1;
    const int decimali = std::clamp(15 - cifreIntere, 0, 40);
    QString t = QString::number(valore, 'f', decimali);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QLatin1String("-0"))
        return QStringLiteral("0");
    return t;
}

QString Formatta_Val_Campo(int tp, int nd, const QString& x) {
    if (x.isEmpty())
        return x;
    if (tp != 0 && tp != 1)
        return QString();
    const int decimali = std::max(nd, 0);
    qsizetype p = x.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = x.indexOf(QLatin1Char(','));
    QString intera = x;
    QString frazione = QString(decimali, QLatin1Char('0'));
    if (p >= 0) {
        intera = x.left(p);
        frazione = x.mid(p + 1, decimali).leftJustified(decimali, QLatin1Char('0'));
    }
    return tp == 0 ? intera + frazione : intera + QLatin1Char(',') + frazione;
}

QString zeriDestra(const QString& valore, int larghezza) {
    return (QString(larghezza, QLatin1Char('0')) + valore).right(larghezza);
}

QString spaziDestra(const QString& valore, int larghezza) {
    return (QString(larghezza, QLatin1Char(' ')) + valore).right(larghezza);
}

QString spaziSinistra(const QString& valore, int larghezza) {
    return valore.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString numeroCampo(double valore, int nd, int larghezza) {
    return zeriDestra(Formatta_Val_Campo(0, nd, testoDecimale(valore)), larghezza);
}

QString aaMmGg(const QString& data) {
    return data.mid(8, 2) + data.mid(3, 2) + data.left(2);
}

} // namespace Rifatturazione
