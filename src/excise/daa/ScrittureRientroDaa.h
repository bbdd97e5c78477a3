#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

// A row of a DAA return: the DAA row as read, copied where the return keeps it (a Null stays
// Null, the description cleaned of the characters that must not reach the host), numbered R
// in the return movement, with the printed flags of a returned row.
namespace RientroDaa {
inline const QString kStatoRigaRientro = QStringLiteral("000000100000000");
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QSqlRecord& rigaDaa,
                                 qint32 Prg_Movimento, qint16 Num_Riga, const QDate& dataRientro,
                                 const QString& causaleRientri);

// The head of a DAA return: the DAA head as read, copied column by column where the return
// keeps it (a Null stays Null), under the return's number, date and cause. The user code is
// the DAA's; the creator and modifier stay Null. A refused insert gives Salta 1 and its failure
// under INSERT_MG_MOVMAGT, unshown (a number taken meanwhile is tried again by the posting).
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QSqlRecord& testataDaa,
                                 qint32 Prg_Movimento, const QDate& dataRientro,
                                 const QString& causaleRientri);
} // namespace RientroDaa
