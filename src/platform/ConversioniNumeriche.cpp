#include "platform/ConversioniNumeriche.h"

#include <QString>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace ConversioniNumeriche {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

namespace {

// A sign and at most fifteen plain digits ending the number (blanks skipped): the whole
// number they name, exact; nullopt for any other start, left to the general reading.
std::optional<double> interoIniziale(QStringView testo) {
    bool negativo = false;
    bool segno = false;
    int cifre = 0;
    qint64 valore = 0;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (isBlank(c))
            continue;
        if (u >= u'0' && u <= u'9') {
            if (++cifre > 15)
                return std::nullopt;
            valore = valore * 10 + (u - u'0');
            continue;
        }
        if (cifre == 0 && !segno && (u == u'+' || u == u'-')) {
            segno = true;
            negativo = u == u'-';
            continue;
        }
        if (cifre == 0 || u == u'.' || u == u'e' || u == u'E' || u == u'd' || u == u'D' ||
            (u >= 0x80 && c.isDigit()))
            return std::nullopt;
        break;
    }
    if (cifre == 0)
        return std::nullopt;
    const auto intero = static_cast<double>(valore);
    return negativo ? -intero : intero;
}

} // namespace

double numeroIniziale(QStringView testo) {
    if (const auto intero = interoIniziale(testo))
        return *intero;
    QString compatto;
    for (const QChar c : testo) {
        if (!isBlank(c))
            compatto.append(c);
    }
    qsizetype i = 0;
    const qsizetype n = compatto.size();
    QString numero;
    if (i < n && (compatto[i] == u'+' || compatto[i] == u'-'))
        numero.append(compatto[i++]);
    bool cifre = false;
    while (i < n && compatto[i].isDigit()) {
        numero.append(compatto[i++]);
        cifre = true;
    }
    if (i < n && compatto[i] == u'.') {
        numero.append(compatto[i++]);
        while (i < n && compatto[i].isDigit()) {
            numero.append(compatto[i++]);
            cifre = true;
        }
    }
    if (!cifre)
        return 0.0;
    if (i < n && (compatto[i] == u'e' || compatto[i] == u'E' || compatto[i] == u'd' ||
                  compatto[i] == u'D')) {
        qsizetype j = i + 1;
        QString esponente = QStringLiteral("e");
        if (j < n && (compatto[j] == u'+' || compatto[j] == u'-'))
            esponente.append(compatto[j++]);
        bool cifreEsponente = false;
        while (j < n && compatto[j].isDigit()) {
            esponente.append(compatto[j++]);
            cifreEsponente = true;
        }
        if (cifreEsponente)
            numero.append(esponente);
    }
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    return ok ? valore : 0.0;
}

