#include "core/CampiFormattati.h"

#include "core/FormattaCampo.h"
#include "core/Formattazione.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

const QString kTipoTesto = QStringLiteral("AN");
const QString kTipoIntero = QStringLiteral("NU");
const QString kTipoImporto = QStringLiteral("NF");
const QString kTipoImportoConVirgola = QStringLiteral("VN");

// Whole numbers of up to fifteen digits are read exactly, as Formatta_Campo reads them.
constexpr qsizetype kCifreEsatte = 15;

bool cifra(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool soloAscii(QStringView testo) {
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The last `larghezza` characters of the parts one after the other, zeros before them when
// they are shorter.
QChar* allineaInZeri(QChar* fuori, qsizetype larghezza, QStringView parti) {
    const qsizetype n = std::min(parti.size(), larghezza);
    fuori = riempiCaratteri(fuori, larghezza - n, u'0');
    return std::copy(parti.end() - n, parti.end(), fuori);
}

} // namespace

CampiFormattati& CampiFormattati::testo(int numero, int larghezza, QStringView valore) {
    const QStringView v = senzaBlanchiVista(valore);
    if (larghezza <= 0 || !soloAscii(v))
        return campo(numero, kTipoTesto, larghezza, valore);
    const qsizetype n = std::min<qsizetype>(v.size(), larghezza);
    QChar* fuori = riga_.spazio(larghezza);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = v[i].unicode();
        fuori[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
    }
    riempiCaratteri(fuori + n, larghezza - n, u' ');
    return *this;
}

CampiFormattati& CampiFormattati::intero(int numero, int larghezza, QStringView valore) {
    const QStringView v = senzaBlanchiVista(valore);
    // Leading zeros need no reading: the field is filled with zeros anyway.
    if (larghezza <= 0 || v.size() > kCifreEsatte ||
        !std::all_of(v.begin(), v.end(), [](QChar c) { return cifra(c.unicode()); }))
        return campo(numero, kTipoIntero, larghezza, valore);
    allineaInZeri(riga_.spazio(larghezza), larghezza, v);
    return *this;
}

CampiFormattati& CampiFormattati::importo(int numero, int larghezza, QStringView valore) {
    if (!importoSemplice(larghezza, valore, Decimali::SenzaVirgola))
        campo(numero, kTipoImporto, larghezza, valore);
    return *this;
}

CampiFormattati& CampiFormattati::importoConVirgola(int numero, int larghezza, QStringView valore) {
    if (!importoSemplice(larghezza, valore, Decimali::ConVirgola))
        campo(numero, kTipoImportoConVirgola, larghezza, valore);
    return *this;
}

bool CampiFormattati::importoSemplice(int larghezza, QStringView valore, Decimali forma) {
    const QStringView v = senzaBlanchiVista(valore);
    if (larghezza <= 0)
        return false;
    qsizetype marca = -1;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (cifra(c))
            continue;
        if ((c != u'.' && c != u',') || marca >= 0)
            return false;
        marca = i;
    }
    // The whole digits, the comma when asked, exactly two decimals cut or filled with zeros.
    // An empty value is 0, and a 0 before a leading comma changes nothing among the zeros.
    const QStringView intere = marca < 0 ? v : v.first(marca);
    const QStringView decimali = marca < 0 ? QStringView() : v.sliced(marca + 1);
    QVarLengthArray<QChar, 48> parti;
    parti.append(intere.data(), intere.size());
    if (forma == Decimali::ConVirgola)
        parti.append(u',');
    for (qsizetype i = 0; i < 2; ++i)
        parti.append(i < decimali.size() ? decimali[i] : QChar(u'0'));
    allineaInZeri(riga_.spazio(larghezza), larghezza, QStringView(parti.data(), parti.size()));
    return true;
}

CampiFormattati& CampiFormattati::campo(int numero, const QString& tipo, int larghezza,
                                        QStringView valore) {
    QString v = valore.toString();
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
        QChar* fine = riga_.spazio(0);
        fine[-2] = u'\r';
        fine[-1] = u'\n';
    }
    return *this;
}
