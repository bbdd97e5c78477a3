/*
 * Converts dates between QDate, yyyymmdd and the user's format, and normalises the text of date
 * boxes.
 */
#include "core/TestoData.h"

#include "core/FiltriTasti.h"
#include "platform/DateInCifre.h"

#include <QDate>

QString aaaammggDellaData(const QDate& data) {
    return DateInCifre::aaaammgg(data);
}

QString ggmmaaaaDellaData(const QDate& data) {
    return DateInCifre::ggmmaaaa(data);
}

QString aaaammggDelTesto(const QString& testo) {
    return aaaammggDellaData(CampoData::dataDelTesto(testo));
}

void riscriviData(CampoData& campo) {
    const QDate d = CampoData::dataDelTesto(campo.testoData());
    if (d.isValid())
        campo.setText(d.toString(kFormatoDataGgMmAaaa));
}

// Stricter than riscriviData: the year needs four digits. "5/3/2024" comes back as "05/03/2024",
// while "5/3/24" yields no value and the box is left alone.
EsitoRegola uscitaData(const CampoData& campo) {
    EsitoRegola e;
    const QDate data = QDate::fromString(campo.testoData(), QStringLiteral("d/M/yyyy"));
    if (data.isValid())
        e.valori.insert(campo.objectName(), data.toString(kFormatoDataGgMmAaaa));
    return e;
}
