#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

// The columns of an article's unit row in MG_ARTBASEUM: multipliers 1 and 1, not the main
// unit, flg_produzione "0".
const QList<Colonna>& colonneMG_ARTBASEUM();

// The unit row of an article with every column above. Salta 1 when the row was refused, with
// its failure in form forma for the caller to show (riporta).
EsitoScrittura nuovaUnitaArticolo(const ContestoHost& contesto, FormaRiporto forma,
                                  const QString& Cod_A, const QString& Um);
