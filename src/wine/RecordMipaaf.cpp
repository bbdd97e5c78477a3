/*
 * Builds telematic record lines field by field: each value is cleaned before it enters campi_, so
 * the separators that riga() puts in are not confused with characters of the data. Formatta_Campo
 * is a separate step that prepares a value's text beforehand.
 */
#include "wine/RecordMipaaf.h"

#include "core/Formattazione.h"

#include <QRegularExpression>

namespace CampoMipaaf {

namespace {

bool soloZeri(const QString& cifre) {
    for (const QChar c : cifre)
        if (c != u'0' && c != u'.')
            return false;
    return true;
}

} // namespace

QString Formatta_Campo(qint16 tipo, qint16 cifreIntere, qint16 decimali, const QString& valore) {
    Q_UNUSED(cifreIntere);
    QString testo = valore.trimmed();
    if (tipo != kNumero)
        return testo;
    if (testo.isEmpty())
        testo = QStringLiteral("0");
    // Only the first point turns into a comma, so "1.234,5" becomes "1,234,5", fails the pattern
    // and yields "0".
    const qsizetype punto = testo.indexOf(u'.');
    if (punto >= 0)
        testo[punto] = u',';
    static const QRegularExpression numero(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
    const QRegularExpressionMatch m = numero.match(testo);
    // The pattern also accepts a lone sign or comma, refused here; ",5" passes as 0.5.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return QStringLiteral("0");
    bool ok = false;
    const double letto = (m.captured(2) + u'.' + m.captured(3)).toDouble(&ok);
    if (!ok)
        return QStringLiteral("0");
    const QString cifre = cifreArrotondate(letto, decimali);
    // The sign is decided after rounding: "-0.004" with 2 decimals gives "0,00", not "-0,00".
    const bool negativo = m.captured(1) == u"-" && !soloZeri(cifre);
    return (negativo ? QStringLiteral("-") : QString()) + QString(cifre).replace(u'.', u',');
}

QString pulito(const QString& valore, QChar separatore) {
    QString testo = valore;
    for (QChar& c : testo)
        if (c.unicode() < 32 || c.unicode() == 127 || c == separatore)
            c = u' ';
    return testo.trimmed();
}

} // namespace CampoMipaaf

RecordMipaaf& RecordMipaaf::campo(const QString& valore) {
    campi_ << CampoMipaaf::pulito(valore, separatore_);
    return *this;
}

RecordMipaaf& RecordMipaaf::campoComposto(const QStringList& parti, const QString& prima,
                                          const QString& dopo) {
    QStringList pulite;
    for (const QString& parte : parti)
        pulite << CampoMipaaf::pulito(parte, separatore_);
    // The joined text is not cleaned again, so prima, dopo and the "|" go in as they are: "A" and
    // "B" in brackets give "[A|B]".
    campi_ << (prima + pulite.join(u'|') + dopo).trimmed();
    return *this;
}
