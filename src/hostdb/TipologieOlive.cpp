/*
 * Packs two codes into one fixed-width text, splits them again and puts a pair in its normal
 * order.
 */
#include "hostdb/TipologieOlive.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace TipologieOlive {

QString campo(const QString& prima, const QString& seconda) {
    // The last argument makes leftJustified() cut as well, so the second code starts at character
    // 16.
    return prima.leftJustified(kLunghezzaTipo, u' ', true) +
           seconda.leftJustified(kLunghezzaTipo, u' ', true);
}

Coppia leggi(const QVariant& colonna) {
    if (nullo(colonna))
        return {};
    const QString testo = testoItaliano(colonna);
    if (testo.isEmpty())
        return {};
    // A column of blanks counts as present, with both codes empty.
    return {taglia(ValoriHost::parte(testo, 1, kLunghezzaTipo)),
            taglia(ValoriHost::parte(testo, kLunghezzaTipo + 1, kLunghezzaTipo)), true};
}

Coppia normalizza(const QString& prima, const QString& seconda) {
    Coppia c{prima, seconda, true};
    if (c.prima.isEmpty() && !c.seconda.isEmpty()) {
        c.prima = c.seconda;
        c.seconda.clear();
    }
    if (c.prima == c.seconda)
        c.seconda.clear();
    return c;
}

} // namespace TipologieOlive
