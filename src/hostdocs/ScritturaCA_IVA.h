#pragma once

#include "hostdocs/EsitoScrittura.h"

// A placeholder VAT code in CA_IVA ("IVA da definire", rate 0), on the common archives;
// inside the caller's posting when one is open. Salta stays 0 in every copy: a refused row
// shows only in Msg, the error report.

namespace ImportArchivio {
EsitoScrittura INSERT_CA_IVA(const ContestoHost& contesto, const QString& C_Iva);
} // namespace ImportArchivio

namespace ImportFatture {
EsitoScrittura INSERT_CA_IVA(const ContestoHost& contesto, const QString& C_Iva);
} // namespace ImportFatture

namespace ImportConsorzio {
EsitoScrittura INSERT_CA_IVA(const ContestoHost& contesto, const QString& C_Iva);
} // namespace ImportConsorzio
