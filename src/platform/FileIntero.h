#pragma once

#include "platform/ErroreFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A file read whole at once, or why it could not be opened or read to its end.
struct FileIntero {
    QByteArray contenuto;             // empty when errore is set
    std::optional<ErroreFile> errore; // the failed open or read

    static FileIntero leggi(const QString& percorso);
};
