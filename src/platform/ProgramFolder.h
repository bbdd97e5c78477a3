#pragma once

#include <QString>

// The program folder: settings file, SQL scripts and manuals. The folder of the executable,
// unless the environment variable QLUTEM_HOME names another.
namespace ProgramFolder {

QString path();
// path() + "/" + name
QString file(const QString& name);
// The folder of the executable, where the program's own files (the SQL scripts) are installed.
QString executableFolder();
// A file the program brings with it: in path() when it is there (a program folder named by
// QLUTEM_HOME may carry its own), else beside the executable when it is there, else file(name).
QString ownFile(const QString& name);
// A folder as a parameter record stores it: a relative one ("upload/") lies in the program
// folder; an absolute one (a leading "/" or "\", or a drive letter) and "" stay as they are.
QString resolve(const QString& folder);

} // namespace ProgramFolder
