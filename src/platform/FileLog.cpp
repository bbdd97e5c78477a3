#include "platform/FileLog.h"

#include "platform/Cp1252.h"
#include "platform/Percorsi.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileLog::FileLog(const QString& cartella, const QString& nome)
    : percorso_(unisciPercorso(cartella, nome)) {
    const QByteArray nativo = QFile::encodeName(percorso_);
    struct stat info {};
    // Only a plain file is removed; a failure shows in the creation below.
    if (::lstat(nativo.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(nativo.constData());
    const int fd =
        ::open(nativo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        erroreCreazione_ = ErroreFile::daNumero(errno, percorso_);
        return;
    }
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        erroreCreazione_ = ErroreFile::daFile(file_, percorso_);
        ::close(fd);
    }
}

void FileLog::scrivi(const QString& riga) {
    if (!file_.isOpen())
        return;
    const QByteArray dati = Cp1252::encode(riga) + "\r\n";
    if (file_.write(dati) != dati.size() && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(file_, percorso_);
}

std::optional<ErroreFile> FileLog::chiudi() {
    if (!file_.isOpen())
        return erroreScrittura_;
    if (!file_.flush() && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(file_, percorso_);
    file_.unsetError();
    file_.close();
    if (file_.error() != QFileDevice::NoError && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(file_, percorso_);
    return erroreScrittura_;
}
