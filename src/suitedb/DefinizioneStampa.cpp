/*
 * Decodes a print definition, whose columns and widths are packed as two-digit groups read by one
 * shared helper.
 */
#include "suitedb/DefinizioneStampa.h"

namespace {

int numeroDueCifreDefinizione(const QString& testo, int k) {
    // Group k starts at character 2 * k: in "051230", k = 1 gives 12.
    const QString pezzo = testo.mid(2 * k, 2);
    if (pezzo.size() != 2 || !pezzo[0].isDigit() || !pezzo[1].isDigit())
        return -1;
    return pezzo.toInt();
}

} // namespace

int DefinizioneStampa::codice(int k) const {
    return numeroDueCifreDefinizione(riga_campi, k);
}

int DefinizioneStampa::larghezza(int k) const {
    // Turns the helper's -1 for a missing or unreadable width into 0.
    return qMax(0, numeroDueCifreDefinizione(len_campi, k));
}

int DefinizioneStampa::colonnaDi(int cercato) const {
    for (int k = 0; k < numeroColonne(); ++k)
        if (codice(k) == cercato)
            return k;
    return -1;
}

bool DefinizioneStampa::contieneTra(int da, int a, int prima) const {
    // Column `prima` itself is excluded, and a value beyond the last column is cut to the column
    // count.
    const int fine = prima < 0 ? numeroColonne() : qMin(prima, numeroColonne());
    for (int k = 0; k < fine; ++k) {
        const int c = codice(k);
        if (c >= da && c <= a)
            return true;
    }
    return false;
}

std::array<QString, kListiniStampa> DefinizioneStampa::listini() const {
    std::array<QString, kListiniStampa> l;
    if (riga_fil)
        for (int k = 0; k < kListiniStampa; ++k)
            l[static_cast<size_t>(k)] = riga_fil->mid(3 * k, 3);
    return l;
}

QString dueCifre(int valore) {
    // Keeps the last two digits, so 7 gives "07" and 123 gives "23".
    return QStringLiteral("%1").arg(valore, 2, 10, QLatin1Char('0')).right(2);
}
