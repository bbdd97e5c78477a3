/*
 * Rounds amounts through their decimal digits rather than by binary arithmetic, so that a half is
 * judged on the number as it is written. Whole numbers and short decimals are returned from their
 * own digits; the rest is rounded by hand on a 15-digit text. Arrotonda_Due_Decimali works on the
 * magnitude this gives and puts the sign back.
 */
#include "core/Arrotondamenti.h"

#include "platform/ConversioniNumeriche.h"

#include <QtGlobal>

#include <cmath>

QString cifreArrotondate(double valore, int decimali) {
    decimali = qMax(decimali, 0);
    const double modulo = std::abs(valore);
    // Below 1e15 the conversion to qint64 is exact and cannot overflow.
    if (modulo < 1e15 && modulo == std::floor(modulo)) {
        // A whole number of at most fifteen digits: its digits, then the zero decimals.
        QString intera = QString::number(static_cast<qint64>(modulo));
        if (decimali > 0) {
            intera.reserve(intera.size() + 1 + decimali);
            intera += u'.';
            intera.resize(intera.size() + decimali, u'0');
        }
        return intera;
    }
    if (modulo < 1e15) {
        // A short decimal with no more decimals than asked: its digits, then zeros.
        if (auto brevi = ConversioniNumeriche::cifreBrevi(modulo, u'.')) {
            const qsizetype punto = brevi->indexOf(u'.');
            const qsizetype scritti = punto < 0 ? 0 : brevi->size() - punto - 1;
            // With more decimals than asked the value falls through to the rounding below, as
            // 1.005 does for two decimals.
            if (scritti <= decimali) {
                brevi->reserve(brevi->size() + 1 + decimali - scritti);
                if (scritti == 0 && decimali > 0)
                    *brevi += u'.';
                brevi->resize(brevi->size() + decimali - scritti, u'0');
                return *std::move(brevi);
            }
        }
    }
    // 15 significant digits: "d.dddddddddddddde+XX"
    const QString scientifica = ConversioniNumeriche::quindiciCifre(std::abs(valore));
    const qsizetype e = scientifica.indexOf(u'e');
    const QString mantissa = scientifica.left(e).remove(u'.');
    const int esponente = scientifica.mid(e + 1).toInt();

    QString cifre;
    qsizetype punto; // digits before the decimal point in cifre
    if (esponente < 0) {
        // For 0.00123 the exponent is -3: three zeros go before the mantissa, and the point falls
        // after the first.
        cifre = QString(-esponente, u'0') + mantissa;
        punto = 1;
    } else {
        cifre = mantissa;
        punto = esponente + 1;
        // From 1e15 up the mantissa is too short for the integer part, and zeros stand for the
        // digits beyond the fifteenth.
        if (cifre.size() < punto)
            cifre += QString(punto - cifre.size(), u'0');
    }
    // One digit past the last one kept must exist, because it decides the rounding.
    const qsizetype richieste = punto + decimali + 1;
    if (cifre.size() < richieste)
        cifre += QString(richieste - cifre.size(), u'0');

    const bool perEccesso = cifre[punto + decimali] >= u'5';
    cifre.truncate(punto + decimali);
    if (perEccesso) {
        qsizetype i = cifre.size() - 1;
        while (i >= 0 && cifre[i] == u'9')
            cifre[i--] = u'0';
        if (i >= 0) {
            cifre[i] = QChar(cifre[i].unicode() + 1);
        } else {
            // The carry ran through every digit: 9.996 keeps 999, which becomes 000 and then 1000,
            // and the point moves right to give 10.00.
            cifre.prepend(u'1');
            ++punto;
        }
    }
    qsizetype zeri = 0;
    while (zeri < punto - 1 && cifre[zeri] == u'0')
        ++zeri;
    QString intera = cifre.mid(zeri, punto - zeri);
    if (decimali == 0)
        return intera;
    return intera + u'.' + cifre.mid(punto);
}

double Arrotonda_Due_Decimali(double valore) {
    if (valore == 0 || !std::isfinite(valore))
        return 0;
    const double arrotondato = cifreArrotondate(valore, 2).toDouble();
    // Keeps a small negative such as -0.004 from coming back as minus zero.
    if (arrotondato == 0)
        return 0;
    return valore < 0 ? -arrotondato : arrotondato;
}
