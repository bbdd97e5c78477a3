#pragma once

#include "hostdocs/EsitoScrittura.h"

// A unit of measure in CA_UM (its code also as description), on the common archives; inside
// the caller's posting when one is open. Salta 1 and the failure in the import form, its text
// as Msg, for the caller to show (riporta), when the row is refused.
EsitoScrittura nuovaUnitaMisura(const ContestoHost& contesto, const QString& Un_M);
