#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The fixed code lists the lookup list shows as kinds 27 and 29 to 32. They live with the
// suite tables; the list takes them as functions so that it does not care where.
struct ListeFisse {
    // An operation code of the oil register by position ("1".."127") or by code; "0" gives
    // the number of entries as its description. false when the entry is unknown (both "").
    std::function<bool(const QString& voce, QString& descrizione, QString& maschera)>
        codiciOperazioneOlio;
    // An entry of one of the distributor's lists (29 to 32) by number or code: its line.
    std::function<bool(qint16 lista, const QString& voce, QString& riga)> tabelleDistributore;
};

// The suite's own fixed lists.
ListeFisse listeFisseSuite();
