#pragma once

#include "oil/register/RigaDiScarico.h"

#include <QString>

#include <optional>

namespace Olio {

// What a scan keeps from row to row and hands with each row to the filter and the consumer.
struct ValoriScansioneOlio {
    qint16 St = 0; // product kind of the current row, 0 for no oil article row
    QString Tp_Doc;
    QString Lib_Doc; // Cod_Op_Olio_Tipodoc of Tp_Doc
    // The pending unload (Riga_Scar and Desc_Riga_Scar), none when nothing is pending.
    std::optional<RigaDiScarico> Riga_Scar;
    QString Nota_su_scarico;
    QString Nota_su_Testata;
    // Parties already written to the subjects file in this scan (Aggiunge_Soggetto_Alla_Lista).
    QString Lista_Soggetti;
};

} // namespace Olio
