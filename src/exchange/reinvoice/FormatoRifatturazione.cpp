/*
 * Shapes values for the export file as plain text, by cutting and padding characters without
 * converting to numbers or dates.
 */
#include "exchange/reinvoice/FormatoRifatturazione.h"

#include <algorithm>

namespace Rifatturazione {

// Extra decimals are cut, not rounded, and missing ones become zeros. With nd 2, "12.345" gives
// "1234" for tp 0 and "12,34" for tp 1. An empty value stays empty; another tp gives an empty
// text.
QString Formatta_Val_Campo(int tp, int nd, const QString& x) {
    if (x.isEmpty())
        return x;
    if (tp != 0 && tp != 1)
        return QString();
    const qsizetype decimali = std::max(nd, 0);
    qsizetype p = x.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = x.indexOf(QLatin1Char(','));
    const QStringView testo(x);
    const QStringView intera = p >= 0 ? testo.first(p) : testo;
    const QStringView frazione = p >= 0 ? testo.sliced(p + 1).left(decimali) : QStringView();
    QString r;
    r.reserve(intera.size() + 1 + decimali);
    r += intera;
    if (tp == 1)
        r += QLatin1Char(',');
    r += frazione;
    if (frazione.size() < decimali)
        r += QString(decimali - frazione.size(), QLatin1Char('0'));
    return r;
}

namespace {

// The value's last characters to the width, filled on the left.
QString aDestra(const QString& valore, int larghezza, QLatin1Char riempimento) {
    // A negative width means no fitting at all.
    if (larghezza < 0)
        return valore;
    if (valore.size() >= larghezza)
        return valore.right(larghezza);
    return QString(larghezza - valore.size(), riempimento) + valore;
}

} // namespace

QString zeriDestra(const QString& valore, int larghezza) {
    return aDestra(valore, larghezza, QLatin1Char('0'));
}

QString spaziDestra(const QString& valore, int larghezza) {
    return aDestra(valore, larghezza, QLatin1Char(' '));
}

// Unlike the two above, an overlong value keeps its first characters: "ABCDE" at width 3 gives
// "ABC".
QString spaziSinistra(const QString& valore, int larghezza) {
    return valore.leftJustified(larghezza, QLatin1Char(' '), true);
}

// Expects dd/mm/yyyy: "14/03/2016" gives "160314".
QString aaMmGg(const QString& data) {
    return data.mid(8, 2) + data.mid(3, 2) + data.left(2);
}

} // namespace Rifatturazione
