/*
 * Lists the files of an import's source folder by name, creating the folder first when needed, and
 * words the message of a failure.
 */
#include "exchange/ListaFileImport.h"

#include "platform/Percorsi.h"

#include <QDir>

#include <cerrno>

std::variant<QStringList, ErroreFile> fileDellaCartellaImport(const QString& cartella) {
    if (cartella.trimmed().isEmpty())
        return QStringList();
    const QString percorso = cartellaNormalizzata(cartella.trimmed());
    QDir dir(percorso);
    if (!dir.exists() && !QDir().mkpath(percorso)) {
        // mkpath returns only a bool, so the reason comes from errno; with EACCES in place of 0
        // the error never carries number 0.
        const int numero = errno != 0 ? errno : EACCES;
        return ErroreFile::daNumero(numero, percorso);
    }
    return dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString messaggioListaFileImport(const ErroreFile& errore) {
    return QStringLiteral("Si è verificato l'errore ") + QString::number(errore.numero) +
           QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva");
}
