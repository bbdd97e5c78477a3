#pragma once

#include <QString>

// The program folder: settings file, SQL scripts and manuals. The folder of the executable,
// unless the environment variable QLUTEM_HOME names another.
namespace ProgramFolder {

QString path();
// path() + "/" + name
QString file(const QString& name);

} // namespace ProgramFolder
