#include "platform/FileUscita.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

FileUscita apriFileUscita(const QString& percorso, ModoUscita modo, bool senzaBuffer) {
    FileUscita uscita;
    int flag = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    QIODevice::OpenMode apertura = QIODevice::WriteOnly;
    switch (modo) {
    case ModoUscita::Svuota:
        flag |= O_TRUNC;
        break;
    case ModoUscita::Aggiungi:
        flag |= O_APPEND;
        apertura |= QIODevice::Append;
        break;
    case ModoUscita::Nuovo:
        flag |= O_EXCL;
        break;
    }
    if (senzaBuffer)
        apertura |= QIODevice::Unbuffered;
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        fd = ::open(nativo.constData(), flag, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        uscita.errore = ErroreFile::daNumero(errno, percorso);
        return uscita;
    }
    auto file = std::make_unique<QFile>(percorso);
    if (!file->open(fd, apertura, QFileDevice::AutoCloseHandle)) {
        uscita.errore = ErroreFile::daFile(*file, percorso);
        ::close(fd);
        return uscita;
    }
    uscita.file = std::move(file);
    return uscita;
}
