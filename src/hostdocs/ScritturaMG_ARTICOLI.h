#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

// The first variant row of an article in MG_ARTICOLI (prg_art 1), with the description as
// given. Salta 1 when the row was refused, with its failure in form forma for the caller to
// show (riporta).
EsitoScrittura nuovaVarianteArticolo(const ContestoHost& contesto, FormaRiporto forma,
                                     const QString& Cod_A, const QString& Des_Art);
