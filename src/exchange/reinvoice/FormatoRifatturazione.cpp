#include "exchange/reinvoice/FormatoRifatturazione.h"

#include <algorithm>

namespace Rifatturazione {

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

QString aaMmGg(const QString& data) {
    return data.mid(8, 2) + data.mid(3, 2) + data.left(2);
}

} // namespace Rifatturazione
