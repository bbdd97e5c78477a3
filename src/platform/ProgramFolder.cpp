#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolder {

QString path() {
    const QString home = qEnvironmentVariable("QLUTEM_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString file(const QString& name) {
    return path() + u'/' + name;
}

} // namespace ProgramFolder
