/*
 * Tidies the text of a parameter box and builds the record to save from the boxes over the record
 * read.
 */
#include "exchange/ParametriOrdini.h"

#include "platform/Percorsi.h"

QString parametroOrdiniLasciato(int campo, const QString& testo) {
    if (campo == 4)
        return cartellaConSeparatore(testo.trimmed());
    return testo.trimmed().toUpper();
}

VettoreParametri recordOrdiniDaCaselle(const VettoreParametri& letto,
                                       const VettoreParametri& caselle, int ultimo) {
    VettoreParametri record = letto;
    for (int i = 1; i <= ultimo; ++i)
        record[std::size_t(i)] = caselle[std::size_t(i)];
    // Runs whatever ultimo is, so a folder kept from letto gets its separator too.
    record[4] = cartellaConSeparatore(record[4]);
    for (QString& campo : record)
        if (campo.isNull())
            campo = QStringLiteral("");
    return record;
}
