/*
 * Holds a folder through an open descriptor: prendi() opens the lock file, asks for the system
 * lock without waiting, then writes the holder's text. The object it returns owns the descriptor,
 * and destroying that object empties the file and closes it. When the lock is taken, the text in
 * the file goes back to the caller instead.
 */
#include "platform/BloccoCartella.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

const QString BloccoCartella::kNomeFile = QStringLiteral(".q_lutem_esportazione.lck");

namespace {

flock bloccoIntero(short tipo) {
    // The braces also zero l_pid, which F_OFD_SETLK requires.
    flock blocco{};
    blocco.l_type = tipo;
    blocco.l_whence = SEEK_SET;
    blocco.l_start = 0;
    blocco.l_len = 0; // the whole file, however long
    return blocco;
}

QString titolareScritto(int fd) {
    QByteArray letto(512, '\0');
    const ssize_t n = ::pread(fd, letto.data(), static_cast<size_t>(letto.size()), 0);
    return n > 0 ? QString::fromUtf8(letto.constData(), static_cast<qsizetype>(n)) : QString();
}

} // namespace

BloccoCartella::Presa BloccoCartella::prendi(const QString& cartella, const QString& titolare) {
    Presa presa;
    const QString percorso = QDir(cartella).filePath(kNomeFile);
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        // No O_TRUNC here: a caller that then finds the lock taken would have wiped the holder's
        // text. O_CLOEXEC keeps a started program from inheriting the descriptor and the lock with
        // it.
        fd = ::open(nativo.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        presa.errore = ErroreFile::daNumero(errno, percorso);
        return presa;
    }
    flock blocco = bloccoIntero(F_WRLCK);
    int esito = 0;
    do {
        esito = ::fcntl(fd, F_OFD_SETLK, &blocco);
    } while (esito != 0 && errno == EINTR);
    if (esito != 0) {
        // Saved at once, since the calls below may change errno.
        const int numero = errno;
        if (numero == EAGAIN || numero == EACCES)
            presa.occupata = titolareScritto(fd);
        else
            presa.errore = ErroreFile::daNumero(numero, percorso);
        ::close(fd);
        return presa;
    }
    const QByteArray testo = titolare.toUtf8();
    // Emptied first, or "PC2" written over "PC10" would read "PC20".
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, testo.constData(), static_cast<size_t>(testo.size()), 0) != testo.size()) {
        presa.errore = ErroreFile::daNumero(errno, percorso);
        ::close(fd);
        return presa;
    }
    presa.blocco.reset(new BloccoCartella(cartella, fd));
    return presa;
}

BloccoCartella::~BloccoCartella() {
    if (fd_ < 0)
        return;
    // Nobody holds it now: the next holder finds no stale name in it.
    if (::ftruncate(fd_, 0) != 0) {
        // The lock goes with the descriptor all the same.
    }
    ::close(fd_);
}
