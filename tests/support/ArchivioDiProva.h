/*
 * Record is a buffer of fixed length filled with blanks; its setters write one field each at a
 * byte offset counted from 0 and return the record, so a layout reads as one chain. datbol, movbol
 * and clibrb are such layouts: they take a TestataProva or a RigaProva, whose defaults let a test
 * set only the fields it needs, and return the bytes. scriviFile then puts a list of them on disk.
 * Bytes that no setter touches stay blank, also between numeric fields.
 */
#pragma once

// Records of the outside sales program's archive files, built field by field for tests and
// benchmarks: blank-padded texts, little-endian integers, reals in Microsoft Binary Format.

#include "platform/Cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cmath>
#include <cstdint>

namespace ArchivioDiProva {

// The MBF bytes of a real (file order); 0 gives four or eight zero bytes.
inline QByteArray mbf(double valore, int larghezza) {
    QByteArray b(larghezza, '\0');
    if (valore == 0)
        return b;
    int esponente = 0;
    // For 10 in four bytes: 0.625 * 2^4, so the mantissa is 0xA00000, 0x200000 without its leading
    // 1, and the exponent byte is 4 + 128: 00 00 20 84.
    const double frazione = std::frexp(std::fabs(valore), &esponente); // [0.5, 1)
    const int bitMantissa = larghezza == 4 ? 24 : 56;
    // Bits beyond the mantissa's width are cut, not rounded.
    auto mantissa = std::uint64_t(std::ldexp(frazione, bitMantissa));
    mantissa &= ~(std::uint64_t(1) << (bitMantissa - 1)); // the leading 1 is implied
    for (int i = 0; i < larghezza - 1; ++i)
        b[i] = char((mantissa >> (8 * i)) & 0xff);
    // The sign takes the bit freed by the implied 1, so it is set after the mantissa bytes: -10
    // gives 00 00 A0 84.
    if (valore < 0)
        b[larghezza - 2] = char(quint8(b[larghezza - 2]) | 0x80);
    b[larghezza - 1] = char(esponente + 128);
    return b;
}

class Record {
public:
    explicit Record(int lunghezza) : dati_(lunghezza, ' ') {}
    Record& testo(int offset, int larghezza, const QString& t) {
        // Only the bytes the text has are replaced: a shorter text keeps what follows it, and the
        // record keeps its length.
        const QByteArray b = Cp1252::encode(t).left(larghezza);
        dati_.replace(offset, b.size(), b);
        return *this;
    }
    Record& intero(int offset, int larghezza, qint64 v) {
        // Least significant byte first: 1032003 is 0x0FBF43, in four bytes 43 BF 0F 00.
        for (int i = 0; i < larghezza; ++i)
            dati_[offset + i] = char((v >> (8 * i)) & 0xff);
        return *this;
    }
    Record& reale(int offset, int larghezza, double v) {
        dati_.replace(offset, larghezza, mbf(v, larghezza));
        return *this;
    }
    const QByteArray& bytes() const { return dati_; }

private:
    QByteArray dati_;
};

struct TestataProva {
    int cliente = 1;
    double numero = 1;
    QString serie = QStringLiteral(" ");
    qint32 data = 1032003;
    int pagamento = 0;
    double spese = 0;
    double sconto1 = 0;
    double sconto2 = 0;
    QString fatturato = QStringLiteral(" ");
    QString escluso = QStringLiteral(" ");
    int primaRiga = 0;
    QString listino = QStringLiteral("1");
};

inline QByteArray datbol(const TestataProva& t) {
    Record r(300);
    r.intero(0, 2, t.cliente)
        .reale(2, 4, t.numero)
        .testo(6, 1, t.serie)
        .intero(7, 4, t.data)
        .intero(11, 1, t.pagamento)
        .reale(16, 8, 0)
        .reale(24, 4, t.spese)
        .reale(28, 4, t.sconto1)
        .reale(32, 4, t.sconto2)
        .testo(36, 1, t.fatturato)
        .testo(37, 1, t.escluso)
        .intero(38, 2, t.primaRiga)
        .testo(272, 1, t.listino);
    return r.bytes();
}

struct RigaProva {
    double numero = 1;
    QString articolo; // the code, put at characters 3 to 15
    QString descrizione;
    QString unita;
    double quantita = 0;
    double prezzo = 0;
    double sconto1 = 0;
    double sconto2 = 0;
    int iva = 0;
    QString classe = QStringLiteral("0");
    int successiva = 0;
    QString tipo = QStringLiteral(" ");
    double colli = 0;
    QString libero1;
    QString libero2;
};

inline QByteArray movbol(const RigaProva& r) {
    Record m(100);
    m.reale(2, 4, r.numero)
        .testo(7, 15, QStringLiteral("  ") + r.articolo)
        .testo(22, 30, r.descrizione)
        .testo(52, 2, r.unita)
        .reale(54, 4, r.quantita)
        .reale(58, 8, r.prezzo)
        .reale(66, 4, r.sconto1)
        .reale(70, 4, r.sconto2)
        .intero(74, 2, r.iva)
        .testo(77, 1, r.classe)
        .intero(78, 2, r.successiva)
        .testo(80, 1, r.tipo);
    return m.bytes();
}

inline QByteArray clibrb(const RigaProva& r) {
    Record c(230);
    c.reale(0, 8, r.colli).testo(40, 30, r.libero1).testo(70, 30, r.libero2);
    return c.bytes();
}

inline bool scriviFile(const QString& percorso, const QList<QByteArray>& record) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // No separator is written: only their length tells the records apart.
    for (const auto& r : record)
        f.write(r);
    return f.error() == QFileDevice::NoError;
}

} // namespace ArchivioDiProva
