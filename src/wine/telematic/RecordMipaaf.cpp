#include "wine/telematic/RecordMipaaf.h"

#include "core/Formattazione.h"
#include "platform/Dialoghi.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether the text is an optional sign, digits and at most one ",", with a digit somewhere.
bool formaNumerica(const QString& testo) {
    qsizetype inizio = 0;
    if (!testo.isEmpty() && (testo.front() == u'+' || testo.front() == u'-'))
        inizio = 1;
    bool cifra = false;
    bool virgola = false;
    for (qsizetype i = inizio; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c >= u'0' && c <= u'9')
            cifra = true;
        else if (c == u',' && !virgola)
            virgola = true;
        else
            return false;
    }
    return cifra;
}

// A decimal number with "," before the decimals, an optional sign, no thousands marks.
std::optional<double> numeroConVirgola(QString testo) {
    if (!formaNumerica(testo))
        return std::nullopt;
    testo.replace(u',', u'.');
    bool ok = false;
    const double numero = testo.toDouble(&ok);
    if (!ok || !std::isfinite(numero))
        return std::nullopt;
    return numero;
}

} // namespace

QString Formatta_Campo_Mipaaf(qint16 tipoCampo, qint16 /*cifreIntere*/, qint16 numDecimali,
                              const QString& valore) {
    QString testo = senzaBlanchi(valore);
    if (tipoCampo != 2)
        return testo;
    if (testo.isEmpty())
        testo = QStringLiteral("0");
    const qsizetype punto = testo.indexOf(u'.');
    if (punto >= 0)
        testo[punto] = u',';
    const std::optional<double> numero = numeroConVirgola(testo);
    if (!numero)
        return QStringLiteral("0");
    const int decimali = std::max<int>(0, numDecimali);
    QString cifre = cifreArrotondate(*numero, decimali);
    cifre.replace(u'.', u',');
    const bool zero =
        std::none_of(cifre.cbegin(), cifre.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return (*numero < 0 && !zero) ? u'-' + cifre : cifre;
}

QString pulisciValoreMipaaf(const QString& valore, QChar separatore) {
    QString pulito = valore;
    for (QChar& c : pulito) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127 || c == separatore)
            c = u' ';
    }
    return senzaBlanchi(pulito);
}

RecordMipaaf& RecordMipaaf::campo(const QString& valore) {
    campi_.append(pulisciValoreMipaaf(valore, separatore_));
    return *this;
}

RecordMipaaf& RecordMipaaf::campoComposto(const QStringList& parti, QChar apertura,
                                          QChar chiusura) {
    QStringList pulite;
    pulite.reserve(parti.size());
    for (const QString& parte : parti) {
        // The "|" of a part would read as a joint of the loader's form.
        QString p = pulisciValoreMipaaf(parte, separatore_);
        p.replace(u'|', u' ');
        pulite.append(p);
    }
    QString valore = pulite.join(u'|');
    if (!apertura.isNull())
        valore.prepend(apertura);
    if (!chiusura.isNull())
        valore.append(chiusura);
    campi_.append(valore);
    return *this;
}

QString messaggioErroreCampoMipaaf(int numeroCampo, const QString& routine, int numeroErrore,
                                   const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore sul campo ") + u' ' +
           QString::number(numeroCampo) + QStringLiteral(" della Sub ") + routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           QString::number(numeroErrore) + u'-' + descrizione;
}
