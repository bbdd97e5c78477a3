#include "core/RecordTelematico.h"

#include "platform/Cp1252.h"

#include <QFile>

#include <algorithm>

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

std::optional<QString> numeroDaTesto(const QString& valore, int larghezza, int decimali) {
    const QString t = valore.trimmed();
    QString intere = t;
    QString decimaliTesto;
    // The first point or comma: a scan, as a pattern compiled per value costs more than the rest.
    const auto separatore =
        std::find_if(t.cbegin(), t.cend(), [](QChar c) { return c == u'.' || c == u','; });
    const qsizetype marca = separatore == t.cend() ? -1 : separatore - t.cbegin();
    if (marca >= 0) {
        intere = t.left(marca);
        decimaliTesto = t.mid(marca + 1);
    }
    const auto soloCifre = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!soloCifre(intere) || !soloCifre(decimaliTesto) || (marca >= 0 && t.size() == 1))
        return std::nullopt;
    decimaliTesto = decimaliTesto.leftJustified(decimali + 1, u'0');
    QString cifre = intere + decimaliTesto.left(decimali);
    if (decimaliTesto.at(decimali) >= u'5') {
        qsizetype i = cifre.size() - 1;
        for (; i >= 0 && cifre.at(i) == u'9'; --i)
            cifre[i] = u'0';
        if (i >= 0)
            cifre[i] = QChar(cifre.at(i).unicode() + 1);
        else
            cifre.prepend(u'1');
    }
    while (cifre.size() > 1 && cifre.startsWith(u'0'))
        cifre.remove(0, 1);
    return codice(cifre.isEmpty() ? QStringLiteral("0") : cifre, larghezza);
}

QString testoNumero(double valore, QChar decimale) {
    if (!std::isfinite(valore))
        return QString::number(valore);
    if (valore == 0)
        return QStringLiteral("0");
    // Fifteen significant digits "d.dddddddddddddde±x", then the digits placed by the exponent.
    const QString scientifico = QString::number(std::abs(valore), 'e', 14);
    const qsizetype e = scientifico.indexOf(u'e');
    QString cifre = scientifico.left(e);
    cifre.remove(u'.');
    while (cifre.size() > 1 && cifre.endsWith(u'0'))
        cifre.chop(1);
    const qsizetype intere = scientifico.mid(e + 1).toInt() + 1;
    QString testo;
    if (intere <= 0)
        testo = QStringLiteral("0") + decimale + QString(-intere, u'0') + cifre;
    else if (intere >= cifre.size())
        testo = cifre + QString(intere - cifre.size(), u'0');
    else
        testo = cifre.left(intere) + decimale + cifre.mid(intere);
    return valore < 0 ? u'-' + testo : testo;
}

} // namespace CampoTelematico

QString FormaRecordTelematico::pulito(const QString& valore) const {
    const auto vietato = [this](QChar c) {
        return std::find(caratteriVietati.cbegin(), caratteriVietati.cend(), c) !=
               caratteriVietati.cend();
    };
    if (caratteriVietati.isEmpty() || std::none_of(valore.cbegin(), valore.cend(), vietato))
        return valore;
    QString v = valore;
    for (QChar& c : v)
        if (vietato(c))
            c = u' ';
    return v;
}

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
