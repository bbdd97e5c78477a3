/*
 * Works out where the program's files lie, reading the environment at each call, so nothing is
 * cached between calls.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFolder {

QString path() {
    const QString home = qEnvironmentVariable("QLUTEM_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return executableFolder();
}

QString file(const QString& name) {
    return path() + u'/' + name;
}

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

QString ownFile(const QString& name) {
    const QString configured = file(name);
    if (QFileInfo::exists(configured))
        return configured;
    // Looked up only when path() lacks the file; without QLUTEM_HOME both places are the same
    // folder.
    const QString beside = executableFolder() + u'/' + name;
    return QFileInfo::exists(beside) ? beside : configured;
}

QString resolve(const QString& folder) {
    const QString trimmed = folder.trimmed();
    // Only the letter and the colon count, so "C:dati" is left alone just like "C:\dati", on every
    // platform.
    const bool drive = trimmed.size() >= 2 && trimmed.at(1) == u':' && trimmed.at(0).isLetter();
    if (trimmed.isEmpty() || trimmed.startsWith(u'/') || trimmed.startsWith(u'\\') || drive)
        return folder;
    return file(trimmed);
}

} // namespace ProgramFolder
