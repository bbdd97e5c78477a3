/*
 * Writes the fields of a fixed-width record one after the other into a single line. A field of a
 * plain kind is checked first and then written directly into space taken from the line; a value
 * that fails the check goes unchanged to Formatta_Campo, whose result is appended instead. Type
 * codes are first resolved to a plain kind or a number of decimals, and then take the same path.
 * The checks must come before any space is taken, or the fallback would add its field after a
 * half-written one.
 */
#include "core/CampiFormattati.h"

#include "core/FormattaCampo.h"
#include "core/Formattazione.h"

#include <QVarLengthArray>

#include <algorithm>
#include <optional>

namespace {

const QString kTipoTesto = QStringLiteral("AN");
const QString kTipoIntero = QStringLiteral("NU");
const QString kTipoImporto = QStringLiteral("NF");
const QString kTipoImportoConVirgola = QStringLiteral("VN");

// Whole numbers of up to fifteen digits are read exactly, as Formatta_Campo reads them.
constexpr qsizetype kCifreEsatte = 15;
constexpr int kMassimiDecimali = 16;

bool cifra(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The direct forms test this before they use maiuscola, which changes a to z and nothing else.
bool soloAscii(QStringView testo) {
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QChar maiuscola(QChar c) {
    const char16_t u = c.unicode();
    return QChar(u >= u'a' && u <= u'z' ? static_cast<char16_t>(u - (u'a' - u'A')) : u);
}

// The last `larghezza` characters of the parts one after the other, riempimento before them
// when they are shorter.
QChar* allineaADestra(QChar* fuori, qsizetype larghezza, QStringView parti, QChar riempimento) {
    // Text that is too long loses its beginning, not its end: in a width of 3, 12345 gives 345,
    // while 7 filled with zeros gives 007.
    const qsizetype n = std::min(parti.size(), larghezza);
    fuori = riempiCaratteri(fuori, larghezza - n, riempimento);
    return std::copy(parti.end() - n, parti.end(), fuori);
}

// The form of a type code: one of the four plain kinds, or N1..N16 with their decimals, or
// neither (Formatta_Campo's).
struct FormaDelTipo {
    // When this is set, cifre is not looked at. Empty with cifre at 0 means the code has no direct
    // form here.
    std::optional<CampiFormattati::Tipo> tipo;
    int cifre = 0;
};

// Character i of a type code, '\0' beyond ASCII.
template <class Codice> char carattere(Codice codice, qsizetype i) {
    const char16_t c = QChar(codice[i]).unicode();
    return c < 0x80 ? static_cast<char>(c) : '\0';
}

template <class Codice> FormaDelTipo formaDelTipo(Codice codice) {
    using Tipo = CampiFormattati::Tipo;
    // The codes recognised have two or three characters and are matched in capitals, so a
    // lower-case code is left to Formatta_Campo.
    const qsizetype n = codice.size();
    if (n < 2 || n > 3)
        return {};
    const char c0 = carattere(codice, 0);
    const char c1 = carattere(codice, 1);
    if (n == 2) {
        if (c0 == 'A' && c1 == 'N')
            return {Tipo::Testo};
        if (c0 == 'N' && c1 == 'U')
            return {Tipo::Intero};
        if (c0 == 'N' && c1 == 'F')
            return {Tipo::Importo};
        if (c0 == 'V' && c1 == 'N')
            return {Tipo::ImportoConVirgola};
        // N0 is not accepted: a count of 0 would look the same as no match.
        if (c0 == 'N' && c1 >= '1' && c1 <= '9')
            return {std::nullopt, c1 - '0'};
        return {};
    }
    const char c2 = carattere(codice, 2);
    // Covers N10 to N16. N17 and N05 match nothing and go to Formatta_Campo.
    if (c0 == 'N' && c1 == '1' && c2 >= '0' && c2 <= '6')
        return {std::nullopt, 10 + (c2 - '0')};
    return {};
}

} // namespace

CampiFormattati& CampiFormattati::testo(int numero, int larghezza, QStringView valore) {
    const QStringView v = senzaBlanchiVista(valore);
    // The fallback receives the original value, not the trimmed view, so Formatta_Campo sees the
    // blanks too.
    if (larghezza <= 0 || !soloAscii(v))
        return formattato(numero, kTipoTesto, larghezza, valore);
    // Text longer than the field keeps its beginning: abcdef in a width of 4 gives ABCD.
    const qsizetype n = std::min<qsizetype>(v.size(), larghezza);
    QChar* fuori = riga_.spazio(larghezza);
    fuori = std::transform(v.begin(), v.begin() + n, fuori, maiuscola);
    riempiCaratteri(fuori, larghezza - n, u' ');
    return *this;
}

CampiFormattati& CampiFormattati::intero(int numero, int larghezza, QStringView valore) {
    // An empty value passes the digit test and gives a field of zeros. 42 in a width of 5 gives
    // 00042; a number wider than the field loses its leading digits.
    const QStringView v = senzaBlanchiVista(valore);
    // Leading zeros need no reading: the field is filled with zeros anyway.
    if (larghezza <= 0 || v.size() > kCifreEsatte ||
        !std::all_of(v.begin(), v.end(), [](QChar c) { return cifra(c.unicode()); }))
        return formattato(numero, kTipoIntero, larghezza, valore);
    allineaADestra(riga_.spazio(larghezza), larghezza, v, u'0');
    return *this;
}

CampiFormattati& CampiFormattati::importo(int numero, int larghezza, QStringView valore) {
    // No comma is written, so its place is implied: 10,5 in a width of 8 gives 00001050. An empty
    // value counts as 0.
    if (!decimaliSemplici(larghezza, valore, 2, {false, true, u'0'}))
        formattato(numero, kTipoImporto, larghezza, valore);
    return *this;
}

CampiFormattati& CampiFormattati::importoConVirgola(int numero, int larghezza, QStringView valore) {
    // Same as importo with the comma kept: 10,5 in a width of 8 gives 00010,50.
    if (!decimaliSemplici(larghezza, valore, 2, {true, true, u'0'}))
        formattato(numero, kTipoImportoConVirgola, larghezza, valore);
    return *this;
}

CampiFormattati& CampiFormattati::decimali(int numero, int larghezza, int cifre,
                                           QStringView valore) {
    // Here an empty value is not read as 0: with two decimals in a width of 6 it gives three
    // blanks and then ,00. The range test comes first, so a count outside 1 to 16 never reaches
    // the direct form.
    if (cifre < 1 || cifre > kMassimiDecimali ||
        !decimaliSemplici(larghezza, valore, cifre, {true, false, u' '}))
        formattato(numero, QStringLiteral("N") + QString::number(cifre), larghezza, valore);
    return *this;
}

bool CampiFormattati::decimaliSemplici(int larghezza, QStringView valore, int cifre,
                                       FormaDecimali forma) {
    const QStringView v = senzaBlanchiVista(valore);
    // Nothing has been written to the line yet, so on false the caller can still format the field
    // another way.
    if (larghezza <= 0 || !soloAscii(v))
        return false;
    // The value is changed in a working copy, because the view's characters belong to the caller.
    QVarLengthArray<QChar, 64> t;
    t.resize(v.size());
    std::transform(v.begin(), v.end(), t.begin(), maiuscola);
    if (t.isEmpty() && forma.vuotoZero)
        t.append(u'0');
    // The first "." is the decimal comma, which is the first ",".
    if (const auto punto = std::find(t.begin(), t.end(), QChar(u'.')); punto != t.end())
        *punto = u',';
    // Equals the length of the text when there is no comma; the tests on conDecimali below rely on
    // that.
    const qsizetype virgola = std::find(t.begin(), t.end(), QChar(u',')) - t.begin();
    const bool conDecimali = virgola < t.size();
    QVarLengthArray<QChar, 96> parti;
    // A value that starts with the comma gets its integer digit: ,5 becomes 0,50. Without a
    // written comma the zero filling supplies it.
    if (conDecimali && virgola == 0 && forma.conVirgola)
        parti.append(u'0');
    parti.append(t.data(), conDecimali ? virgola : t.size());
    if (forma.conVirgola)
        parti.append(u',');
    // Decimals are cut, not rounded: 1,999 with two decimals gives 1,99, and 1,5 is filled to
    // 1,50.
    for (qsizetype i = 0; i < cifre; ++i) {
        const qsizetype da = virgola + 1 + i;
        parti.append(conDecimali && da < t.size() ? t[da] : QChar(u'0'));
    }
    allineaADestra(riga_.spazio(larghezza), larghezza, QStringView(parti.data(), parti.size()),
                   forma.riempimento);
    return true;
}

template <class Codice>
CampiFormattati& CampiFormattati::campoDelTipo(int numero, Codice tipo, int larghezza,
                                               QStringView valore) {
    // Serves both kinds of code text, so the two public overloads cannot drift apart. A plain kind
    // is tried first, then a count of decimals, and what is left goes to Formatta_Campo under its
    // own code.
    const FormaDelTipo forma = formaDelTipo(tipo);
    if (forma.tipo)
        return campo(numero, *forma.tipo, larghezza, valore);
    if (forma.cifre > 0)
        return decimali(numero, larghezza, forma.cifre, valore);
    return formattato(numero, tipo.toString(), larghezza, valore);
}

CampiFormattati& CampiFormattati::campo(int numero, Tipo tipo, int larghezza, QStringView valore) {
    switch (tipo) {
    case Tipo::Testo:
        return testo(numero, larghezza, valore);
    case Tipo::Intero:
        return intero(numero, larghezza, valore);
    case Tipo::Importo:
        return importo(numero, larghezza, valore);
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case Tipo::ImportoConVirgola:
        break;
    }
    return importoConVirgola(numero, larghezza, valore);
}

CampiFormattati& CampiFormattati::campo(int numero, QLatin1StringView tipo, int larghezza,
                                        QStringView valore) {
    return campoDelTipo(numero, tipo, larghezza, valore);
}

CampiFormattati& CampiFormattati::campo(int numero, const QString& tipo, int larghezza,
                                        QStringView valore) {
    return campoDelTipo(numero, QStringView(tipo), larghezza, valore);
}

// The one place where the field number is used; the direct forms just carry it here. The width and
// the number are narrowed to 16 bits, so both must fit in a qint16.
CampiFormattati& CampiFormattati::formattato(int numero, const QString& tipo, int larghezza,
                                             QStringView valore) {
    QString v = valore.toString();
    // These locals last for the one call; whatever it leaves in them is dropped, and the returned
    // text alone reaches the line.
    qint16 l = static_cast<qint16>(larghezza);
    qint16 virgola = 0;
    QString resto;
    return aggiungi(Formatta_Campo(v, tipo, l, virgola, resto, routine_,
                                   static_cast<qint16>(numero), dialoghi_));
}

CampiFormattati& CampiFormattati::aggiungi(QStringView testo) {
    std::copy(testo.begin(), testo.end(), riga_.spazio(testo.size()));
    return *this;
}

CampiFormattati& CampiFormattati::aCapo() {
    if (riga_.size() >= 2) {
        // Taking no space gives the end of the line, and the two characters before it are
        // overwritten. The length does not change, so the record must already end in two
        // characters it can give up: a line of 100 stays at 100, with CR LF in 99 and 100.
        QChar* fine = riga_.spazio(0);
        fine[-2] = u'\r';
        fine[-1] = u'\n';
    }
    return *this;
}