std::optional<double> numeroItaliano(QStringView testo) {
    const QStringView pulito = testo.trimmed();
    if (pulito.isEmpty())
        return std::nullopt;
    // At most fifteen plain digits: the whole number they make, divided by the power of ten
    // of the decimals, both exact, is the number the text names, rounded once as the general
    // conversion rounds it.
    constexpr int kCifreEsatte = 15;
    constexpr double kPotenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 intero = 0;
    int contate = 0;
    int decimali = 0;
    bool dopoVirgola = false;
    bool semplice = true;
    for (qsizetype i = 0; i < pulito.size() && semplice; ++i) {
        const char16_t c = pulito[i].unicode();
        if (c >= u'0' && c <= u'9') {
            intero = intero * 10 + (c - u'0');
            ++contate;
            if (dopoVirgola)
                ++decimali;
        } else if ((c == u'-' || c == u'+') && i == 0) {
        } else if (c == u'.' && !dopoVirgola) {
        } else if (c == u',' && !dopoVirgola) {
            dopoVirgola = true;
        } else {
            semplice = false;
        }
        semplice = semplice && contate <= kCifreEsatte;
    }
    if (semplice && contate > 0) {
        const double valore = static_cast<double>(intero) / kPotenze[decimali];
        return pulito[0] == u'-' ? -valore : valore;
    }
    QString numero;
    bool cifre = false;
    bool virgola = false;
    for (qsizetype i = 0; i < pulito.size(); ++i) {
        const QChar c = pulito[i];
        if (c.isDigit()) {
            numero.append(c);
            cifre = true;
        } else if ((c == u'-' || c == u'+') && i == 0) {
            numero.append(c);
        } else if (c == u'.' && !virgola) {
            continue; // thousands mark
        } else if (c == u',' && !virgola) {
            numero.append(u'.');
            virgola = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return valore;
}

double arrotondaPari(double valore) {
    return std::nearbyint(valore); // default rounding mode: to nearest, ties to even
}

std::optional<qint16> intero16(double valore) {
    const double arrotondato = arrotondaPari(valore);
    if (!std::isfinite(arrotondato) || arrotondato < std::numeric_limits<qint16>::min() ||
        arrotondato > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(arrotondato);
}

std::optional<qint32> intero32(double valore) {
    const double arrotondato = arrotondaPari(valore);
    if (!std::isfinite(arrotondato) || arrotondato < std::numeric_limits<qint32>::min() ||
        arrotondato > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(arrotondato);
}

std::optional<double> numeroDecimale(QStringView testo) {
    testo = testo.trimmed();
    qsizetype i = 0;
    if (i < testo.size() && (testo[i] == u'+' || testo[i] == u'-'))
        ++i;
    qsizetype cifre = 0;
    bool decimali = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c >= u'0' && c <= u'9') {
            ++cifre;
        } else if ((c == u',' || c == u'.') && !decimali) {
            decimali = true;
        } else {
            return std::nullopt;
        }
    }
    if (cifre == 0)
        return std::nullopt;
    if (cifre <= 15) {
        // Digits and a power of ten are exact doubles, and their quotient is rounded once:
        // the same value as the general reading.
        qint64 intero = 0;
        double scala = 1;
        bool dopoVirgola = false;
        for (const QChar c : testo) {
            if (c >= u'0' && c <= u'9') {
                intero = intero * 10 + (c.unicode() - u'0');
                if (dopoVirgola)
                    scala *= 10;
            } else if (c == u',' || c == u'.') {
                dopoVirgola = true;
            }
        }
        const double valore = static_cast<double>(intero) / scala;
        return testo[0] == u'-' ? -valore : valore;
    }
    QString numero = testo.toString();
    numero.replace(u',', u'.');
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

} // namespace ConversioniNumeriche

namespace {

// n (1 <= n < 10^15) as "d.dddddddddddddde±xx" with the given exponent.
QString scientificaQuindiciCifre(qint64 n, int esponente) {
    constexpr int kCifre = 15;
    char cifre[kCifre];
    int quante = 0;
    for (; n > 0; n /= 10)
        cifre[quante++] = static_cast<char>('0' + n % 10);
    QString testo(kCifre + 5, u'0');
    testo[0] = QLatin1Char(cifre[quante - 1]);
    testo[1] = u'.';
    for (int i = 1; i < quante; ++i)
        testo[1 + i] = QLatin1Char(cifre[quante - 1 - i]);
    const int assoluto = esponente < 0 ? -esponente : esponente;
    testo[kCifre + 1] = u'e';
    testo[kCifre + 2] = esponente < 0 ? u'-' : u'+';
    testo[kCifre + 3] = QLatin1Char(static_cast<char>('0' + assoluto / 10));
    testo[kCifre + 4] = QLatin1Char(static_cast<char>('0' + assoluto % 10));
    return testo;
}

int cifreDi(qint64 n) {
    int quante = 0;
    for (; n > 0; n /= 10)
        ++quante;
    return quante;
}

} // namespace

std::optional<QString> ConversioniNumeriche::cifreBrevi(double modulo, QChar decimale) {
    if (!(modulo > 0))
        return std::nullopt;
    // A decimal of at most fifteen digits reads back from its nearest double at fifteen
    // significant digits: when the number is that double, its digits are written directly.
    double scala = 1;
    for (int decimali = 0; decimali <= 6; ++decimali, scala *= 10) {
        const double scalato = std::round(modulo * scala);
        if (scalato >= 1e15)
            break;
        if (scalato / scala != modulo)
            continue;
        // Written from the right: the decimals without their trailing zeros, the mark when
        // any is left, the integer digits (at least one).
        auto n = static_cast<qint64>(scalato);
        int restano = decimali;
        while (restano > 0 && n % 10 == 0) {
            n /= 10;
            --restano;
        }
        char16_t testo[24];
        char16_t* const fine = testo + std::size(testo);
        char16_t* p = fine;
        for (int i = 0; i < restano; ++i, n /= 10)
            *--p = static_cast<char16_t>(u'0' + n % 10);
        if (restano > 0)
            *--p = decimale.unicode();
        do {
            *--p = static_cast<char16_t>(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        return QString(reinterpret_cast<const QChar*>(p), fine - p);
    }
    return std::nullopt;
}

QString ConversioniNumeriche::quindiciCifre(double valore) {
    constexpr qint64 kLimite = 1'000'000'000'000'000; // 10^15
    if (valore >= 1 && valore < 1e15 && valore == std::floor(valore)) {
        // A whole number of at most fifteen digits is written exactly: its digits, then zeros.
        const auto n = static_cast<qint64>(valore);
        return scientificaQuindiciCifre(n, cifreDi(n) - 1);
    }
    if (valore >= 1e-3 && valore < 1e9) {
        // A value that is the double nearest to n / 10^k, n of at most fifteen digits, rounds
        // to those digits at fifteen: written without the general conversion.
        constexpr double kPotenze[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        for (int k = 1; k < static_cast<int>(std::size(kPotenze)); ++k) {
            const double scalato = valore * kPotenze[k];
            if (scalato >= static_cast<double>(kLimite))
                break;
            const auto n = static_cast<qint64>(std::llround(scalato));
            if (n > 0 && static_cast<double>(n) / kPotenze[k] == valore)
                return scientificaQuindiciCifre(n, cifreDi(n) - 1 - k);
        }
    }
    return QString::number(valore, 'e', 14);
}
