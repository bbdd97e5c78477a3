#include "core/FormattaCampo.h"

#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace {

struct Errore {
    int numero;
    QString descrizione;
};

const Errore kTipoNonCorrispondente{kErroreTipoNonCorrispondente,
                                    kDescrizioneTipoNonCorrispondente};
const Errore kArgomentoNonValido{5, QStringLiteral("Chiamata di routine o argomento non validi")};

QString allinea(const QString& valore, qsizetype larghezza, QChar riempimento, bool aDestra) {
    const qsizetype n = qMax<qsizetype>(larghezza, 0);
    const QString riempito = QString(n, riempimento);
    return aDestra ? (riempito + valore).right(n) : (valore + riempito).left(n);
}

// The first "." becomes the decimal comma; returns the index of the first "," (-1 none).
qsizetype preparaVirgola(QString& valore) {
    const qsizetype punto = valore.indexOf(u'.');
    if (punto >= 0)
        valore[punto] = u',';
    return valore.indexOf(u',');
}

// Digits before the comma, the comma (when conVirgola) and exactly `decimali` digits after it,
// cut and filled with "0"; "0" in front when the comma was the first character and kept.
QString conDecimali(const QString& valore, qsizetype virgola, int decimali, bool conVirgola) {
    const QString dopo = (valore.mid(virgola + 1) + QString(decimali, u'0')).left(decimali);
    if (!conVirgola)
        return valore.left(virgola) + dopo;
    return (virgola == 0 ? QStringLiteral("0") : QString()) + valore.left(virgola) + u',' + dopo;
}

