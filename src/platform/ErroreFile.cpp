/*
 * Turns an errno, or the text Qt gives for a failure, into an ErroreFile. daNumero classes the
 * number; daTesto and daFile first check that errno belongs to the failure and then go through
 * daNumero, or else keep Qt's text under Altro. Both depend on the errno left by the failed call,
 * so nothing may run in between.
 */
#include "platform/ErroreFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace {

ErroreFile::Tipo tipoDi(int numero, const QString& percorso) {
    switch (numero) {
    case ENOENT:
        // ENOENT does not say which part is missing, so the folder is looked up now: for
        // /a/b/c.txt the answer is NonTrovato if /a/b exists, PercorsoMancante if not.
        return QFileInfo(percorso).absoluteDir().exists() ? ErroreFile::Tipo::NonTrovato
                                                          : ErroreFile::Tipo::PercorsoMancante;
    case ENOTDIR:
        return ErroreFile::Tipo::PercorsoMancante;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErroreFile::Tipo::ProtettoScrittura;
    case ENOSPC:
    case EDQUOT:
        return ErroreFile::Tipo::DiscoPieno;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return ErroreFile::Tipo::NonPronto;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case EBADF:
        return ErroreFile::Tipo::NomeNonValido;
    default:
        return ErroreFile::Tipo::Altro;
    }
}

// errno belongs to the failure when Qt's text is the system's text for it.
std::optional<ErroreFile> seDelSistema(int numero, const QString& testoQt,
                                       const QString& percorso) {
    // An errno left over from an earlier call has another text and is dropped here.
    if (numero != 0 && qt_error_string(numero) == testoQt)
        return ErroreFile::daNumero(numero, percorso);
    return std::nullopt;
}

} // namespace

ErroreFile ErroreFile::daNumero(int numero, const QString& percorso) {
    return {tipoDi(numero, percorso), numero, qt_error_string(numero), percorso};
}

ErroreFile ErroreFile::daTesto(const QString& testoQt, const QString& percorso) {
    const int numero = errno;
    return seDelSistema(numero, testoQt, percorso)
        .value_or(ErroreFile{Tipo::Altro, 0, testoQt, percorso});
}

ErroreFile ErroreFile::daFile(const QFileDevice& file, const QString& percorso) {
    // Copied first, because the calls below may change errno.
    const int numero = errno;
    if (auto delSistema = seDelSistema(numero, file.errorString(), percorso))
        return *delSistema;
    // Qt refuses to open a folder itself, without asking the system.
    if (!file.isOpen() && QFileInfo(percorso).isDir())
        return daNumero(EISDIR, percorso);
    // This number is a QFileDevice::FileError, not an errno.
    return {Tipo::Altro, static_cast<int>(file.error()), file.errorString(), percorso};
}

std::optional<ErroreFile> ErroreFile::seManca(const QString& percorso) {
    struct stat dati {};
    // stat() follows links, so a link whose target is gone counts as missing.
    if (::stat(QFile::encodeName(percorso).constData(), &dati) == 0)
        return std::nullopt;
    return daNumero(errno, percorso);
}

QString ErroreFile::riporto() const {
    if (percorso.isEmpty())
        return descrizione;
    return descrizione + QStringLiteral(" <") + QDir::toNativeSeparators(percorso) + u'>';
}
