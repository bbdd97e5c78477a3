#pragma once

#include "hostdb/ContestoHost.h"
#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"

#include <QString>

namespace Molitura {

// The processing of the load in the panel from the origin of its olives: whether the olive
// article may change, the member's category (asking to switch to an olive article of it),
// the processing type (3 seed oil for an origin of oil category "10", else its processing
// kind with 3 taken as 2), that type's articles and yields, and the oil article of the
// origin. cliente is empty when the olive article field calls.
void Assegna_Articoli_A_Lavorazione(const ContestoHost& host, StatoMolitura& stato,
                                    PannelloMolitura& pannello, const FinestraBanco& finestra,
                                    const QString& cliente, QString& articoloOlive,
                                    QString& origine, qint16& tipoLavorazione);

} // namespace Molitura
