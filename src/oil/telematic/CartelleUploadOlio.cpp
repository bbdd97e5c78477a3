/*
 * Checks the configured upload folder and the depot code, then creates the depot's subfolder,
 * letting the user retry while the disk is protected or full.
 */
#include "oil/telematic/CartelleUploadOlio.h"

#include "core/RiprovaDisco.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace Olio {

qint16 Verifica_Cartelle_UpLoad(const QString& Path_UpLoad, const QString& deposito,
                                Dialoghi& dialoghi, const QString& titolo) {
    const QString cartella = cartellaNormalizzata(Path_UpLoad);
    const QString sottocartella = unisciPercorso(cartella, deposito);
    // The depot code is tested last, so a wrong base folder skips that test and gives only the
    // general message.
    if (cartella.isEmpty() || QDir::isRelativePath(cartella) ||
        !parteDiPercorsoAmmessa(deposito, QStringLiteral("codice deposito"), dialoghi, titolo)) {
        dialoghi.messaggio(kPercorsoUploadErrato, titolo, Dialoghi::Icona::Informazione);
        return 1;
    }
    // Creating the subfolder also creates the folder above it, so one call covers both.
    return creaCartellaUpload(sottocartella, dialoghi, titolo) ? 0 : 1;
}

bool creaCartellaUpload(const QString& cartella, Dialoghi& dialoghi, const QString& titolo) {
    for (;;) {
        // mkpath returns only a bool, so the reason is taken from errno; clearing it keeps an
        // older error from being read as this one.
        errno = 0;
        if (QDir().mkpath(cartella) && QFileInfo(cartella).isDir())
            return true;
        const ErroreFile errore = ErroreFile::daNumero(errno, cartella);
        if (errore.tipo != ErroreFile::Tipo::ProtettoScrittura &&
            errore.tipo != ErroreFile::Tipo::DiscoPieno) {
            dialoghi.messaggio(kPercorsoUploadErrato, titolo, Dialoghi::Icona::Informazione);
            return false;
        }
        // Another attempt follows only a true answer here; the number of attempts has no limit.
        if (!riprovaSuDisco(errore, dialoghi, titolo))
            return false;
    }
}

} // namespace Olio
