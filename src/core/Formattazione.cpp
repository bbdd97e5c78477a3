#include "core/Formattazione.h"

#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using ConversioniNumeriche::numeroIniziale;
using ConversioniNumeriche::numeroItaliano;

QString parte(const QString& testo, qsizetype posizione, qsizetype lunghezza) {
    const QStringView vista = parteVista(testo, posizione, lunghezza);
    return vista.size() == testo.size() ? testo : vista.toString();
}

QString senzaBlanchi(const QString& testo) {
    const QStringView vista = senzaBlanchiVista(testo);
    return vista.size() == testo.size() ? testo : vista.toString();
}

QStringView parteVista(QStringView testo, qsizetype posizione, qsizetype lunghezza) {
    if (posizione < 1 || lunghezza <= 0 || posizione > testo.size())
        return {};
    return testo.sliced(posizione - 1, qMin(lunghezza, testo.size() - posizione + 1));
}

QStringView senzaBlanchiVista(QStringView testo, bool ancheIniziali) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (ancheIniziali && inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

QString senzaBlanchiFinali(const QString& testo) {
    qsizetype fine = testo.size();
    while (fine > 0 && testo[fine - 1] == u' ')
        --fine;
    return testo.left(fine);
}

namespace {

// Whole number as plain digits, "-" when negative, never "-0".
QString scriviIntero(double intero) {
    return QString::number(intero + 0.0, 'f', 0);
}

// testo in exactly larghezza characters: its last ones, or the filler before it.
QString allineaDestra(QStringView testo, qsizetype larghezza, QChar riempimento = u' ') {
    const qsizetype n = qMax<qsizetype>(larghezza, 0);
    if (testo.size() >= n)
        return testo.right(n).toString();
    QString allineato(n, riempimento);
    std::copy(testo.begin(), testo.end(), allineato.begin() + (n - testo.size()));
    return allineato;
}

// The first larghezza characters of testo, blanks after them.
QString allineaSinistra(QStringView testo, qsizetype larghezza) {
    const qsizetype n = qMax<qsizetype>(larghezza, 0);
    QString allineato(n, u' ');
    const qsizetype copiati = qMin(n, testo.size());
    std::copy(testo.begin(), testo.begin() + copiati, allineato.begin());
    return allineato;
}

// A rounded number split into its parts, written with ",".
struct NumeroScritto {
    bool negativo = false;
    QString intera;
    QString decimali;

    static NumeroScritto di(double numero, int decimali) {
        const QString cifre = cifreArrotondate(numero, decimali);
        const qsizetype punto = cifre.indexOf(u'.');
        NumeroScritto n;
        n.intera = punto < 0 ? cifre : cifre.left(punto);
        n.decimali = punto < 0 ? QString() : cifre.mid(punto + 1);
        const bool zero =
            std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c == u'0' || c == u'.'; });
        n.negativo = numero < 0 && !zero;
        return n;
    }

    // Without thousands marks.
    QString testo() const {
        QString t = negativo ? QStringLiteral("-") + intera : intera;
        if (!decimali.isEmpty())
            t += u',' + decimali;
        return t;
    }
};

// Kind 2: the number in exactly larghezza characters.
QString colonnaNumerica(double numero, int decimali, qsizetype larghezza) {
    {
        // The text at the decimals asked, grouped or plain, written right-aligned in one go.
        const QString cifre = cifreArrotondate(numero, decimali);
        const qsizetype punto = cifre.indexOf(u'.');
        const qsizetype intere = punto < 0 ? cifre.size() : punto;
        const qsizetype dopo = punto < 0 ? 0 : cifre.size() - punto;
        const bool zero =
            std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c == u'0' || c == u'.'; });
        const qsizetype segno = numero < 0 && !zero ? 1 : 0;
        const qsizetype punti = intere > 3 ? (intere - 1) / 3 : 0;
        const qsizetype raggruppato = segno + intere + punti + dopo;
        const bool migliaia = punti > 0 && raggruppato <= larghezza;
        if (migliaia || raggruppato - punti <= larghezza) {
            QString colonna(larghezza, u' ');
            QChar* fuori = colonna.data() + larghezza;
            const QChar* c = cifre.constData();
            for (qsizetype i = cifre.size() - 1; i >= intere; --i)
                *--fuori = i == punto ? QChar(u',') : c[i];
            for (qsizetype i = intere - 1, n = 0; i >= 0; --i, ++n) {
                if (migliaia && n > 0 && n % 3 == 0)
                    *--fuori = u'.';
                *--fuori = c[i];
            }
            if (segno)
                *--fuori = u'-';
            return colonna;
        }
    }
    // Neither the grouped nor the plain text fits: fewer decimals, else "*".
    for (int d = decimali - 1; d >= 0; --d) {
        const QString semplice = NumeroScritto::di(numero, d).testo();
        if (semplice.size() <= larghezza)
            return allineaDestra(semplice, larghezza);
    }
    return QString(qMax<qsizetype>(larghezza, 0), u'*');
}

// The fractional part of numero, rid of the digits a double cannot hold at 15 significant
// digits (1000000,499 has the fraction 0,499, not 0,49900000006).
double parteFrazionaria(double numero, double intero) {
    const double modulo = std::abs(intero);
    const int cifreIntere = modulo < 1 ? 1 : static_cast<int>(std::floor(std::log10(modulo))) + 1;
    const double scala = std::pow(10.0, qMax(0, 15 - cifreIntere));
    return std::round((numero - intero) * scala) / scala;
}

