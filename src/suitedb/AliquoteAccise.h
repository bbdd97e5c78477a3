#pragma once

// The excise rates in force for one run: the decrees of a nation and wine type are read once,
// ordered, and each later date is looked up among them. The rate is the exact five-decimal
// value of XX_TAB_ACCISE_2.Val_Accisa.
//
//   AliquoteAccise aliquote(suite);
//   const Lettura<AliquotaAccisa> rate = aliquote.Leggi_ID_XX_TAB_ACCISE("004", "00", "20240312");
//   switch (rate.esito) ...

#include "core/DecimaleFisso.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// A rate with five decimals.
class AliquotaAccisa {
public:
    using Valore = DecimaleFisso<5>;

    constexpr AliquotaAccisa() = default;
    static constexpr AliquotaAccisa daCentomillesimi(qint64 valore) {
        return AliquotaAccisa(Valore::inUnita(valore));
    }
    // The value rounded to five decimals.
    static AliquotaAccisa daValore(double valore);

    constexpr qint64 centomillesimi() const { return valore_.unita(); }
    constexpr const Valore& valore() const { return valore_; }
    constexpr bool zero() const { return valore_.zero(); }
    // Plain text: "." before the decimals, trailing zeros dropped ("100", "12.5", "0.00123").
    QString testo() const;
    constexpr bool operator==(const AliquotaAccisa&) const = default;

private:
    constexpr explicit AliquotaAccisa(Valore valore) : valore_(valore) {}
    Valore valore_;
};

class AliquoteAccise {
public:
    explicit AliquoteAccise(ContestoSuite contesto) : contesto_(contesto) {}

    // As the reader of the same name: the rate of the latest decree not after the date
    // (yyyymmdd; before 20090101 read as 20090101). Esito 0 found, 1 none (rate 0),
    // kTabellaAcciseMancante (rate 0) when XX_TAB_ACCISE_2 is missing, for the caller to show
    // mostraTabellaAcciseMancante; else the failure for the caller to report. A nation and wine
    // type is read once per run; a failed read is not kept.
    Lettura<AliquotaAccisa> Leggi_ID_XX_TAB_ACCISE(const QString& codNaz, const QString& tpVino,
                                                   const QString& data);

private:
    struct Decreto {
        QString data; // yyyymmdd
        AliquotaAccisa valore;
    };
    ContestoSuite contesto_;
    // Per nation and wine type, the decrees from the latest to the earliest.
    QHash<QString, std::vector<Decreto>> decreti_;
};
