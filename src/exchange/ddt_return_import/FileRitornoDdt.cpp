/*
 * Turns the text of the returned files into list lines, keys and grouped DDT rows, and formats
 * quantities for posting. Positions are fixed and counted from 1. Prepara_Riga lays out a list
 * line that leggiRigaDdt later reads back by position, so the two must change together. Row
 * records are picked by key and merged by row number in Carica_Righe_DDT, then searched by
 * Cerca_Riga_Imp_Su_Txt, which relies on its caller to mark the rows it has used.
 */
#include "exchange/ddt_return_import/FileRitornoDdt.h"

#include "core/CampiFissi.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <cmath>

namespace {

// The used flag itself is RigaDdtCaricata::usata; here the position only sets the least length,
// 480, that the search accepts.
constexpr qsizetype kMarcaUsata = 481; // where the old layout kept the used mark

// Characters from the 1-based position; past the end gives "".
QString campoRitorno(const QString& riga, qsizetype posizione, qsizetype lunghezza) {
    if (posizione - 1 >= riga.size())
        return QString();
    return riga.mid(posizione - 1, lunghezza);
}

// Trailing blanks removed, then blanks on the right, cut to the width; leading blanks stay.
QString colonnaRitorno(const QString& valore, qsizetype larghezza) {
    qsizetype fine = valore.size();
    while (fine > 0 && valore.at(fine - 1) == u' ')
        --fine;
    return valore.left(fine).leftJustified(larghezza, u' ', true);
}

// "yyyymmdd" as "dd/mm/yyyy", by position.
QString dataRitorno(const QString& aaaammgg) {
    // "20240315" gives "15/03/2024". An empty field gives "//", which later fails to parse as a
    // date and stops the DDT.
    return campoRitorno(aaaammgg, 7, 2) + u'/' + campoRitorno(aaaammgg, 5, 2) + u'/' +
           campoRitorno(aaaammgg, 1, 4);
}

} // namespace

