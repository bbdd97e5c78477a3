#pragma once

#include "hostdb/ContestoHost.h"

// The unit row of an article in MG_ARTBASEUM: multipliers 1 and 1, not the main unit. Each
// gives its skip flag: 1 when the row was refused (after the error report).

namespace ImportArchivio {
qint16 INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A, const QString& Um);
} // namespace ImportArchivio

namespace ImportFatture {
qint16 INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cd_Art,
                           const QString& Cd_Um);
} // namespace ImportFatture

namespace ImportConsorzio {
qint16 INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A, const QString& Um);
} // namespace ImportConsorzio