void segnalaValoreNonNumerico(Dialoghi& dialoghi, const QString& valore) {
    dialoghi.critico(
        QStringLiteral("Si è verificato un errore nella Sub FormattaStringa Sul valore<") + valore +
        u'>' + kACapo + QString::number(kErroreTipoNonCorrispondente) + QStringLiteral(" - ") +
        kDescrizioneTipoNonCorrispondente);
}

} // namespace

QString Converte_Virgola_in_Punto(QString& testo) {
    qsizetype i = testo.indexOf(u',');
    if (i < 0)
        i = testo.indexOf(u':');
    if (i >= 0)
        testo[i] = u'.';
    return testo;
}

QString Formatta_Data_SQL(const QString& data, qint16 Formato_Data) {
    if (Formato_Data == 1)
        return parte(data, 1, 2) + u'-' + parte(data, 4, 2) + u'-' + parte(data, 7, 4);
    return parte(data, 7, 4) + u'-' + parte(data, 4, 2) + u'-' + parte(data, 1, 2);
}

QString RovesciaData(QString& data) {
    data = senzaBlanchi(data);
    if (data.size() == 8)
        data = data.left(6) + QStringLiteral("20") + data.mid(6);
    return parte(data, 7, 4) + parte(data, 4, 2) + parte(data, 1, 2);
}

QString dataRovesciata(const QString& data) {
    QString copia = data;
    return RovesciaData(copia);
}

QString Formatta_Data_da_AAAAMMGG(const QString& data, qint16 lunghezzaAnno,
                                  const QString& separatore) {
    const QString anno = lunghezzaAnno == 2 ? parte(data, 3, 2) : parte(data, 1, lunghezzaAnno);
    return parte(data, 7, 2) + separatore + parte(data, 5, 2) + separatore + anno;
}

void Accoda_Campo_Riga(qint16 larghezza, QString& campo, QString& riga) {
    if (larghezza <= 0)
        throw std::invalid_argument("Accoda_Campo_Riga: width must be positive");
    const qsizetype multipli = (campo.size() + larghezza - 1) / larghezza;
    campo = campo.leftJustified(multipli * larghezza, u' ');
    riga += campo;
}

void Formatta_Ora(qint16 modo, QString& ora, const QTime& adesso) {
    if (modo == 0) {
        const QString t = senzaBlanchi(ora);
        const QString sorgente = t.isEmpty() || t == QStringLiteral("0000")
                                     ? adesso.toString(QStringLiteral("hh:mm:ss"))
                                     : ora;
        ora = parte(sorgente, 1, 2) + parte(sorgente, 4, 2);
        return;
    }
    if (modo != 1)
        return;

    QString t = senzaBlanchi(ora);
    // "hh:mm" as it is shown reads as hours, a comma and minutes.
    qsizetype virgola = t.indexOf(u',');
    if (virgola < 0)
        virgola = t.indexOf(u':');
    if (virgola >= 0) {
        t = (QStringLiteral("00") + t.left(virgola)).right(2) +
            (t.mid(virgola + 1) + QStringLiteral("00")).left(2);
    } else if (t.isEmpty()) {
        t = QStringLiteral("0000");
    } else if (t.size() == 1) {
        t = u'0' + t + QStringLiteral("00");
    } else if (t.size() == 3) {
        t = u'0' + t;
    } else {
        t = (t + QStringLiteral("00")).left(4);
    }
    if (numeroIniziale(t.left(4)) > 2400)
        t = QStringLiteral("0100");
    else if (numeroIniziale(parte(t, 3, 2)) > 59)
        t = t.left(2) + QStringLiteral("59");
    ora = t.left(2) + u':' + t.right(2);
}

QString colonnaNumericaDi(double numero, qint16 larghezza, qint16 decimali) {
    return colonnaNumerica(numero, decimali, larghezza);
}

QString FormattaStringa(QString& valore, qint16& tipo, qint16 larghezza, qint16 decimali,
                        Dialoghi& dialoghi) {
    if (tipo == 2 && decimali <= 0) {
        tipo = 1;
        valore = scriviIntero(std::floor(numeroIniziale(valore)));
    }
    // Kinds 0 and 1 align the trimmed text in one step.
    if (tipo == 0) {
        valore = allineaSinistra(senzaBlanchiVista(valore, false), larghezza);
        return valore;
    }
    if (tipo == 1) {
        valore = allineaDestra(senzaBlanchiVista(valore, true), larghezza);
        return valore;
    }
    valore = senzaBlanchi(valore);

    switch (tipo) {
    case 2: {
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        const qsizetype punto = valore.indexOf(u'.');
        if (punto >= 0)
            valore[punto] = u',';
        const std::optional<double> numero = numeroItaliano(valore);
        if (!numero) {
            segnalaValoreNonNumerico(dialoghi, valore);
            break;
        }
        valore = colonnaNumerica(*numero, decimali, larghezza);
        break;
    }
    case 3:
        valore = parte(valore, 7, 2) + u'/' + parte(valore, 5, 2) + u'/' +
                 (larghezza < 7 ? parte(valore, 3, 2) : parte(valore, 1, 4));
        break;
    case 4:
        valore = parte(valore, 1, 2) + u'/' + parte(valore, 3, 2) + u'/' +
                 (larghezza == 8 ? parte(valore, 5, 4) : parte(valore, 7, 2));
        break;
    case 5: {
        const std::optional<double> numero = numeroItaliano(valore);
        if (!numero) {
            segnalaValoreNonNumerico(dialoghi, valore);
            break;
        }
        double intero = std::floor(*numero);
        if (parteFrazionaria(*numero, intero) > 0.499)
            intero += 1;
        valore = allineaDestra(scriviIntero(intero), larghezza, u'0');
        break;
    }
    default:
        break;
    }
    return valore;
}
