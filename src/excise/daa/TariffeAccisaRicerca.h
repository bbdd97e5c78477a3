#pragma once

// The excise rate of a nation at a date for one search: the rates of a nation and wine type
// are read once, with one query, the first time the nation is asked for; the rate in force is
// that of the latest decree not after the date (a date before 2009 read as 1 January 2009),
// as Leggi_ID_XX_TAB_ACCISE gives it.

#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class TariffeAccisaRicerca {
public:
    explicit TariffeAccisaRicerca(ContestoSuite contesto) : contesto_(contesto) {}

    // Esito 0 with the rate, 1 and 0 when no decree applies, 2 after the message when
    // XX_TAB_ACCISE_2 does not exist, kErroreDb after the report.
    qint16 accisa(const QString& codNaz, const QString& tpVino, const QString& dataAnnoMeseGiorno,
                  double& valAccisa);

private:
    struct Decreto {
        QString data; // yyyymmdd
        double valore = 0;
    };

    ContestoSuite contesto_;
    QHash<QString, QList<Decreto>> perNazione_; // latest first
};
