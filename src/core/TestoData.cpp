#include "core/TestoData.h"

#include "core/FiltriTasti.h"

#include <QDate>

namespace {

// Writes n as `cifre` digits, zeros in front, at p.
QChar* cifreData(QChar* p, int n, int cifre) {
    for (int i = cifre - 1; i >= 0; --i) {
        p[i] = QChar(u'0' + n % 10);
        n /= 10;
    }
    return p + cifre;
}

// The date in digits, the parts in the order given, joined by separatore (none when null):
// the same text as QDate::toString, without its general formatter (registers write dates by
// the thousand). Years outside 1..9999 go through QDate::toString.
QString dataInCifre(const QDate& data, bool annoPrima, QChar separatore, const QString& formato) {
    if (!data.isValid())
        return QString();
    if (data.year() < 1 || data.year() > 9999)
        return data.toString(formato);
    const bool separato = !separatore.isNull();
    QString testo(separato ? 10 : 8, Qt::Uninitialized);
    QChar* p = testo.data();
    const auto parte = [&p, separato, separatore](int n, int cifre, bool ultima) {
        p = cifreData(p, n, cifre);
        if (separato && !ultima)
            *p++ = separatore;
    };
    if (annoPrima) {
        parte(data.year(), 4, false);
        parte(data.month(), 2, false);
        parte(data.day(), 2, true);
    } else {
        parte(data.day(), 2, false);
        parte(data.month(), 2, false);
        parte(data.year(), 4, true);
    }
    return testo;
}

} // namespace

QString aaaammggDellaData(const QDate& data) {
    return dataInCifre(data, true, QChar(), QStringLiteral("yyyyMMdd"));
}

QString ggmmaaaaDellaData(const QDate& data) {
    return dataInCifre(data, false, u'/', kFormatoDataGgMmAaaa);
}

QString aaaammggDelTesto(const QString& testo) {
    return aaaammggDellaData(CampoData::dataDelTesto(testo));
}

void riscriviData(CampoData& campo) {
    const QDate d = CampoData::dataDelTesto(campo.testoData());
    if (d.isValid())
        campo.setText(d.toString(kFormatoDataGgMmAaaa));
}

EsitoRegola uscitaData(const CampoData& campo) {
    EsitoRegola e;
    const QDate data = QDate::fromString(campo.testoData(), QStringLiteral("d/M/yyyy"));
    if (data.isValid())
        e.valori.insert(campo.objectName(), data.toString(kFormatoDataGgMmAaaa));
    return e;
}
