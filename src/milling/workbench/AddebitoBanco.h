#pragma once

// The milling charge of the load in the workbench's panel: the processing-document options,
// the price of the charge by price list and weight band, the tanks, and the charge total.
// The window's mode (0 milling management, 1 deferred invoicing) comes from its opening record
// and the depot from its depot box.
//
//   Molitura::Emissione_DDT_SN(host, stato, pannello, {variante, deposito, windowTitle()});

#include "hostdb/ContestoHost.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"

#include <QString>
#include <QtGlobal>

namespace Molitura {

struct FinestraAddebito {
    qint16 variante = 0;
    QString deposito; // depot whose prices apply
    QString titolo;   // title of the window's messages
};

// Options and date of the processing document, the charge's price per kg into Molitura(36)
// (with its list's VAT-inclusive flag into Molitura(38)) and its total, the tanks.
void Emissione_DDT_SN(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                      const FinestraAddebito& finestra);

// The VAT rate into Al_Iva, the taxable amount into Imponibile_Molitura and the total into
// Tot_Spesa, replacing what they held: Molitura(36) per kg of Kg_Olive. A price or weight that
// is no number is reported and changes nothing.
void Calcola_Totale_Documento(const ContestoHost& host, StatoMolitura& stato,
                              PannelloMolitura& pannello);

} // namespace Molitura
