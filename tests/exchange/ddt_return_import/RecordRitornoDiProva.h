#pragma once

// Records of the files that the outside order program returns, laid out field by field.

#include <QString>

namespace RecordRitornoDiProva {

// Places the value at the 1-based position of a record of the given length.
inline void metti(QString& record, int posizione, const QString& valore) {
    record.replace(posizione - 1, valore.size(), valore);
}

// Header record: customer 1-10, DDT number 16-25, DDT date 26-33, order 34-43, order date
// 44-51, name 76-90.
inline QString testata(const QString& cliente, const QString& numero, const QString& data,
                       const QString& ordine, const QString& dataOrdine, const QString& nome) {
    QString r(90, u' ');
    metti(r, 1, cliente.left(10));
    metti(r, 16, numero.left(10));
    metti(r, 26, data);
    metti(r, 34, ordine.left(10));
    metti(r, 44, dataOrdine);
    metti(r, 76, nome.left(15));
    return r;
}

// Row record of 480 characters: DDT number 16-25, date 26-33, row 34-36, article 38-52, lot
// 68-77, quantity 133-144.
inline QString riga(const QString& numero, const QString& data, const QString& numeroRiga,
                    const QString& articolo, const QString& lotto, const QString& quantita) {
    QString r(480, u' ');
    metti(r, 16, numero.leftJustified(10));
    metti(r, 26, data);
    metti(r, 34, numeroRiga.left(3));
    metti(r, 38, articolo.left(15));
    metti(r, 68, lotto.left(10));
    metti(r, 133, quantita.left(12));
    return r;
}

} // namespace RecordRitornoDiProva
