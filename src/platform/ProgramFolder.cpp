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

QString resolve(const QString& folder) {
    const QString trimmed = folder.trimmed();
    const bool drive = trimmed.size() >= 2 && trimmed.at(1) == u':' && trimmed.at(0).isLetter();
    if (trimmed.isEmpty() || trimmed.startsWith(u'/') || trimmed.startsWith(u'\\') || drive)
        return folder;
    return file(trimmed);
}

} // namespace ProgramFolder
