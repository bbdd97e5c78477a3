/*
 * Turns the bytes of a terminal's file into documents held as values, in one pass over its lines.
 * The first line that is not blank gives the terminal; after it an MV record opens a document, and
 * TS, MG and RP records fill it in that order. A record cut short or out of its place does not
 * stop the reading: the first reason found stays in the document's difetto and the lines after it
 * are still read. Numbers are kept as text by Controlla_Campo_Num, and centesimi and decimale
 * convert them later, refusing what is no number.
 */
#include "exchange/terminals/DocumentiTerminale.h"

#include "core/CampiFissi.h"
#include "core/DecimaleFisso.h"
#include "core/PuliziaTesto.h"
#include "platform/Cp1252.h"

#include <algorithm>

namespace DocumentiTerminale {

namespace {

// Columns da to da + larghezza - 1, counted from 1; what lies beyond the line is not there.
QString campoTerminale(const QString& riga, qsizetype da, qsizetype larghezza) {
    return leggiCampoFissoSpazi(riga, da, larghezza);
}

// Why a record's number field is not whole on its line: the record is cut, and a number of
// it may have lost digits. "" when the field lies whole within the line.
QString numeroTroncato(const QString& riga, int numeroRiga, qsizetype da, qsizetype larghezza) {
    // The last column of the field, included: 15 columns from 104 end at 118, so a line of 118
    // characters passes and one of 117 gives the reason.
    const qsizetype a = da + larghezza - 1;
    if (riga.size() >= a)
        return QString();
    // first(2) needs two characters, which holds because the callers are the MG and RP branches.
    return QStringLiteral("Il record %1 della riga %2 è troncato: la riga finisce alla colonna "
                          "%3 e il campo numerico delle colonne %4-%5 non vi sta intero.")
        .arg(riga.first(2))
        .arg(numeroRiga)
        .arg(riga.size())
        .arg(da)
        .arg(a);
}

// The line ends of a file: CR, CR LF or LF.
bool fineRiga(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The end-of-file mark some DOS programs write after the last line.
constexpr char16_t kFineFileDos = 0x1A;

// A number as Controlla_Campo_Num leaves it: an optional sign, digits with at most one "."
// among or after them, and no more whole digits (leading zeros aside) than a decimal column of
// the file's holds.
bool numeroDelFile(QStringView numero) {
    // One sign at most is taken off: "--5" leaves "-5", which then fails the digit test.
    if (numero.startsWith(u'-') || numero.startsWith(u'+'))
        numero = numero.sliced(1);
    const qsizetype punto = numero.indexOf(u'.');
    const QStringView intere = punto < 0 ? numero : numero.first(punto);
    const QStringView decimali = punto < 0 ? QStringView() : numero.sliced(punto + 1);
    const auto tutteCifre = [](QStringView t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // "5." and ".5" pass, a lone "." does not. A second point falls into decimali and fails there
    // as no digit.
    if ((intere.isEmpty() && decimali.isEmpty()) || !tutteCifre(intere) || !tutteCifre(decimali))
        return false;
    // Leading zeros do not count towards the limit: "00012" has three of them and counts as two
    // digits.
    const qsizetype zeri =
        std::find_if(intere.begin(), intere.end(), [](QChar c) { return c != u'0'; }) -
        intere.begin();
    return intere.size() - zeri <= 15;
}

} // namespace

// "12,50-" loses its sign, becomes "-12,50" and ends as "-12.50". Since nothing is refused here,
// "1.234,56" leaves as "1.234.56" and it is numeroDelFile that turns it down.
QString Controlla_Campo_Num(const QString& campo) {
    QString testo = senzaSpaziEsterni(campo);
    if (testo.isEmpty())
        return QStringLiteral("0.00");
    const QChar ultimo = testo.back();
    if (ultimo == u'-' || ultimo == u'+') {
        testo.chop(1);
        // "12,50 -" leaves a blank after the digits once the sign is gone; numeroDelFile would
        // refuse the number for it.
        testo = senzaSpaziEsterni(testo);
        if (ultimo == u'-')
            testo.prepend(u'-');
    }
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola >= 0)
        testo[virgola] = u'.';
    return testo;
}

std::optional<qint64> centesimi(const QString& numero) {
    // The form is tested before the conversion, so a lone sign, inner blanks or an exponent give
    // nullopt whatever the parser would accept.
    if (!numeroDelFile(numero))
        return std::nullopt;
    const auto importo = Importo::daTesto(numero);
    return importo ? std::optional<qint64>(importo->centesimi()) : std::nullopt;
}

std::optional<double> decimale(const QString& numero) {
    if (!numeroDelFile(numero))
        return std::nullopt;
    const auto valore = DecimaleFisso<6>::daTesto(numero);
    return valore ? std::optional<double>(valore->numero()) : std::nullopt;
}

QDate dataDocumento(const QString& campo) {
    // Guards the fixed positions read below. The separators are not looked at: "2024-03-15" and
    // "2024/03/15" give the same date.
    if (campo.size() < 10)
        return {};
    const auto parte = [&campo](qsizetype da, qsizetype larghezza, int& valore) {
        const QString t = campo.mid(da, larghezza);
        // Tested digit by digit because toInt would also take a sign or leading blanks, as in "+3"
        // for a month.
        for (const QChar ch : t)
            if (ch < u'0' || ch > u'9')
                return false;
        valore = t.toInt();
        return true;
    };
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    if (!parte(0, 4, anno) || !parte(5, 2, mese) || !parte(8, 2, giorno))
        return {};
    return QDate(anno, mese, giorno);
}

QString Documento::motivoScarto() const {
    // The date comes first: a document with both a bad date and a defect is reported for its date.
    if (!data.isValid())
        return QStringLiteral("La data <") + testoData + QStringLiteral("> non è una data valida.");
    return difetto;
}

QString Documento::dataPerLog() const {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : testoData;
}

File leggi(const QByteArray& contenuto) {
    File file;
    const QString testo = Cp1252::decode(contenuto);
    bool terminaleLetto = false;
    // Points into file.documenti, so it is set again after every append, which may move the
    // elements.
    Documento* corrente = nullptr;
    // Where the current document stands: before its TS, after it, after its RP.
    enum class Fase { AttesaTestata, Corpo, Chiuso } fase = Fase::AttesaTestata;
    // Runs at each MV for the document before it, and once after the last line. A cancelled
    // document, or one that already has a reason, is left as it is.
    const auto chiudi = [&] {
        if (!corrente || corrente->annullato || fase == Fase::Chiuso ||
            !corrente->difetto.isEmpty())
            return;
        corrente->difetto =
            fase == Fase::AttesaTestata
                ? QStringLiteral("Il documento è incompleto: mancano i record TS e RP.")
                : QStringLiteral("Il documento è incompleto: manca il record RP dei totali.");
    };
    // The first reason wins, as later ones are often its consequence. corrente must not be null
    // here.
    const auto difetto = [&](const QString& motivo) {
        if (corrente->difetto.isEmpty())
            corrente->difetto = motivo;
    };

    int numeroRiga = 0;
    // The last line when the file ends inside it: its number and record kind.
    std::optional<std::pair<int, QString>> ultima;
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = inizio;
        while (fine < testo.size() && !fineRiga(testo.at(fine)))
            ++fine;
        QString riga = testo.sliced(inizio, fine - inizio);
        // The file ends inside this line: the terminal did not finish writing it.
        const bool senzaFine = fine == testo.size();
        // CR and LF are each skipped at most once, so CR LF is one line end while LF LF leaves an
        // empty line between.
        inizio = fine;
        if (inizio < testo.size() && testo.at(inizio) == u'\r')
            ++inizio;
        if (inizio < testo.size() && testo.at(inizio) == u'\n')
            ++inizio;
        // Counted before blank lines are skipped, so the numbers in the messages match the lines
        // of the file.
        ++numeroRiga;
        if (senzaSpaziEsterni(riga).isEmpty())
            continue;
        // Leaving before ultima is set keeps the end mark from passing for a cut line, which would
        // spoil the last document.
        if (senzaFine && riga == QChar(kFineFileDos))
            break;
        Elimina_Car_Speciali(riga);
        // A number read from the current line; a field not whole on it cuts the document.
        const auto numero = [&](qsizetype da, qsizetype larghezza) {
            const QString troncato = numeroTroncato(riga, numeroRiga, da, larghezza);
            if (!troncato.isEmpty())
                difetto(troncato);
            return Controlla_Campo_Num(campoTerminale(riga, da, larghezza));
        };
        if (senzaFine)
            ultima = {numeroRiga, riga.first(std::min<qsizetype>(2, riga.size()))};
        if (!terminaleLetto) {
            terminaleLetto = true;
            file.terminale = senzaSpaziEsterni(riga);
            continue;
        }
        const QStringView tipo = QStringView(riga).first(std::min<qsizetype>(2, riga.size()));
        // chiudi works on the previous document, so it has to run before corrente moves to the new
        // one.
        if (tipo == u"MV") {
            chiudi();
            file.documenti.append(Documento{});
            corrente = &file.documenti.back();
            fase = Fase::AttesaTestata;
            corrente->riga = numeroRiga;
            corrente->numero = campoTerminale(riga, 4, 8);
            corrente->testoData = campoTerminale(riga, 12, 10);
            corrente->data = dataDocumento(corrente->testoData);
            // The cancel mark is the last character of the line, at whatever column that falls.
            const QChar ultimo = riga.back();
            corrente->annullato = ultimo == u'S' || ultimo == u's';
            const QString genere = campoTerminale(riga, 3, 1);
            corrente->tipo = genere.size() == 1 && genere.at(0).isDigit()
                                 ? qint16(genere.at(0).digitValue())
                                 : 0;
            continue;
        }
        // Records that follow a cancelled MV are passed over until the next MV, so they cannot
        // give it a defect.
        if (!corrente || corrente->annullato)
            continue;
        if (tipo == u"TS") {
            // A second TS is not read: the customer, price list and payment of the first one stay.
            if (fase != Fase::AttesaTestata) {
                difetto(fase == Fase::Chiuso
                            ? QStringLiteral("Il record TS segue il record RP dei totali.")
                            : QStringLiteral("Il record TS della testata è ripetuto."));
                continue;
            }
            fase = Fase::Corpo;
            corrente->conTestata = true;
            corrente->rigaTestata = numeroRiga;
            corrente->cliente = campoTerminale(riga, 3, 10);
            corrente->listino = campoTerminale(riga, 13, 10);
            corrente->pagamento = campoTerminale(riga, 37, 10);
        } else if (tipo == u"MG") {
            if (fase != Fase::Corpo) {
                difetto(fase == Fase::Chiuso
                            ? QStringLiteral("Un record MG segue il record RP dei totali.")
                            : QStringLiteral("Un record MG precede il record TS della testata."));
                continue;
            }
            Riga r;
            r.numero = qint16(corrente->righe.size() + 1);
            r.riga = numeroRiga;
            r.articolo = campoTerminale(riga, 8, 20);
            r.tipo = campoTerminale(riga, 28, 2);
            r.descrizione = campoTerminale(riga, 30, 50);
            r.um = campoTerminale(riga, 80, 4);
            // The order of these reads decides which reason is kept. On a line of 130 characters
            // the quantity (104-118) is whole and the price (119-133) is not, so the message names
            // the price columns and the later fields do not replace it.
            r.quantita = numero(104, 15);
            r.prezzo = numero(119, 15);
            r.sconto1 = numero(134, 8);
            r.sconto2 = numero(142, 8);
            r.sconto3 = numero(150, 8);
            r.iva = campoTerminale(riga, 158, 3);
            r.importo = numero(193, 15);
            // Ends at column 222 (208 + 15 - 1), the shortest length of an MG line that is not
            // cut.
            r.valoreMerce = numero(208, 15);
            if (r.numero == 1)
                corrente->scontoDocumento = numero(161, 8);
            corrente->righe.append(r);
        } else if (tipo == u"RP") {
            if (fase != Fase::Corpo) {
                difetto(fase == Fase::Chiuso
                            ? QStringLiteral("Il record RP dei totali è ripetuto.")
                            : QStringLiteral("Il record RP precede il record TS della testata."));
                continue;
            }
            // Closed before the totals are read: an RP cut short is then reported as cut and not
            // as missing.
            fase = Fase::Chiuso;
            Piede p;
            p.riga = numeroRiga;
            p.lordoMerce = numero(3, 15);
            p.nettoMerce = numero(78, 15);
            p.imponibile = numero(93, 15);
            p.iva = numero(108, 15);
            p.totale = numero(123, 15);
            corrente->piede = p;
        }
    }
    // The document the file ends in is cut, whatever its records held.
    if (ultima && corrente && !corrente->annullato)
        difetto(QStringLiteral("Il file finisce alla riga %1 senza il fine riga: il record %2 è "
                               "troncato.")
                    .arg(ultima->first)
                    .arg(ultima->second));
    // After the check for a cut last line, so that the cut is the reason given rather than the RP
    // it caused to be missing.
    chiudi();
    return file;
}

} // namespace DocumentiTerminale
