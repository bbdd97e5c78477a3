/*
 * Appends fixed-width columns to a line by growing it once and writing the characters in place.
 * The number routines take the digits from the last to the first and then lay out sign, thousands
 * marks and decimals. accodaNumero picks the cheapest exact way: whole numbers go to accodaIntero,
 * short decimals are written from a scaled integer, and the rest falls back on colonnaNumericaDi.
 */
#include "core/ColonneAccodate.h"

#include "core/Formattazione.h"
#include "core/RigaInCostruzione.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

void riempiColonna(QString& linea, qsizetype quanti, QChar carattere) {
    // A count of zero or less adds nothing, so callers may pass a negative width.
    if (quanti > 0)
        linea.resize(linea.size() + quanti, carattere);
}

// The digits of modulo from the last; their count.
int cifreDallUltima(quint64 modulo, char16_t (&cifre)[20]) {
    int quante = 0;
    // The body runs once even for 0, which therefore gives the digit "0". Twenty places are enough
    // for the largest quint64.
    do {
        cifre[quante++] = static_cast<char16_t>(u'0' + modulo % 10);
        modulo /= 10;
    } while (modulo != 0);
    return quante;
}

// The sign and the integer part, with a mark every three digits when marche > 0, written at
// the start of testo; the characters written.
int scriviParteIntera(char16_t* testo, int segno, const char16_t (&cifre)[20], int quante,
                      int marche) {
    int n = 0;
    if (segno)
        testo[n++] = u'-';
    for (int i = quante - 1; i >= 0; --i) {
        testo[n++] = cifre[i];
        // i is the number of digits still to write. For 1250 the mark follows the "1", with i at
        // 3, and none follows the last digit, with i at 0.
        if (marche > 0 && i > 0 && i % 3 == 0)
            testo[n++] = u'.';
    }
    return n;
}

} // namespace

void accodaTesto(QString& linea, QStringView testo, qint16 tipo, qsizetype larghezza, QChar dopo) {
    const qsizetype n = qMax<qsizetype>(larghezza, 0);
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (tipo == 1 && inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    // A right-aligned text loses its start and the others their end: "abcdef" in 4 places gives
    // "cdef" for kind 1 and "abcd" otherwise.
    if (fine - inizio > n) {
        if (tipo == 1)
            inizio = fine - n;
        else
            fine = inizio + n;
    }
    // The column written in place: its text, and blanks before it (kind 1) or after it.
    const qsizetype posizione = linea.size();
    linea.resize(posizione + n + (dopo.isNull() ? 0 : 1));
    QChar* fuori = linea.data() + posizione;
    const qsizetype bianchi = n - (fine - inizio);
    if (tipo == 1)
        fuori = riempiCaratteri(fuori, bianchi, u' ');
    fuori = std::copy(testo.begin() + inizio, testo.begin() + fine, fuori);
    if (tipo != 1)
        fuori = riempiCaratteri(fuori, bianchi, u' ');
    if (!dopo.isNull())
        *fuori = dopo;
}

void accodaIntero(QString& linea, qint64 intero, qsizetype larghezza, int decimali) {
    char16_t cifre[20];
    // The sign is changed in unsigned arithmetic, because the magnitude of the smallest qint64
    // does not fit in a qint64.
    const int quante = cifreDallUltima(
        intero < 0 ? 0 - static_cast<quint64>(intero) : static_cast<quint64>(intero), cifre);
    const int segno = intero < 0 ? 1 : 0;
    const int decimaliChiesti = qMax(decimali, 0);
    const auto lunghezza = [&](int marche, int zeri) {
        return segno + quante + marche + (zeri > 0 ? zeri + 1 : 0);
    };
    int marche = quante > 3 ? (quante - 1) / 3 : 0;
    int zeri = decimaliChiesti;
    // The marks are given up first, then the decimals one at a time. 1250 with 2 decimals is
    // "1.250,00" from 8 places up, "1250,00" in 7, "1250,0" in 6, "1250" after a blank in 5, and
    // "***" in 3.
    if (marche == 0 || lunghezza(marche, zeri) > larghezza) {
        marche = 0;
        while (zeri >= 0 && lunghezza(0, zeri) > larghezza)
            --zeri;
        if (zeri < 0) {
            riempiColonna(linea, larghezza, u'*');
            return;
        }
    }
    // The column written in place: blanks, sign, digits and marks, then the decimals.
    const qsizetype posizione = linea.size();
    linea.resize(posizione + larghezza);
    QChar* fuori =
        riempiCaratteri(linea.data() + posizione, larghezza - lunghezza(marche, zeri), u' ');
    fuori += scriviParteIntera(reinterpret_cast<char16_t*>(fuori), segno, cifre, quante, marche);
    if (zeri > 0) {
        *fuori++ = u',';
        riempiCaratteri(fuori, zeri, u'0');
    }
}

void accodaNumero(QString& linea, double numero, qsizetype larghezza, int decimali) {
    const double modulo = std::abs(numero);
    // Below this bound a whole double converts to qint64 exactly. Infinities and NaN fail the
    // comparison and go on to the fallback.
    if (decimali > 0 && modulo < 1e15 && modulo == std::floor(modulo)) {
        accodaIntero(linea, static_cast<qint64>(numero), larghezza, decimali);
        return;
    }
    // A number that is the nearest double to a decimal of at most fifteen digits, none of them
    // past the column's decimals, reads at fifteen significant digits as that decimal.
    constexpr qint64 kPotenze[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimali > 0 && decimali <= 6 && modulo < 1e9) {
        const qint64 scala = kPotenze[decimali];
        const qint64 scalato = std::llround(modulo * static_cast<double>(scala));
        // Dividing back tells whether the decimals shown are all there are. With 2 decimals 12.5
        // becomes 1250 and returns as 12.5, so it is written here; 12.347 becomes 1235, returns as
        // 12.35 and is left to the fallback, which does the rounding.
        if (static_cast<double>(scalato) / static_cast<double>(scala) == modulo) {
            const qint64 intera = scalato / scala;
            const qint64 frazione = scalato % scala;
            char16_t cifre[20];
            const int quante = cifreDallUltima(static_cast<quint64>(intera), cifre);
            const int segno = numero < 0 ? 1 : 0;
            int marche = quante > 3 ? (quante - 1) / 3 : 0;
            if (segno + quante + marche + 1 + decimali > larghezza)
                marche = 0;
            if (segno + quante + marche + 1 + decimali <= larghezza) {
                char16_t testo[48];
                int n = scriviParteIntera(testo, segno, cifre, quante, marche);
                testo[n++] = u',';
                // Starting from the highest decimal keeps the zeros at the front: a fraction of 5
                // with scale 100 is written "05".
                qint64 divisore = scala / 10;
                for (int d = 0; d < decimali; ++d, divisore /= 10)
                    testo[n++] = static_cast<char16_t>(u'0' + (frazione / divisore) % 10);
                riempiColonna(linea, larghezza - n, u' ');
                linea.append(reinterpret_cast<const QChar*>(testo), n);
                return;
            }
        }
    }
    linea +=
        colonnaNumericaDi(numero, static_cast<qint16>(larghezza), static_cast<qint16>(decimali));
}
