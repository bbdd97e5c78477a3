/*
 * Starts a program or hands a file to the desktop, and reports every outcome as 0 or an errno
 * number, ECHILD standing for a start that failed without one.
 */
#include "platform/AvvioProgramma.h"

#include "platform/Desktop.h"
#include "platform/ErroreFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cerrno>

int erroreAvvioNonRiuscito() {
    return ECHILD;
}

int avviaProgrammaStaccato(const QString& programma, const QStringList& argomenti) {
    const QFileInfo info(programma);
    if (!info.exists())
        return ENOENT;
    if (!info.isExecutable())
        return EACCES;
    return QProcess::startDetached(programma, argomenti) ? 0 : erroreAvvioNonRiuscito();
}

int apriConDesktop(Desktop& desktop, const QString& percorso) {
    QFile file(percorso);
    if (!file.exists()) {
        // NewOnly fails if the file has appeared since the check, so existing content is never
        // emptied.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return ErroreFile::daFile(file, percorso).numero;
        file.close();
    }
    const QUrl indirizzo = QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath());
    return desktop.apri(indirizzo) ? 0 : erroreAvvioNonRiuscito();
}
