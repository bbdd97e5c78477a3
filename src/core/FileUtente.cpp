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

QString testoStampaSalvata(const QString& file) {
    return QStringLiteral("La stampa è stata salvata nel file <") +
           QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()) + QStringLiteral(">.");
}

bool apriFileUtente(Desktop& desktop, const QString& file) {
    return desktop.apri(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool apriFileUtente(Desktop& desktop, Dialoghi& dialoghi, const QString& file,
                    const QString& titolo) {
    const QString percorso = QFileInfo(file).absoluteFilePath();
    if (apriFileUtente(desktop, percorso))
        return true;
    dialoghi.messaggio(testoFileNonAperto(percorso), titolo, Dialoghi::Icona::Informazione);
    return false;
}
