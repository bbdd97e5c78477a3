/*
 * Cuts a line into text fields and judges whether they can be used. dividiLinea and campiRiga call
 * Estrae_Campo again and again, each call taking one field off the front, so the order of the
 * calls is the order of the fields. Values stay text here; difettoRiga has to pass before a caller
 * converts them.
 */
#include "exchange/web_ddt_import/FileDdtWeb.h"

namespace FileDdtWeb {

QString Estrae_Campo(QString& riga) {
    const qsizetype fine = riga.indexOf(u';');
    if (fine < 0)
        return QString();
    const QString campo = riga.left(fine).trimmed();
    riga = riga.mid(fine + 1);
    return campo;
}

Linea dividiLinea(const QString& riga) {
    Linea linea;
    linea.resto = riga;
    linea.data = Estrae_Campo(linea.resto);
    linea.numero = Estrae_Campo(linea.resto);
    linea.partitaIva = Estrae_Campo(linea.resto);
    return linea;
}

namespace {

// "3,5" becomes "3.5", while "1.234,5" becomes "1.234.5", which numeroSemplice then refuses
// because of its second point.
QString conPuntoWeb(QString testo) {
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola >= 0)
        testo[virgola] = u'.';
    return testo;
}

} // namespace

CampiRiga campiRiga(QString resto) {
    CampiRiga c;
    c.articolo = Estrae_Campo(resto);
    c.descrizione = Estrae_Campo(resto).left(50).trimmed();
    c.lotto = Estrae_Campo(resto);
    c.quantita = conPuntoWeb(Estrae_Campo(resto));
    c.prezzo = conPuntoWeb(Estrae_Campo(resto));
    // Fields 9 and 10 are not used but must still be taken off, or the rate would be read from
    // field 9 instead of 11.
    Estrae_Campo(resto);
    Estrae_Campo(resto);
    c.aliquota = conPuntoWeb(Estrae_Campo(resto));
    return c;
}

qint64 valoreNumero(const QString& numero) {
    const QString testo = numero.trimmed();
    qint64 valore = 0;
    for (const QChar c : testo) {
        // isDigit also accepts digits of other scripts, whose code minus '0' would give a wrong
        // value.
        if (!c.isDigit() || c.unicode() > 127)
            break;
        // Stops once fifteen significant digits are in, so the product below cannot overflow.
        if (valore > 99999999999999LL)
            break;
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore;
}

QString seiCifre(const QString& numero) {
    return (QStringLiteral("000000") + numero.trimmed()).right(6);
}

std::optional<QDate> dataCalendario(const QString& testo) {
    if (testo.size() != 10 || testo[2] != u'/' || testo[5] != u'/')
        return std::nullopt;
    // toInt alone would accept a sign or a space, as in "+5/03/2009".
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (testo[i] < u'0' || testo[i] > u'9')
            return std::nullopt;
    const QDate data(testo.mid(6, 4).toInt(), testo.mid(3, 2).toInt(), testo.left(2).toInt());
    if (!data.isValid())
        return std::nullopt;
    return data;
}

bool numeroSemplice(const QString& testo) {
    qsizetype i = 0;
    if (i < testo.size() && (testo[i] == u'-' || testo[i] == u'+'))
        ++i;
    bool cifre = false;
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c >= u'0' && c <= u'9')
            cifre = true;
        else if (c == u'.' && !punto)
            punto = true;
        else
            return false;
    }
    // Digits beyond what a double holds (too large, or too small to be told from 0) would be
    // posted as another quantity.
    bool leggibile = false;
    testo.toDouble(&leggibile);
    return cifre && leggibile;
}

QString difettoRiga(const Linea& linea, const CampiRiga& campi, int riga) {
    const QString n = QString::number(riga);
    const auto campoNonValido = [&](const QString& nome, const QString& valore) {
        return QStringLiteral("La riga <") + n + QStringLiteral("> ha nel campo ") + nome +
               QStringLiteral(" il valore <") + valore + QStringLiteral("> che non è valido.");
    };
    // Checked for each line because posting dereferences dataCalendario without testing it again.
    if (!dataCalendario(linea.data))
        return campoNonValido(QStringLiteral("Data"), linea.data);
    if (campi.articolo.isEmpty())
        return QStringLiteral("La riga <") + n + QStringLiteral("> non ha il codice articolo.");
    if (!numeroSemplice(campi.quantita))
        return campoNonValido(QStringLiteral("Quantità"), campi.quantita);
    if (!numeroSemplice(campi.prezzo))
        return campoNonValido(QStringLiteral("Prezzo"), campi.prezzo);
    if (!campi.aliquota.isEmpty() && !numeroSemplice(campi.aliquota))
        return campoNonValido(QStringLiteral("Aliquota Iva"), campi.aliquota);
    return QString();
}

} // namespace FileDdtWeb
