/*
 * Wraps the POSIX calls that sync, rename, shorten, remove and look up files by name. Failures
 * come back as an ErroreFile built from errno and success as nullopt, except in lunghezzaFile,
 * which answers with a number alone. The functions share no state, so the order is the caller's:
 * for a replacement that lasts, sync the new file, rename it, then sync its folder.
 */
#include "platform/DiscoDurevole.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<ErroreFile> sincronizza(const QString& percorso, int flag) {
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        fd = ::open(nativo.constData(), flag | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ErroreFile::daNumero(errno, percorso);
    // The outcome is settled before close(), which may set errno itself.
    int esito = 0;
    do {
        esito = ::fsync(fd);
    } while (esito != 0 && errno == EINTR);
    // A folder of a file system that cannot sync its entries says so with EINVAL.
    const int numero = esito == 0 || ((flag & O_DIRECTORY) != 0 && errno == EINVAL) ? 0 : errno;
    ::close(fd);
    if (numero != 0)
        return ErroreFile::daNumero(numero, percorso);
    return std::nullopt;
}

} // namespace

std::optional<ErroreFile> sincronizzaFile(const QString& percorso) {
    // With O_NOFOLLOW a link as the last component fails with ELOOP instead of syncing its target.
    return sincronizza(percorso, O_RDONLY | O_NOFOLLOW);
}

std::optional<ErroreFile> sincronizzaCartella(const QString& cartella) {
    // O_DIRECTORY refuses anything but a folder, and also tells sincronizza to accept EINVAL from
    // fsync.
    return sincronizza(cartella, O_RDONLY | O_DIRECTORY);
}

std::optional<ErroreFile> sostituisciFile(const QString& da, const QString& a) {
    // Both names must lie on one file system, or rename fails with EXDEV.
    if (std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) != 0)
        return ErroreFile::daNumero(errno, a);
    return std::nullopt;
}

std::optional<ErroreFile> accorciaFile(const QString& percorso, qint64 lunghezza) {
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        fd = ::open(nativo.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt
                               : std::optional<ErroreFile>(ErroreFile::daNumero(errno, percorso));
    struct stat info {};
    int esito = ::fstat(fd, &info);
    // ftruncate would also lengthen a file with zeros, hence the test: for lunghezza 100, 150
    // bytes become 100 and 80 stay 80.
    if (esito == 0 && info.st_size > lunghezza)
        esito = ::ftruncate(fd, static_cast<off_t>(lunghezza));
    const int numero = esito == 0 ? 0 : errno;
    ::close(fd);
    if (numero != 0)
        return ErroreFile::daNumero(numero, percorso);
    return std::nullopt;
}

std::optional<ErroreFile> eliminaFile(const QString& percorso) {
    if (::unlink(QFile::encodeName(percorso).constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return ErroreFile::daNumero(errno, percorso);
}

std::optional<ErroreFile> esisteFile(const QString& percorso, bool& esiste) {
    struct stat info {};
    esiste = ::lstat(QFile::encodeName(percorso).constData(), &info) == 0;
    // ENOTDIR means that part of the path is not a folder, so the name surely does not exist. On
    // other errors esiste is false too, so look at the returned error first.
    if (esiste || errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    return ErroreFile::daNumero(errno, percorso);
}

qint64 lunghezzaFile(const QString& percorso) {
    struct stat info {};
    // A link is measured itself, not its target.
    if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.st_size);
}
