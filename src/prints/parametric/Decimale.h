#pragma once

#include "core/DecimaleFisso.h"

namespace StampeParametriche {

// The print's values, totals and commissions, at nine decimals.
using Decimale = DecimaleFisso<9>;

} // namespace StampeParametriche
