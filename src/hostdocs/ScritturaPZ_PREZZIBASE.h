#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The base price of an article in a price list (PZ_PREZZIBASE), depot "000", list row 1.
// Salta 1 when the row was refused, with its failure for the caller to show (riporta).
EsitoScrittura nuovoPrezzoBase(const ContestoHost& contesto, double prezzo, const QString& Cod_A,
                               const QString& listino);