QStringList righeFileRitorno(const QByteArray& contenuto) {
    const QString testo = Cp1252::decode(contenuto);
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        // Empty lines are kept, so that an index in the list plus one is the line number in the
        // file.
        righe.append(testo.mid(inizio, i - inizio));
        // The LF of a CR LF is skipped, or it would add an empty line after each record.
        if (c == u'\r' && i + 1 < testo.size() && testo.at(i + 1) == u'\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.append(testo.mid(inizio));
    return righe;
}

double quantitaRitorno(const QString& campo) {
    const double valore = ConversioniNumeriche::numeroIniziale(campo);
    return std::isfinite(valore) ? valore : 0.0;
}

QString Prepara_Riga(const QString& ori) {
    QString riga = QStringLiteral("|");
    // Padded to ten, then the last six: "1234" becomes "001234".
    const QString cliente = leggiCampoFissoSpazi(ori, 1, 10).rightJustified(10, u'0').right(6);
    riga += colonnaRitorno(cliente, 6) + u'|';
    riga += colonnaRitorno(campoRitorno(ori, 16, 10), 7) + u'|';
    riga += colonnaRitorno(dataRitorno(campoRitorno(ori, 26, 8)), 10) + u'|';
    riga += colonnaRitorno(campoRitorno(ori, 34, 10), 7) + u'|';
    riga += colonnaRitorno(dataRitorno(campoRitorno(ori, 44, 8)), 10) + u'|';
    riga += colonnaRitorno(campoRitorno(ori, 76, 15), 14) + u'|';
    return riga;
}

QString rigaDdtElaborata() {
    // The same 61 characters as an open line; rigaDdtGiaElaborata looks just at the second one.
    return u'|' + QString(59, u'*') + u'|';
}

bool rigaDdtGiaElaborata(const QString& riga) {
    return riga.size() > 1 && riga.at(1) == u'*';
}

DdtDellaLista leggiRigaDdt(const QString& riga) {
    DdtDellaLista ddt;
    // The digits the number begins with, without leading zeros; what follows drops out.
    const QString colonna = leggiCampoFissoSpazi(riga, 9, 7);
    qsizetype cifre = 0;
    while (cifre < colonna.size() && colonna.at(cifre) >= u'0' && colonna.at(cifre) <= u'9')
        ++cifre;
    qsizetype zeri = 0;
    while (zeri < cifre && colonna.at(zeri) == u'0')
        ++zeri;
    // "0001234" has 7 digits and 3 zeros, so "1234" is left; "0000" and a column without leading
    // digits both give "0".
    ddt.numero = zeri == cifre ? QStringLiteral("0") : colonna.mid(zeri, cifre - zeri);
    ddt.data = leggiCampoFissoSpazi(riga, 17, 10);
    ddt.ordine = leggiCampoFissoSpazi(riga, 28, 7);
    ddt.dataOrdine = leggiCampoFissoSpazi(riga, 36, 10);
    return ddt;
}

OrdineDelDdt divideOrdine(const QString& colonna) {
    OrdineDelDdt ordine;
    QString numero = colonna;
    const qsizetype barra = colonna.indexOf(u'/');
    if (barra >= 0) {
        numero = colonna.left(barra);
        ordine.serie = colonna.mid(barra + 1);
    } else if (!colonna.isEmpty() && colonna.back().unicode() > u'9') {
        numero = colonna.left(colonna.size() - 1);
        ordine.serie = colonna.right(1);
    }
    const double valore = quantitaRitorno(numero);
    // The limit keeps the conversion within qint64; a larger value gives order number 0.
    ordine.numero =
        std::fabs(valore) < 1e15 ? qint64(ConversioniNumeriche::arrotondaPari(valore)) : 0;
    return ordine;
}

QString chiaveDdt(const QString& numero, const QString& dataAaaammgg) {
    // Longer numbers are cut to 10, so the date always starts at the eleventh character, as the
    // comparison in Carica_Righe_DDT needs.
    return numero.leftJustified(10, u' ', true) + dataAaaammgg;
}

double RigaDdtCaricata::numeroRiga() const {
    return quantitaRitorno(campoRitorno(record, 34, 3));
}

QString RigaDdtCaricata::articolo() const {
    return leggiCampoFissoSpazi(record, 38, 15);
}

QList<LottoRigaDdt> RigaDdtCaricata::lotti() const {
    QList<LottoRigaDdt> tutti;
    tutti.append({leggiCampoFissoSpazi(record, 68, 10), campoRitorno(record, 133, 12), riga});
    tutti += altriLotti;
    return tutti;
}

double RigaDdtCaricata::quantita() const {
    double totale = quantitaRitorno(campoRitorno(record, 133, 12));
    for (const LottoRigaDdt& lotto : altriLotti)
        totale += quantitaRitorno(lotto.quantita);
    return totale;
}

QList<RigaDdtCaricata> Carica_Righe_DDT(const QStringList& righeFile, const QString& chiave) {
    QList<RigaDdtCaricata> caricate;
    for (qsizetype i = 0; i < righeFile.size(); ++i) {
        const QString& riga = righeFile.at(i);
        const int numeroLinea = int(i) + 1;
        if (campoRitorno(riga, 16, 18) != chiave)
            continue;
        const double numero = quantitaRitorno(campoRitorno(riga, 34, 3));
        RigaDdtCaricata* stessa = nullptr;
        for (RigaDdtCaricata& c : caricate) {
            // Numbers are compared, not text: "005" and "  5" are the same row, and fields without
            // a number all fall under 0.
            if (c.numeroRiga() == numero) {
                stessa = &c;
                break;
            }
        }
        if (stessa) {
            stessa->altriLotti.append(
                {leggiCampoFissoSpazi(riga, 68, 10), campoRitorno(riga, 133, 12), numeroLinea});
        } else {
            RigaDdtCaricata nuova;
            nuova.record = riga;
            nuova.riga = numeroLinea;
            caricate.append(nuova);
        }
    }
    return caricate;
}

std::optional<qsizetype> Cerca_Riga_Imp_Su_Txt(const QList<RigaDdtCaricata>& righe, int ordinale,
                                               const QString& articolo) {
    // An order row with a NULL article arrives as a null string and matches nothing.
    if (articolo.isNull())
        return std::nullopt;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const RigaDdtCaricata& r = righe.at(i);
        // A record shorter than the layout never answers.
        if (r.record.size() < kMarcaUsata - 1)
            continue;
        if (!r.usata && r.numeroRiga() == double(ordinale) && r.articolo() == articolo.trimmed())
            return i;
    }
    return std::nullopt;
}

QString testoQuantitaRitorno(double valore) {
    if (!std::isfinite(valore))
        return QStringLiteral("0");
    QString testo = QString::number(valore, 'g', 15);
    if (testo.contains(u'e')) {
        // Keeps 15 significant digits without an exponent: 0.000025 has a floored logarithm of -5,
        // hence 19 decimals, and ends as ".000025". Zero never gets here, since it prints as "0".
        const int decimali = 14 - int(std::floor(std::log10(std::fabs(valore))));
        testo = QString::number(valore, 'f', std::clamp(decimali, 0, 340));
        if (testo.contains(u'.')) {
            while (testo.endsWith(u'0'))
                testo.chop(1);
            if (testo.endsWith(u'.'))
                testo.chop(1);
        }
    }
    if (testo.startsWith(QStringLiteral("0.")))
        testo.remove(0, 1);
    else if (testo.startsWith(QStringLiteral("-0.")))
        testo.remove(1, 1);
    return testo;
}

QString nomeFileRighe(const QString& nomeTestate, const QString& prefissoTestate,
                      const QString& prefissoRighe) {
    // Swaps the prefix by length alone, so the name must already begin with the header prefix:
    // "TES01.txt" with "TES" and "RIG" gives "RIG01.txt".
    return prefissoRighe + nomeTestate.mid(prefissoTestate.size());
}
