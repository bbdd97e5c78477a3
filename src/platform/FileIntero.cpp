/*
 * Reads a whole file into memory, or gives the reason it could not.
 */
#include "platform/FileIntero.h"

#include <QFile>

FileIntero FileIntero::leggi(const QString& percorso) {
    FileIntero letto;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        letto.errore = ErroreFile::daFile(file, percorso);
        return letto;
    }
    letto.contenuto = file.readAll();
    // readAll() returns what it got even on failure; only error() tells.
    if (file.error() != QFileDevice::NoError) {
        letto.errore = ErroreFile::daFile(file, percorso);
        letto.contenuto.clear();
    }
    return letto;
}
