/*
 * Builds export records one field at a time and turns raw text into the numbers they carry.
 * Formatta_Campo_Mipaaf first tries to keep the digits as written, and rounds through a double
 * only when they do not fit. RecordMipaaf holds one growing line and a field count: its methods
 * open a field with nuovoCampo, then append to that line, either cleaned by aggiungiPulito or, for
 * a finished block, copied as it is. pulisciValoreMipaaf applies the same cleaning to a separate
 * string, so the two must change together.
 */
#include "wine/telematic/RecordMipaaf.h"

#include "core/Formattazione.h"
#include "platform/Dialoghi.h"

#include <QStringTokenizer>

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
    // A sign or a comma alone is refused here, while "5," and ",5" pass.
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

// The number written from its own digits when it has no more decimals than asked and at most
// fifteen digits, so that reading it at fifteen significant digits would give them back
// unchanged; nullopt otherwise. testo passed formaNumerica.
std::optional<QString> cifreSenzaArrotondare(const QString& testo, int decimali) {
    qsizetype i = 0;
    const bool negativo = testo.front() == u'-';
    if (testo.front() == u'+' || negativo)
        i = 1;
    // Leading zeros are skipped before counting, so they do not use up the fifteen digits. With
    // three decimals "-007,5" leaves one whole digit and one decimal, and comes out as "-7,500".
    while (i < testo.size() && testo.at(i) == u'0')
        ++i;
    const qsizetype inizioIntera = i;
    while (i < testo.size() && testo.at(i) != u',')
        ++i;
    const qsizetype intere = i - inizioIntera;
    // Without a comma i is already at the end; adding 1 there would make the count of decimals -1.
    const qsizetype inizioDecimali = i < testo.size() ? i + 1 : i;
    const qsizetype scritte = testo.size() - inizioDecimali;
    if (scritte > decimali || intere + scritte > 15)
        return std::nullopt;
    QString cifre;
    cifre.reserve(intere + decimali + 3);
    bool zero = true;
    for (qsizetype k = inizioIntera; k < inizioIntera + intere; ++k)
        zero = zero && testo.at(k) == u'0';
    for (qsizetype k = inizioDecimali; k < testo.size(); ++k)
        zero = zero && testo.at(k) == u'0';
    // The minus waits until a nonzero digit has been seen, so "-0,00" loses its sign.
    if (negativo && !zero)
        cifre += u'-';
    if (intere == 0)
        cifre += u'0';
    else
        cifre += QStringView(testo).mid(inizioIntera, intere);
    if (decimali > 0) {
        cifre += u',';
        cifre += QStringView(testo).mid(inizioDecimali);
        cifre.append(QString(decimali - scritte, u'0'));
    }
    return cifre;
}

} // namespace

QString Formatta_Campo_Mipaaf(qint16 tipoCampo, qint16 /*cifreIntere*/, qint16 numDecimali,
                              const QString& valore) {
    QString testo = senzaBlanchi(valore);
    if (tipoCampo != 2)
        return testo;
    // An empty value becomes "0" and still gets its decimals, "0,000" for three; text refused
    // further down returns a bare "0".
    if (testo.isEmpty())
        testo = QStringLiteral("0");
    // Only the first point is converted. "1.234,5" becomes "1,234,5", whose second comma makes
    // formaNumerica refuse it.
    const qsizetype punto = testo.indexOf(u'.');
    if (punto >= 0)
        testo[punto] = u',';
    if (!formaNumerica(testo))
        return QStringLiteral("0");
    if (auto cifre = cifreSenzaArrotondare(testo, std::max<int>(0, numDecimali)))
        return *std::move(cifre);
    // Reached when there are too many decimals or digits to keep: "2,3456" at three decimals gives
    // "2,346".
    const std::optional<double> numero = numeroConVirgola(testo);
    if (!numero)
        return QStringLiteral("0");
    const int decimali = std::max<int>(0, numDecimali);
    QString cifre = cifreArrotondate(*numero, decimali);
    cifre.replace(u'.', u',');
    const bool zero =
        std::none_of(cifre.cbegin(), cifre.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    // The sign comes from the number itself, unless rounding left only zeros: "-0,0004" at three
    // decimals gives "0,000".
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

void RecordMipaaf::nuovoCampo() {
    // Counting fields, not characters, keeps an empty first field: "" and then "A" give ";A" when
    // the separator is ";".
    if (campi_++ > 0)
        *riga_.spazio(1) = separatore_;
}

void RecordMipaaf::aggiungiPulito(QStringView valore, bool barreInSpazi) {
    // pulisciValoreMipaaf written straight into the line.
    const auto blanco = [this](QChar c) {
        const char16_t u = c.unicode();
        return u < 32 || u == 127 || u == u' ' || c == separatore_;
    };
    qsizetype inizio = 0;
    qsizetype fine = valore.size();
    while (inizio < fine && blanco(valore.at(inizio)))
        ++inizio;
    while (fine > inizio && blanco(valore.at(fine - 1)))
        --fine;
    if (inizio == fine)
        return;
    QChar* fuori = riga_.spazio(fine - inizio);
    for (qsizetype i = inizio; i < fine; ++i) {
        const QChar c = valore.at(i);
        *fuori++ = blanco(c) || (barreInSpazi && c == u'|') ? QChar(u' ') : c;
    }
}

RecordMipaaf& RecordMipaaf::campo(const QString& valore) {
    nuovoCampo();
    aggiungiPulito(valore, false);
    return *this;
}

RecordMipaaf& RecordMipaaf::campoComposto(const QStringList& parti, QChar apertura,
                                          QChar chiusura) {
    nuovoCampo();
    if (!apertura.isNull())
        *riga_.spazio(1) = apertura;
    for (qsizetype k = 0; k < parti.size(); ++k) {
        if (k > 0)
            *riga_.spazio(1) = u'|';
        // The "|" of a part would read as a joint of the loader's form.
        aggiungiPulito(parti.at(k), true);
    }
    if (!chiusura.isNull())
        *riga_.spazio(1) = chiusura;
    return *this;
}

RecordMipaaf& RecordMipaaf::campoDiviso(QStringView testo) {
    nuovoCampo();
    bool primo = true;
    // The tokenizer keeps empty parts, so "A||B" stays three parts and an empty testo still makes
    // one empty field.
    for (const QStringView parte : QStringTokenizer(testo, u'|')) {
        if (!primo)
            *riga_.spazio(1) = u'|';
        primo = false;
        aggiungiPulito(parte, true);
    }
    return *this;
}

RecordMipaaf& RecordMipaaf::campiDi(const RecordMipaaf& altro) {
    // Going on with an empty block would count a field that does not exist, and could write a
    // separator for it.
    if (altro.campi_ == 0)
        return *this;
    nuovoCampo();
    // The text is copied raw, so altro needs the same separator. It must also be a different
    // record, because this view reads its line while spazio extends ours.
    const QStringView campi = altro.riga_.vista();
    std::copy(campi.begin(), campi.end(), riga_.spazio(campi.size()));
    // nuovoCampo has already counted one of them: three fields plus a block of four give 3 + 1 + 3
    // = 7.
    campi_ += altro.campi_ - 1;
    return *this;
}

QString messaggioErroreCampoMipaaf(int numeroCampo, const QString& routine, int numeroErrore,
                                   const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore sul campo ") + u' ' +
           QString::number(numeroCampo) + QStringLiteral(" della Sub ") + routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           QString::number(numeroErrore) + u'-' + descrizione;
}
