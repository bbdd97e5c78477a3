#include "core/FileUtente.h"

#include "platform/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString testoFileNonAperto(const QString& file) {
    return QStringLiteral("Il file <") +
           QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()) +
           QStringLiteral("> è stato salvato ma non è stato possibile aprirlo.");
}

bool apriFileUtente(Desktop& desktop, Dialoghi& dialoghi, const QString& file,
                    const QString& titolo) {
    const QString percorso = QFileInfo(file).absoluteFilePath();
    if (desktop.apri(QUrl::fromLocalFile(percorso)))
        return true;
    dialoghi.messaggio(testoFileNonAperto(percorso), titolo, Dialoghi::Icona::Informazione);
    return false;
}
