#include "oil/telematic/CartelleUploadOlio.h"

#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFileInfo>

namespace Olio {

qint16 Verifica_Cartelle_UpLoad(const QString& Path_UpLoad, const QString& deposito,
                                Dialoghi& dialoghi, const QString& titolo) {
    const QString cartella = cartellaNormalizzata(Path_UpLoad);
    const QString sottocartella = unisciPercorso(cartella, deposito);
    const bool valida = !cartella.isEmpty() && !QDir::isRelativePath(cartella);
    if (!valida || !QDir().mkpath(sottocartella) || !QFileInfo(sottocartella).isDir()) {
        dialoghi.messaggio(kPercorsoUploadErrato, titolo, Dialoghi::Icona::Informazione);
        return 1;
    }
    return 0;
}

} // namespace Olio
