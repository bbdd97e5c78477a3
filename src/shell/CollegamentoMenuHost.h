#pragma once

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QString>

struct StatoSuite;

// The suite's folder and program entry in the host's menu tables of qSYS.
namespace CollegamentoMenuHost {

inline const QString kFileProgramma = QStringLiteral("Q_Lutem.exe");
inline const QString kPercorsoPredefinito = QStringLiteral("..\\..\\Q_Lutem\\Q_Lutem.exe");

// A path the host's menu may start on every workstation: it ends with the program's file name
// and holds no quotes, arguments or shell characters.
bool percorsoAccettabile(const QString& percorso);

// Path_Programma of the settings when it is acceptable, else the default path.
QString percorsoProgramma(const StatoSuite& stato);

} // namespace CollegamentoMenuHost

// Reads (modo 0) or writes (any other modo) the program path of a host menu entry in TS_VOCE
// of qSYS, percorso the path read or the one to write. Esito 1 when the entry does not exist;
// kErroreDb when the third connection cannot be opened (the opener has told the user) or, with
// the failure under kRoutineVoce, unreported, when the read or the write fails. A Null path
// reads as "".
inline const QString kRoutineVoce = QStringLiteral("Leggi_Scrivi_su_TS_VOCE");
Lettura<bool> Leggi_Scrivi_su_TS_VOCE(StatoSuite& stato, int modo, const QString& codiceVoce,
                                      QString& percorso);

// Removes any earlier link and writes it again, on the third connection on qSYS, in one
// transaction. The run of the company window's button: NonCreato when the connection cannot be
// opened, or when a statement failed, leaving the host's menu as it was and reporting the
// failure after the rollback.
enum class EsitoCollegamentoMenu { Creato, NonCreato };
EsitoCollegamentoMenu Crea_Link_Menu_Q(StatoSuite& stato);
