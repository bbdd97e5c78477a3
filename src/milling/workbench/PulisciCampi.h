#pragma once

#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"

#include <QTime>

namespace Molitura {

// Empties the selected-document frame, the processing input and the load in work: the
// quantities "0", codes, numbers and row dates empty, the milling date and time open, the
// time now, "Ad.Molitura" ticked, the temperature descriptions back to the phase names.
// The document types, articles, check boxes other than "Ad.Molitura", the account and the
// selection stay.
void Pulisci_Campi_Movimento(StatoMolitura& stato, PannelloMolitura& pannello,
                             const QTime& adesso = QTime::currentTime());

} // namespace Molitura
