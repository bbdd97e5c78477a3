#include "platform/FileUscita.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

FileUscita apriSenzaCollegamenti(const QString& percorso, int flag, QIODevice::OpenMode apertura) {
    FileUscita uscita;
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        fd = ::open(nativo.constData(), flag | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        uscita.errore = ErroreFile::daNumero(errno, percorso);
        return uscita;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, apertura, QFileDevice::AutoCloseHandle)) {
        uscita.errore = ErroreFile::daFile(*file, percorso);
        ::close(fd);
        return uscita;
    }
    uscita.file = std::move(file);
    return uscita;
}

} // namespace

FileUscita apriFileUscita(const QString& percorso, ModoUscita modo, bool senzaBuffer) {
    int flag = O_WRONLY | O_CREAT;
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
    case ModoUscita::Posiziona:
        break;
    }
    if (senzaBuffer)
        apertura |= QIODevice::Unbuffered;
    return apriSenzaCollegamenti(percorso, flag, apertura);
}

FileUscita riapriFileUscita(const QString& percorso) {
    return apriSenzaCollegamenti(percorso, O_RDONLY, QIODevice::ReadOnly);
}
