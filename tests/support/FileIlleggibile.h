#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>

// A name that opens for reading but whose reading fails with EIO, even for root: a link to the
// memory of the reading process, which has nothing mapped at its start.
inline bool collegaFileIlleggibile(const QString& percorso) {
    return QFile::link(QStringLiteral("/proc/self/mem"), percorso);
}

// The number and description of a file error in a report: the system's number and text, then
// the file.
inline QString erroreDiSistema(int numero, const QString& percorso) {
    return QString::number(numero) + u'-' + QString::fromLocal8Bit(std::strerror(numero)) +
           QStringLiteral(" <") + QDir::toNativeSeparators(percorso) + u'>';
}
