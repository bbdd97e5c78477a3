#pragma once

#include "hostdocs/EsitoScrittura.h"

// A placeholder VAT code in CA_IVA ("IVA da definire", rate 0), on the common archives;
// inside the caller's posting when one is open. Salta stays 0: a refused row shows only in
// Msg and in Fallimenti, its failure in form forma for the caller to show (riporta).
EsitoScrittura nuovaIvaDaDefinire(const ContestoHost& contesto, FormaRiporto forma,
                                  const QString& C_Iva);

// The same placeholder for a movement row that names the code: a refusal as a duplicate key
// means another workstation created the code meanwhile, and is no error (nothing shown). Any
// other refusal gives Salta 1 and the failure in Msg and in Fallimenti.
EsitoScrittura creaCodiceIvaDellaRiga(const ContestoHost& contesto, FormaRiporto forma,
                                      const QString& C_Iva);
