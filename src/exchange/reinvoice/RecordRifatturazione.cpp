/*
 * Builds the fixed-width records of the re-invoicing file and, beside them, the control listing
 * line of each row. Prepara_Record picks the builder by record type, and the layout code then
 * decides the fields. A header must come before its rows, because testata leaves in the caller's
 * ArgomentiRecord the listing columns and the layout "05" prefix that riga goes on to use. Headers
 * and rows add to counters owned by the caller, and the trailer prints them, so it comes last.
 * Numbers are written from their decimal text and cut to the field, not rounded there.
 */
#include "exchange/reinvoice/RecordRifatturazione.h"

#include "core/RecordTelematico.h"
#include "core/RigaInCostruzione.h"
#include "exchange/reinvoice/FormatoRifatturazione.h"

#include <QStringBuilder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace Rifatturazione {

namespace {

// A text column: trimmed, "" for Null.
QString rifTesto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A number column: 0 for Null.
double rifNumero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// The listing's quantity: its plain decimal text with a comma.
QString rifQuantitaListato(double qta) {
    return testoDecimale(qta).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A record written at its end, part after part, in the forms of FormatoRifatturazione: each
// part as zeriDestra, spaziDestra, spaziSinistra or numeroCampo gives it, with no text of its
// own. A width below 0 takes the value whole, as those do.
class RecordInCostruzione {
public:
    RecordInCostruzione() = default;
    explicit RecordInCostruzione(QString inizio) : riga_(std::move(inizio)) {}

    RecordInCostruzione& testo(QStringView v) {
        std::copy(v.begin(), v.end(), riga_.spazio(v.size()));
        return *this;
    }
    RecordInCostruzione& ripeti(QChar c, qsizetype n) {
        riempiCaratteri(riga_.spazio(n), n, c);
        return *this;
    }
    // Right-aligned in the fill, the value's last characters when longer.
    RecordInCostruzione& aDestra(QStringView v, int larghezza, QChar riempimento) {
        if (larghezza < 0)
            return testo(v);
        // A short value is filled on the left and a long one loses its first characters: in 3
        // places with zeros "7" gives "007" and "12345" gives "345".
        const qsizetype n = std::min<qsizetype>(v.size(), larghezza);
        QChar* fuori = riempiCaratteri(riga_.spazio(larghezza), larghezza - n, riempimento);
        std::copy(v.end() - n, v.end(), fuori);
        return *this;
    }
    RecordInCostruzione& zeriDestra(QStringView v, int larghezza) {
        return aDestra(v, larghezza, u'0');
    }
    RecordInCostruzione& spaziDestra(QStringView v, int larghezza) {
        return aDestra(v, larghezza, u' ');
    }
    RecordInCostruzione& spaziSinistra(QStringView v, int larghezza) {
        if (larghezza < 0)
            return testo(v);
        const qsizetype n = std::min<qsizetype>(v.size(), larghezza);
        QChar* fuori = std::copy(v.begin(), v.begin() + n, riga_.spazio(larghezza));
        riempiCaratteri(fuori, larghezza - n, u' ');
        return *this;
    }
    // zeriDestra(QString::number(n), larghezza).
    RecordInCostruzione& intero(qint64 n, int larghezza) {
        // A qint64 takes at most 20 characters with its sign, so the conversion always fits. The
        // sign counts as a character, so -3 in 3 places gives "0-3".
        char cifre[24];
        const auto fine = std::to_chars(std::begin(cifre), std::end(cifre), n).ptr;
        QChar testo[24];
        const qsizetype quante = fine - cifre;
        std::transform(cifre, fine, testo, [](char c) { return QLatin1Char(c); });
        return zeriDestra(QStringView(testo, quante), larghezza);
    }
    // numeroCampo(valore, nd, larghezza).
    RecordInCostruzione& numero(double valore, int nd, int larghezza) {
        // The code below writes into exactly larghezza characters, so a negative width, which
        // means no limit, goes through the text form instead.
        if (larghezza < 0)
            return testo(numeroCampo(valore, nd, larghezza));
        const QString t = testoDecimale(valore);
        const qsizetype decimali = std::max(nd, 0);
        qsizetype punto = t.indexOf(QLatin1Char('.'));
        if (punto < 0)
            punto = t.indexOf(QLatin1Char(','));
        const QStringView intera = punto >= 0 ? QStringView(t).first(punto) : QStringView(t);
        const QStringView frazione =
            punto >= 0 ? QStringView(t).sliced(punto + 1).left(decimali) : QStringView();
        // The field is written backwards from its end: decimals, whole digits, then zeros in what
        // is left. With nd 2 and width 7, 12.345 has the decimals "34" and the whole part "12" and
        // gives "0001234".
        QChar* inizio = riga_.spazio(larghezza);
        QChar* fuori = inizio + larghezza;
        qsizetype posto = 0;
        // A missing decimal becomes "0", so 7.5 with nd 2 ends in "750". The test on posto keeps
        // both loops inside the field; when the digits are too many, the leftmost ones are
        // dropped.
        for (qsizetype i = decimali - 1; i >= 0 && posto < larghezza; --i, ++posto)
            *--fuori = i < frazione.size() ? frazione[i] : QChar(u'0');
        for (qsizetype i = intera.size() - 1; i >= 0 && posto < larghezza; --i, ++posto)
            *--fuori = intera[i];
        riempiCaratteri(inizio, fuori - inizio, u'0');
        return *this;
    }
    // The column of the control listing: spaziDestra and the separator.
    RecordInCostruzione& colonna(QStringView v, int larghezza, QChar separatore) {
        spaziDestra(v, larghezza);
        *riga_.spazio(1) = separatore;
        return *this;
    }

    // The reference lives as long as the builder, so riga copies the text out before the builder
    // goes out of scope.
    const QString& riga() const { return riga_.testo(); }

private:
    RigaInCostruzione riga_;
};

// Stands in for the header columns on the second and later rows of a header. Its blanks and bars
// must match the widths that testata writes, 8, 6, 6, 2, 10 and 9, each with one separator.
const QString kRifRigaSenzaTestata =
    QStringLiteral("        |      |      |  |          |         |");
// The six header columns and their separators: 41 + 6 = 47. It changes together with the columns
// of testata and the blank line above.
constexpr int kRifLunghezzaColonneTestata = 47;

} // namespace

QString testoDecimale(double valore) {
    return CampoTelematico::testoNumero(valore, u'.');
}

QString numeroCampo(double valore, int nd, int larghezza) {
    if (larghezza < 0)
        return zeriDestra(Formatta_Val_Campo(0, nd, testoDecimale(valore)), larghezza);
    // zeriDestra(Formatta_Val_Campo(0, nd, text), larghezza) built in one text: the whole
    // digits and nd decimals cut or filled, the last larghezza of them after the zeros.
    const QString testo = testoDecimale(valore);
    const qsizetype decimali = std::max(nd, 0);
    qsizetype punto = testo.indexOf(QLatin1Char('.'));
    if (punto < 0)
        punto = testo.indexOf(QLatin1Char(','));
    const QStringView intera = punto >= 0 ? QStringView(testo).first(punto) : QStringView(testo);
    const QStringView frazione =
        punto >= 0 ? QStringView(testo).sliced(punto + 1).left(decimali) : QStringView();
    // Starts as all zeros, so the places that neither loop reaches are already filled. For -1.5
    // with nd 2 and width 6 the result is "00-150".
    QString r(larghezza, QLatin1Char('0'));
    QChar* fine = r.data() + larghezza;
    // From the right: the fill of the decimals, the decimals, the whole digits.
    for (qsizetype i = decimali - 1, posto = 0; i >= 0 && posto < larghezza; --i, ++posto)
        *--fine = i < frazione.size() ? frazione[i] : QChar(u'0');
    // Counting resumes at decimali, the places already used. If the decimals alone filled the
    // width, this loop does not run.
    for (qsizetype i = intera.size() - 1, posto = decimali; i >= 0 && posto < larghezza;
         --i, ++posto)
        *--fine = intera[i];
    return r;
}

qint64 pezziDaQuantita(double qta) {
    // Rounding down comes before the sign is dropped; the other order would turn -2.5 into 2
    // instead of 3.
    return static_cast<qint64>(std::abs(std::floor(qta)));
}

QString riferimentoFattura(const TestataFatturaRif& t) {
    QString r = rifTesto(t.numero);
    // The test is for Null and not for an empty text: number "15" with series "A" gives "15/A",
    // and with an empty series that is not Null it gives "15/".
    if (!t.serie.isNull())
        r += QLatin1Char('/') + rifTesto(t.serie);
    return r;
}

// Keeps a reference to the counters, which must outlive the builder. The codes are trimmed once
// here because the fill goes to the left of the value: "12 " in 4 places would give "012 ". The
// layout code is not trimmed and has to match exactly.
CostruttoreRifatturazione::CostruttoreRifatturazione(ParametriRecordRifatturazione parametri,
                                                     ContatoriRifatturazione& contatori,
                                                     LettureRecordRifatturazione letture)
    : parametri_(std::move(parametri)), contatori_(contatori), letture_(std::move(letture)) {
    parametri_.fornitore = parametri_.fornitore.trimmed();
    parametri_.clienteGruppo = parametri_.clienteGruppo.trimmed();
    parametri_.filialeMoxx = parametri_.filialeMoxx.trimmed();
    parametri_.listinoMoxx = parametri_.listinoMoxx.trimmed();
}

void CostruttoreRifatturazione::Azzera_Vettori() {
    // Resets the caller's own object through the reference, so totals read after this call start
    // afresh.
    contatori_ = ContatoriRifatturazione{};
}

void CostruttoreRifatturazione::aggiungiTotale(double importo) {
    // The amount becomes an Importo before it is added, so the total is not kept as a running
    // double.
    contatori_.totLordoMerce = contatori_.totLordoMerce + Importo::daNumero(importo);
}

// A listing column for testata, in the same form as RecordInCostruzione::colonna, so that header
// and row columns line up. With "|" as separator, "7" in 2 places gives " 7|".
QString CostruttoreRifatturazione::colonna(const QString& valore, int larghezza) const {
    if (larghezza < 0)
        return spaziDestra(valore, larghezza) % parametri_.separatore;
    // spaziDestra and the separator in one text.
    QString r(larghezza + 1, QLatin1Char(' '));
    const qsizetype n = std::min<qsizetype>(valore.size(), larghezza);
    std::copy(valore.cend() - n, valore.cend(), r.begin() + (larghezza - n));
    r[larghezza] = parametri_.separatore;
    return r;
}

RecordRifatturazione CostruttoreRifatturazione::Prepara_Record(ArgomentiRecord& a,
                                                               const TestataFatturaRif& t,
                                                               const RigaFatturaRif* rf,
                                                               const RigaDdtRif* rd) {
    if (a.tipo == QLatin1String("1")) {
        // Drops the layout "05" prefix of the previous header, so that it cannot reach the rows of
        // this one.
        a.rgTes.clear();
        return {0, testata(a, t)};
    }
    if (a.tipo == QLatin1String("2"))
        return riga(a, t, rf, rd);
    if (a.tipo == QLatin1String("9"))
        return {0, chiusura()};
    // Another type gives an empty record and leaves the counters alone.
    return {};
}

// Returns the header record and appends the six header columns to a.rgSt. The caller passes rgSt
// empty, since riga later takes its first 47 characters as these columns.
QString CostruttoreRifatturazione::testata(ArgomentiRecord& a, const TestataFatturaRif& t) {
    const QString& tr = parametri_.tracciato;
    const QString cliente = t.cliente.trimmed();
    const QString riferimento = riferimentoFattura(t);
    // Number and series run together, and right alignment keeps the end: "12345" with "AB" becomes
    // "2345AB" in 6 places.
    const QString numeroSerie = a.nrDdt.trimmed() % a.aDdt.trimmed();
    const QString dFat = spaziSinistra(a.dFat, 6);
    const QString dDdt = spaziSinistra(a.dDdt, 6);
    QString r;
    bool conTotale = true;
    if (tr == QLatin1String("00") || tr == QLatin1String("01")) {
        // The widths add up to 128 characters, like the rows of these two layouts and the trailer,
        // so a field that changes width needs its filler adjusted. The two layouts differ only in
        // the invoice reference: "01" takes it from the invoice, "00" from the parameters.
        r = a.tipo % zeriDestra(parametri_.fornitore, 4) % zeriDestra(cliente, 6) % dDdt %
            QStringLiteral("0000") % zeriDestra(numeroSerie, 6) % QLatin1Char('3') %
            zeriDestra(a.pCon.trimmed(), 6) % zeriDestra(a.dVen.trimmed(), 2) %
            numeroCampo(a.lDdt, 2, 8) % QString(16, QLatin1Char('0')) %
            spaziSinistra(tr == QLatin1String("01") ? riferimento : parametri_.fatturaRif, 9) %
            QString(59, QLatin1Char(' '));
    } else if (tr == QLatin1String("02") || tr == QLatin1String("03")) {
        r = QStringLiteral("01") % zeriDestra(QString::number(a.proTes), 5) %
            spaziDestra(riferimento, 6) % dFat % spaziDestra(numeroSerie, 6) % dDdt %
            spaziDestra(parametri_.fornitore, 15) % QLatin1Char(' ');
        // For a customer group the group code fills both customer fields and the invoice's
        // customer moves to the shop field. Storing it in a.pCon makes the listing column below
        // show the same code.
        if (tr == QLatin1String("03") && parametri_.gruppo) {
            r += spaziDestra(parametri_.clienteGruppo, 15) %
                 spaziDestra(parametri_.clienteGruppo, 15) % spaziDestra(cliente, 15);
            a.pCon = cliente;
        } else {
            r += spaziDestra(cliente, 15) % spaziDestra(cliente, 15) %
                 spaziDestra(a.pCon.trimmed(), 15);
        }
        if (tr == QLatin1String("02"))
            r += QStringLiteral("1FEUR");
        else
            r += QStringLiteral(" FEUR") % QString(31, QLatin1Char(' '));
    } else if (tr == QLatin1String("05")) {
        // This layout has no header text of its own: the 39 characters built here go to a.rgTes,
        // and riga puts them at the front of each row. The header is still counted below, but its
        // amount is not added to the total.
        a.rgTes = zeriDestra(parametri_.fornitore, 6) % dFat % zeriDestra(riferimento, 6) % dDdt %
                  zeriDestra(numeroSerie, 5) % spaziDestra(parametri_.clienteGruppo, 3) %
                  zeriDestra(a.pCon.trimmed(), 5) % QStringLiteral("01");
        conTotale = false;
    } else {
        // Layouts with no header, such as "04", neither count one nor add its amount here; their
        // amounts come in through aggiungiTotale.
        conTotale = false;
    }
    if (tr == QLatin1String("00") || tr == QLatin1String("01") || tr == QLatin1String("02") ||
        tr == QLatin1String("03") || tr == QLatin1String("05")) {
        contatori_.contaRecord[0] += 1;
        contatori_.contaRecord[2] += 1;
    }
    if (conTotale)
        contatori_.totLordoMerce = contatori_.totLordoMerce + Importo::daNumero(a.lDdt);

    // Turns yymmdd into dd/mm/yy, so "240315" becomes "15/03/24".
    const QString giorno =
        a.dDdt.mid(4, 2) % QLatin1Char('/') % a.dDdt.mid(2, 2) % QLatin1Char('/') % a.dDdt.left(2);
    // Done for every layout, also those without a header record, because the first row needs these
    // columns.
    a.rgSt += colonna(giorno, 8) % colonna(numeroSerie, 6) % colonna(a.pCon.trimmed(), 6) %
              colonna(a.dVen.trimmed(), 2) %
              colonna(Formatta_Val_Campo(1, 2, testoDecimale(a.lDdt)), 10) %
              colonna(riferimento, 9);
    return r;
}

// Gives the second price of layout "04". The list parameter is either a discount, when it ends in
// "%", or the code of a price list: "10%" on a DDT price of 20 gives 18. A discount that cannot be
// read counts as 0.
double CostruttoreRifatturazione::prezzoMoxx(const QString& articolo, double prezzoDdt,
                                             std::vector<Fallimento>& fallimenti) const {
    const QString& listino = parametri_.listinoMoxx;
    if (listino.endsWith(QLatin1Char('%'))) {
        const double sconto =
            Importo::daTesto(listino.chopped(1)).value_or(Importo::daCentesimi(0)).numero();
        if (prezzoDdt == 0.0)
            return 0.0;
        return Importo::daNumero(prezzoDdt * (1.0 - sconto / 100.0)).numero();
    }
    double prezzo = 0.0;
    if (letture_.prezzoListino) {
        const Lettura<double> letto = letture_.prezzoListino(articolo, listino);
        // A failed read is noted for the run to show and does not stop the row.
        if (letto.errore())
            fallimenti.push_back(letto.fallimento);
        prezzo = letto.valore;
    }
    // A list price of 0 means there is none, so the DDT price is used. The same happens when no
    // price reader was supplied.
    return prezzo == 0.0 ? prezzoDdt : prezzo;
}

// Builds one row in the chosen layout and the full listing line for it. It looks up the linked
// article first, because both the record and the listing use it.
RecordRifatturazione CostruttoreRifatturazione::riga(ArgomentiRecord& a, const TestataFatturaRif& t,
                                                     const RigaFatturaRif* rf,
                                                     const RigaDdtRif* rd) {
    // Replace a missing row: their Null fields read as "" and 0, so the code below needs no
    // pointer tests.
    static const RigaFatturaRif kRigaFatturaVuota;
    static const RigaDdtRif kRigaDdtVuota;
    const RigaFatturaRif& fattura = rf ? *rf : kRigaFatturaVuota;
    const RigaDdtRif& ddt = rd ? *rd : kRigaDdtVuota;
    const QString& tr = parametri_.tracciato;

    RecordRifatturazione esito;
    const QString proprio = rifTesto(tr == QLatin1String("00") ? fattura.articolo : ddt.articolo);
    std::optional<QString> collegato;
    if (letture_.collegamento)
        collegato = letture_.collegamento(QLatin1Char('Z'), proprio);
    // Without a link the article keeps its own code, and the row is still built; fine tells the
    // caller, and the listing gets an asterisk.
    esito.fine = collegato ? 0 : 1;
    const QString articolo = collegato ? *collegato : proprio;

    // Run only by the layouts that call it, "02" and "04", so the others make no VAT lookup. A
    // code with no link is used as it is.
    auto ivaCollegata = [&]() {
        const QString codice = rifTesto(ddt.codiceIva);
        std::optional<QString> c;
        if (letture_.collegamento)
            c = letture_.collegamento(QLatin1Char('I'), codice);
        return c ? c->trimmed() : codice;
    };

    const QString descrizione = rifTesto(ddt.descrizione).left(30);
    const QString unita = rifTesto(ddt.unita);
    const double prezzoDdt = rifNumero(ddt.prezzo);
    const QString numeroSerie = a.nrDdt.trimmed() % a.aDdt.trimmed();
    // Layouts "02" and "03" write the quantity without its sign, which this mark at the end of the
    // row carries instead.
    const QString segno = a.qta < 0 ? QStringLiteral("1") : QStringLiteral(" ");
    QString importoListato = Formatta_Val_Campo(1, 2, testoDecimale(a.valore));

    QString& r = esito.riga;
    if (tr == QLatin1String("00") || tr == QLatin1String("01")) {
        QString importo;
        if (tr == QLatin1String("00")) {
            // A Null amount stays an empty text, which gives eight zeros in the record but a blank
            // column in the listing.
            importo = fattura.valMerceDoc.isNull() ? QString()
                                                   : testoDecimale(rifNumero(fattura.valMerceDoc));
            importoListato = Formatta_Val_Campo(1, 2, importo);
        } else {
            importo = testoDecimale(a.valore);
        }
        RecordInCostruzione c;
        c.testo(a.tipo)
            .zeriDestra(parametri_.fornitore, 4)
            .zeriDestra(t.cliente.trimmed(), 6)
            .spaziSinistra(a.dDdt, 6)
            .testo(u"0000")
            .zeriDestra(numeroSerie, 6)
            .testo(u"3")
            .zeriDestra(articolo, 5)
            .intero(static_cast<qint64>(std::floor(a.qta)), 3)
            .zeriDestra(Formatta_Val_Campo(0, 2, importo), 8)
            .ripeti(u'0', 78)
            .ripeti(u' ', 6);
        r = c.riga();
    } else if (tr == QLatin1String("02") || tr == QLatin1String("03")) {
        // Layout "02" takes price, amount and pieces as the caller gives them; "03" works them out
        // again from the DDT price.
        double prezzo = std::abs(a.prezzo);
        double valore = a.valore;
        qint64 pezzi = a.pezzi;
        QString iva;
        if (tr == QLatin1String("03")) {
            // The discounts apply one after the other and are not summed: 100 less 10% is 90, less
            // 5% is 85.5. With quantity 3 the amount is 256.5, written as "000256500".
            double netto = prezzoDdt;
            const double scontoTestata = rifNumero(t.prcSco1);
            if (scontoTestata != 0.0)
                netto *= 1.0 - scontoTestata / 100.0;
            const double scontoRiga = rifNumero(ddt.sconto1);
            if (scontoRiga != 0.0)
                netto *= 1.0 - scontoRiga / 100.0;
            prezzo = std::abs(netto);
            valore = std::abs(Importo::daNumero(netto * a.qta).numero());
            pezzi = pezziDaQuantita(a.qta);
            // After a failed read the row is still built with the value that came back. With no
            // reader supplied the VAT field stays blank.
            if (letture_.ivaComune) {
                const Lettura<QString> letto = letture_.ivaComune(rifTesto(ddt.codiceIva));
                if (letto.errore())
                    esito.fallimenti.push_back(letto.fallimento);
                iva = letto.valore;
            }
        } else {
            iva = ivaCollegata();
        }
        RecordInCostruzione c;
        c.testo(u"02")
            .intero(a.proTes, 5)
            .spaziDestra(articolo, 15)
            .spaziDestra(descrizione, 30)
            .spaziDestra(unita, 2)
            .numero(std::abs(a.qta), 2, 7)
            .numero(prezzo, 3, 9)
            .numero(valore, 3, 9)
            .intero(pezzi, 4)
            .testo(u" ")
            .spaziDestra(iva, 2)
            .testo(u" 1")
            .ripeti(u' ', 17)
            .testo(segno);
        r = c.riga();
    } else if (tr == QLatin1String("04")) {
        RecordInCostruzione c;
        // The widths add up to 200 characters. The price list is searched with the DDT's own
        // article code, not with the linked one written in the record. The VAT code gets two
        // decimals, so "22" becomes "2200" and "4" becomes "0400".
        c.zeriDestra(parametri_.filialeMoxx, 8)
            .spaziSinistra(a.dDdt, 6)
            .zeriDestra(a.nrDdt.trimmed(), 7)
            .zeriDestra(a.pCon.trimmed(), 8)
            .zeriDestra(articolo, 6)
            .spaziSinistra(descrizione, 30)
            .spaziDestra(unita, 2)
            .numero(std::abs(a.qta), 2, 11)
            .numero(prezzoDdt, 2, 13)
            .numero(prezzoMoxx(rifTesto(ddt.articolo), prezzoDdt, esito.fallimenti), 2, 13)
            .zeriDestra(Formatta_Val_Campo(0, 2, ivaCollegata()), 4)
            .zeriDestra(parametri_.fornitore, 8)
            .ripeti(u' ', 50)
            .spaziDestra(a.aDdt.trimmed(), 4)
            .ripeti(u' ', 29)
            .testo(u"2");
        r = c.riga();
    } else if (tr == QLatin1String("05")) {
        RecordInCostruzione c;
        // Pads the prefix left by testata to its 39 places, so the later fields keep their
        // positions even when it is empty. The price has five decimals: 12.5 gives "001250000".
        // The whole row is 128 characters.
        c.spaziSinistra(a.rgTes, 39)
            .spaziDestra(articolo, 6)
            .numero(std::abs(a.qta), 2, 7)
            .testo(u"0001")
            .numero(std::abs(prezzoDdt), 5, 9)
            .spaziSinistra(descrizione, 30)
            .testo(u"1")
            .ripeti(u' ', 32);
        r = c.riga();
    }
    // Rows are counted in every layout, also in "04", where headers are not.
    contatori_.contaRecord[1] += 1;
    contatori_.contaRecord[2] += 1;

    // Only the first row shows the header columns. Cutting at 47 drops whatever follows them in
    // rgSt before the row's own columns are added.
    RecordInCostruzione st(a.nRiga == 1 ? a.rgSt.left(kRifLunghezzaColonneTestata)
                                        : kRifRigaSenzaTestata);
    const QChar sep = parametri_.separatore;
    st.colonna(articolo, 9, sep)
        .colonna(collegato ? QStringView() : QStringView(u"*"), 1, sep)
        .colonna(rifQuantitaListato(a.qta), 10, sep)
        .colonna(importoListato, 10, sep);
    // Replaces the line with the finished one, which the caller must take before the next row.
    a.rgSt = st.riga();
    return esito;
}

QString CostruttoreRifatturazione::chiusura() {
    // Counted before the totals are printed, so the trailer includes itself: 2 counted headers and
    // 5 rows give 8, written "00008". A second call would count another record.
    contatori_.contaRecord[2] += 1;
    const QString& p = parametri_.progressivo;
    // The form is the same for every layout code, 128 characters in all. The progressive is read
    // at fixed positions that skip its two separators, so "24-07-0012" becomes "24070012"; a total
    // of 1234.5 becomes "000000123450".
    return QStringLiteral("9") + zeriDestra(parametri_.fornitore, 4) + QStringLiteral("21") +
           zeriDestra(QString::number(contatori_.contaRecord[0]), 4) +
           zeriDestra(QString::number(contatori_.contaRecord[1]), 4) +
           zeriDestra(QString::number(contatori_.contaRecord[2]), 5) +
           numeroCampo(contatori_.totLordoMerce.numero(), 2, 12) + QString(24, QLatin1Char('0')) +
           zeriDestra(aaMmGg(parametri_.dataCreazione), 6) +
           zeriDestra(p.mid(0, 2) + p.mid(3, 2) + p.mid(6, 4), 8) + QString(58, QLatin1Char(' '));
}

} // namespace Rifatturazione
