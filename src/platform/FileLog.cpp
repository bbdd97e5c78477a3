#include "platform/FileLog.h"

#include "platform/FileUscita.h"
#include "platform/Percorsi.h"

#include <sys/stat.h>
#include <unistd.h>

FileLog::FileLog(const QString& cartella, const QString& nome)
    : percorso_(unisciPercorso(cartella, nome)) {
    const QByteArray nativo = QFile::encodeName(percorso_);
    struct stat info {};
    // Only a plain file is removed; a failure shows in the creation below.
    if (::lstat(nativo.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(nativo.constData());
    FileUscita creato = apriFileUscita(percorso_, ModoUscita::Nuovo);
    file_ = std::move(creato.file);
    erroreCreazione_ = std::move(creato.errore);
}

void FileLog::scrivi(const QString& riga) {
    if (!file_)
        return;
    const QByteArray dati = riga.toUtf8() + "\r\n";
    // On disk at once: the user may read the log while the run asks about the next document.
    if ((file_->write(dati) != dati.size() || !file_->flush()) && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(*file_, percorso_);
}

std::optional<ErroreFile> FileLog::chiudi() {
    if (!file_)
        return erroreScrittura_;
    if (!file_->flush() && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(*file_, percorso_);
    file_->unsetError();
    file_->close();
    if (file_->error() != QFileDevice::NoError && !erroreScrittura_)
        erroreScrittura_ = ErroreFile::daFile(*file_, percorso_);
    file_.reset();
    return erroreScrittura_;
}
