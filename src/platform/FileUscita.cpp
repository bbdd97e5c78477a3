/*
 * Opens output files through the system's open(), so that a link as the last component is refused,
 * and then hands the descriptor to a QFile. apriFileUscita maps each mode to flags for both
 * layers, and apriFileUscitaNuovo calls it with fresh random names until one is free. A result
 * holds either an open file or an error.
 */
#include "platform/FileUscita.h"

#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

FileUscita apriSenzaCollegamenti(const QString& percorso, int flag, QIODevice::OpenMode apertura) {
    FileUscita uscita;
    const QByteArray nativo = QFile::encodeName(percorso);
    int fd = -1;
    do {
        // The process umask takes its bits off 0666, as for ordinary new files.
        fd = ::open(nativo.constData(), flag | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        uscita.errore = ErroreFile::daNumero(errno, percorso);
        return uscita;
    }
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle gives the descriptor to the QFile only if this open succeeds; after a
    // failure it is still ours and is closed here, once the error has been recorded.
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
        // With O_APPEND the system moves to the end at each write, so data added meanwhile by
        // another process is not overwritten.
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

FileUscitaNuovo apriFileUscitaNuovo(const QString& modello) {
    static constexpr char kSegni[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int kTentativi = 100;
    const QString segnaposto = QStringLiteral("XXXXXX");
    // Without a placeholder posto is -1: the name is tried once, as it stands.
    const qsizetype posto = modello.lastIndexOf(segnaposto);
    FileUscitaNuovo nuovo;
    for (int tentativo = 0; tentativo < kTentativi; ++tentativo) {
        QString nome = modello;
        if (posto >= 0) {
            // sizeof counts the closing NUL, hence the minus one: 62 signs, drawn as 0 to 61.
            for (qsizetype i = 0; i < segnaposto.size(); ++i)
                nome[posto + i] = QLatin1Char(kSegni[QRandomGenerator::global()->bounded(
                    static_cast<int>(sizeof(kSegni) - 1))]);
        }
        nuovo.uscita = apriFileUscita(nome, ModoUscita::Nuovo);
        if (!nuovo.uscita.errore) {
            nuovo.nome = std::move(nome);
            return nuovo;
        }
        // Only a taken name is worth another draw; other errors would come back. After the last
        // attempt the EEXIST error is returned.
        if (posto < 0 || nuovo.uscita.errore->numero != EEXIST)
            break;
    }
    return nuovo;
}

FileUscita riapriFileUscita(const QString& percorso) {
    return apriSenzaCollegamenti(percorso, O_RDONLY, QIODevice::ReadOnly);
}
