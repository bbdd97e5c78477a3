#include "core/RecordTelematico.h"

#include "platform/Cp1252.h"

#include <QFile>

#include <cmath>

namespace CampoTelematico {

QString testo(const QString& valore, int larghezza) {
    return valore.trimmed().leftJustified(larghezza, u' ', true);
}

QString codice(const QString& valore, int larghezza) {
    const QString t = valore.trimmed();
    return t.size() > larghezza ? t.right(larghezza) : t.rightJustified(larghezza, u'0');
}

QString numero(double valore, int larghezza, int decimali) {
    const auto intero = static_cast<qint64>(std::llround(valore * std::pow(10.0, decimali)));
    return codice(QString::number(intero), larghezza);
}

} // namespace CampoTelematico

std::optional<ErroreFile> FileTelematico::crea() const {
    QFile file(percorso_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ErroreFile::daFile(file, percorso_);
    return std::nullopt;
}

std::optional<ErroreFile> FileTelematico::aggiungi(const QString& riga) const {
    QFile file(percorso_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return ErroreFile::daFile(file, percorso_);
    const QByteArray byte = Cp1252::encode(riga) + QByteArrayLiteral("\r\n");
    if (file.write(byte) != byte.size())
        return ErroreFile::daFile(file, percorso_);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return ErroreFile::daFile(file, percorso_);
    return std::nullopt;
}