// Day-month-year with "/", "-" or "." (two-digit years: 00-29 in 2000, 30-99 in 1900), or
// year-month-day with "-".
std::optional<QDate> leggiData(const QString& testo) {
    static const QRegularExpression gma(
        QStringLiteral(R"(^(\d{1,2})[/.-](\d{1,2})[/.-](\d{4}|\d{2})$)"));
    static const QRegularExpression amg(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    QDate data;
    if (const auto m = gma.match(testo); m.hasMatch()) {
        int anno = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            anno += anno < 30 ? 2000 : 1900;
        data = QDate(anno, m.captured(2).toInt(), m.captured(1).toInt());
    } else if (const auto m2 = amg.match(testo); m2.hasMatch()) {
        data = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    }
    if (!data.isValid())
        return std::nullopt;
    return data;
}

// n of the codes N1..N16, 0 for any other code.
int decimaliTipoN(const QString& tipo) {
    static const QRegularExpression codice(QStringLiteral("^N([1-9]|1[0-6])$"));
    const auto m = codice.match(tipo);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool tipoNoto(const QString& t) {
    static const QStringList codici = {
        QStringLiteral("AN"), QStringLiteral("PR"), QStringLiteral("CF"),   QStringLiteral("CN"),
        QStringLiteral("PI"), QStringLiteral("CB"), QStringLiteral("CB12"), QStringLiteral("DT"),
        QStringLiteral("DN"), QStringLiteral("DA"), QStringLiteral("D4"),   QStringLiteral("D6"),
        QStringLiteral("PC"), QStringLiteral("QU"), QStringLiteral("NU"),   QStringLiteral("NP"),
        QStringLiteral("NF"), QStringLiteral("VP"), QStringLiteral("VN")};
    return codici.contains(t) || decimaliTipoN(t) > 0;
}

} // namespace

QString Formatta_Campo(QString& valore, const QString& tipo, qint16& larghezza,
                       qint16& posizioneVirgola, QString& resto, const QString& funzione,
                       qint16 numeroCampo, Dialoghi& dialoghi) {
    resto.clear();
    valore = senzaBlanchi(valore).toUpper();
    const QString& t = tipo;

    std::optional<Errore> errore;
    QChar riempimento = u' ';
    bool aDestra = true;
    const auto predefinita16 = [&] {
        if (larghezza == 0)
            larghezza = 16;
    };
    // Width 0: 16 filled with blanks; a given width is filled with zeros.
    const auto predefinita16oZeri = [&] {
        if (larghezza == 0)
            larghezza = 16;
        else
            riempimento = u'0';
    };
    const auto virgola = [&] {
        const qsizetype p = preparaVirgola(valore);
        posizioneVirgola = static_cast<qint16>(p + 1);
        return p;
    };

    if (larghezza < 0 && tipoNoto(t)) {
        errore = kArgomentoNonValido;
    } else if (t == u"AN" || t == u"PR") {
        aDestra = false;
        if (larghezza == 0) {
            larghezza = 16;
            if (valore.size() > 16) {
                resto = u'+' + valore.mid(16);
                valore.truncate(16);
            }
        }
    } else if (t == u"CF") {
        aDestra = false;
        predefinita16();
    } else if (t == u"CN" || t == u"PI") {
        aDestra = false;
        if (larghezza == 0) {
            larghezza = 16;
        } else {
            larghezza = 11;
            riempimento = u'0';
        }
    } else if (t == u"CB") {
        if (valore.size() >= 2 && valore.startsWith(u'"') && valore.endsWith(u'"'))
            valore = valore.mid(1, 1);
        if (valore != u"1" && valore != u"0")
            valore = QStringLiteral("0");
        if (larghezza == 0) {
            larghezza = 16;
            if (valore == u"0")
                valore.clear();
        }
    } else if (t == u"CB12") {
        for (QChar& c : valore) {
            if (c != u'1' && c != u'0')
                c = u'0';
        }
        predefinita16();
    } else if (t == u"DT" || t == u"DN") {
        if (larghezza == 0) {
            larghezza = 16;
        } else {
            larghezza = 8;
            riempimento = u'0';
        }
        if (!valore.isEmpty()) {
            if (const auto data = leggiData(valore))
                valore = data->toString(QStringLiteral("ddMMyyyy"));
            else
                errore = kTipoNonCorrispondente;
        }
    } else if (t == u"DA" || t == u"D4" || t == u"D6") {
        predefinita16();
    } else if (t == u"PC" || t == u"QU") {
        const qsizetype p = virgola();
        if (p >= 0)
            valore = conDecimali(valore, p, 3, true);
        predefinita16();
    } else if (t == u"NU") {
        predefinita16oZeri();
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        preparaVirgola(valore);
        if (const auto numero = ConversioniNumeriche::numeroItaliano(valore))
            valore = QString::number(std::floor(*numero) + 0.0, 'f', 0);
        else
            errore = kTipoNonCorrispondente;
    } else if (t == u"NP") {
        predefinita16oZeri();
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        preparaVirgola(valore);
    } else if (t == u"NF") {
        riempimento = u'0';
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        const qsizetype p = virgola();
        valore = p >= 0 ? conDecimali(valore, p, 2, false) : valore + QStringLiteral("00");
    } else if (t == u"VP" || t == u"VN") {
        predefinita16oZeri();
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        const qsizetype p = virgola();
        valore = p >= 0 ? conDecimali(valore, p, 2, true) : valore + QStringLiteral(",00");
    } else if (const int n = decimaliTipoN(t); n > 0) {
        const qsizetype p = virgola();
        valore = p >= 0 ? conDecimali(valore, p, n, true) : valore + u',' + QString(n, u'0');
    } else {
        return valore;
    }

    if (errore) {
        dialoghi.critico(
            QStringLiteral("Si è verificato un errore nella Sub Formatta_Campo per la funzione <") +
            funzione + QStringLiteral("> sul campo <") + QString::number(numeroCampo) +
            QStringLiteral(">, valore <") + valore + u'>' + kACapo +
            QString::number(errore->numero) + QStringLiteral(" - ") + errore->descrizione);
        valore = QString(qMax<qsizetype>(larghezza, 0), t == u"NU" ? u'0' : u' ');
        return valore;
    }
    valore = allinea(valore, larghezza, riempimento, aDestra);
    return valore;
}
