#pragma once

// A date written in digits without the calendar's general formatting: "dd/MM/yyyy", "ddMMyyyy"
// and "yyyyMMdd" as QDate::toString writes them, "" for an invalid date.
//
//   ggmmaaaa(QDate(2024, 3, 5))   // "05/03/2024"
//   aaaammgg(QDate(2024, 3, 5))   // "20240305"

#include <QDate>
#include <QString>

namespace DateInCifre {

inline void dueCifre(char16_t* fuori, int n) {
    fuori[0] = static_cast<char16_t>(u'0' + n / 10);
    fuori[1] = static_cast<char16_t>(u'0' + n % 10);
}

// `data` in `lunghezza` characters laid out by `scrivi(c, anno, mese, giorno)`; years outside
// 1..9999 through QDate's own `formato`.
template <class Scrivi>
QString inCifre(const QDate& data, qsizetype lunghezza, const QString& formato, Scrivi scrivi) {
    if (!data.isValid())
        return QString();
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    data.getDate(&anno, &mese, &giorno);
    if (anno < 1 || anno > 9999)
        return data.toString(formato);
    QString testo(lunghezza, Qt::Uninitialized);
    scrivi(reinterpret_cast<char16_t*>(testo.data()), anno, mese, giorno);
    return testo;
}

inline QString ggmmaaaa(const QDate& data) {
    return inCifre(data, 10, QStringLiteral("dd/MM/yyyy"),
                   [](char16_t* c, int anno, int mese, int giorno) {
                       dueCifre(c, giorno);
                       c[2] = u'/';
                       dueCifre(c + 3, mese);
                       c[5] = u'/';
                       dueCifre(c + 6, anno / 100);
                       dueCifre(c + 8, anno % 100);
                   });
}

inline QString ggmmaaaaUnite(const QDate& data) {
    return inCifre(data, 8, QStringLiteral("ddMMyyyy"),
                   [](char16_t* c, int anno, int mese, int giorno) {
                       dueCifre(c, giorno);
                       dueCifre(c + 2, mese);
                       dueCifre(c + 4, anno / 100);
                       dueCifre(c + 6, anno % 100);
                   });
}

inline QString aaaammgg(const QDate& data) {
    return inCifre(data, 8, QStringLiteral("yyyyMMdd"),
                   [](char16_t* c, int anno, int mese, int giorno) {
                       dueCifre(c, anno / 100);
                       dueCifre(c + 2, anno % 100);
                       dueCifre(c + 4, mese);
                       dueCifre(c + 6, giorno);
                   });
}

} // namespace DateInCifre
