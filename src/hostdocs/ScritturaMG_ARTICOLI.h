#pragma once

#include "hostdb/ContestoHost.h"

// The first variant row of an article in MG_ARTICOLI (prg_art 1). Each gives its skip flag:
// 1 when the row was refused (after the error report).

namespace ImportArchivio {
// The description is the archive row's, cleaned as the archive texts are (upper case).
qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                          const QString& descrizioneRiga);
} // namespace ImportArchivio

namespace ImportFatture {
// Des_Art cut to its first 60 characters.
qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cd_Art,
                          const QString& Des_Art);
} // namespace ImportFatture

namespace ImportConsorzio {
qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                          const QString& Des_Art);
} // namespace ImportConsorzio
