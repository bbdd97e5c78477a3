#include "core/DispositivoVideo.h"

#include "platform/Cp1252.h"

namespace FileVideo {

QByteArray record(const QString& riga) {
    return Cp1252::encode(riga.left(kLunghezzaRecord).leftJustified(kLunghezzaRecord, u' '));
}

} // namespace FileVideo

LettoreVideo::LettoreVideo(const QString& percorso) : file_(percorso) {}

bool LettoreVideo::apri() {
    return file_.open(QIODevice::ReadOnly);
}

qint64 LettoreVideo::records() const {
    return file_.size() / FileVideo::kLunghezzaRecord;
}

qint64 LettoreVideo::pagine() const {
    return (records() + FileVideo::kRighePagina - 1) / FileVideo::kRighePagina;
}

QStringList LettoreVideo::pagina(qint64 p) {
    QStringList righe;
    const qint64 primo = (p - 1) * FileVideo::kRighePagina;
    const qint64 ultimo = std::min(primo + FileVideo::kRighePagina, records());
    if (p < 1 || primo >= ultimo || !file_.seek(primo * FileVideo::kLunghezzaRecord))
        return righe;
    const QByteArray dati = file_.read((ultimo - primo) * FileVideo::kLunghezzaRecord);
    for (qint64 i = 0; i + FileVideo::kLunghezzaRecord <= dati.size();
         i += FileVideo::kLunghezzaRecord)
        righe.append(Cp1252::decode(dati.mid(i, FileVideo::kLunghezzaRecord)));
    return righe;
}
