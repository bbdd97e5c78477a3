/*
 * Cuts a line of a supplier's price list into its values and normalises the code and the price. A
 * table gives, for each structure number, the ordered cuts and what becomes of the remaining text;
 * tagliaRiga walks those cuts, each one shortening the line for the next. The code and price
 * functions then work on the resulting texts, without using the table.
 */
#include "exchange/price_list_import/StruttureListino.h"

#include "platform/ConversioniNumeriche.h"

#include <array>
#include <cmath>

namespace StruttureListino {

namespace {

using enum Campo;

// The position in the array is the structure number, and the order of the cuts is the order of the
// columns. Scartato holds the place of a column that is not wanted: without it the later cuts
// would read the wrong column.
const std::array<Struttura, kNumeroStrutture>& tabellaStrutture() {
    static const std::array<Struttura, kNumeroStrutture> strutture{{
        {QStringLiteral("0 - DORVIKA"),
         QStringLiteral("Import da R.2:Cod.Art.;Descrizione;Prezzo"),
         2,
         {Codice, Descrizione, Prezzo},
         Dopo::PrezzoSeVuoto,
         false},
        {QStringLiteral("1 - OBU"),
         QStringLiteral("Import da R.1:Cod.Art.;Un.Mis.;Descrizione;Quantità;Prezzo;BarCode"),
         0,
         {Codice, Unita, Descrizione, Scartato, Prezzo},
         Dopo::BarcodeInvariato,
         true},
        {QStringLiteral("2 - YSKO"),
         QStringLiteral("Import da R.2:Cod.Art.;Descrizione;Quantità;BarCode;Prezzo;"),
         1,
         {Codice, Descrizione, Scartato, Barcode, Prezzo},
         Dopo::PrezzoSeVuoto,
         false},
        {QStringLiteral("3 - WIBEK 1"),
         QStringLiteral("Import da R.3:Cod.Art.;Descrizione;Prezzo;Quantità;BarCode;Pagina"),
         2,
         {Codice, Descrizione, Prezzo, Scartato, Barcode},
         Dopo::Niente,
         false},
        {QStringLiteral("4 - WIBEK 2"),
         QStringLiteral("Import da R.3:Cod.Art.;Descrizione;Prezzo;Quantità;Pagina;BarCode"),
         2,
         {Codice, Descrizione, Prezzo, Scartato, Scartato},
         Dopo::BarcodeInvariato,
         false},
        {QStringLiteral("5 - NELVA"),
         QStringLiteral("Import da R.2:Cod.Art.;Descrizione;Prezzo;Iva;UM;BarCode"),
         1,
         {Scartato, Codice, Descrizione, Scartato, Scartato, Prezzo, Scartato, Scartato, Scartato,
          Scartato, Unita, Scartato, Scartato, Scartato, Scartato, Barcode},
         Dopo::Niente,
         true},
    }};
    return strutture;
}

} // namespace

// The number must already be from 0 to 5, because the array access does not check it.
const Struttura& struttura(int numero) {
    return tabellaStrutture()[std::size_t(numero)];
}

QStringList voci() {
    QStringList v;
    for (const auto& s : tabellaStrutture())
        v.append(s.voce);
    return v;
}

QString Estrae_Campo(QString& riga) {
    const qsizetype fine = riga.indexOf(u';');
    if (fine < 0)
        return QString();
    const QString campo = riga.left(fine).trimmed();
    riga = riga.mid(fine + 1);
    return campo;
}

ValoriRiga tagliaRiga(int numero, QString riga) {
    const Struttura& s = struttura(numero);
    ValoriRiga v;
    // Stays in place unless the structure has a Unita cut, which overwrites it even with an empty
    // text.
    v.unita = QStringLiteral("N.");
    for (const Campo campo : s.tagli) {
        const QString testo = Estrae_Campo(riga);
        switch (campo) {
        case Codice:
            v.codice = testo;
            break;
        case Unita:
            v.unita = testo;
            break;
        case Descrizione:
            v.descrizione = testo;
            break;
        case Prezzo:
            v.prezzo = testo;
            break;
        case Barcode:
            v.barcode = testo;
            break;
        case Scartato:
            break;
        }
    }
    // With structure 0, "A1;Vite;2,50" has no ";" after the price, so the third cut gives "" and
    // leaves "2,50" in riga, which becomes the price here. With "A1;Vite;2,50;" the cut finds the
    // price and the remainder is not used.
    if (s.dopo == Dopo::PrezzoSeVuoto && v.prezzo.isEmpty())
        v.prezzo = riga.trimmed();
    else if (s.dopo == Dopo::BarcodeInvariato)
        v.barcode = riga;
    return v;
}

QString codiceArticolo(const QString& codice, const QString& prefisso) {
    const QString tagliato = codice.left(25).trimmed();
    // Tested before the prefix is added, so a prefix alone never makes a code.
    if (tagliato.isEmpty())
        return QString();
    return prefisso.trimmed() + tagliato;
}

std::optional<QString> prezzoItaliano(const QString& prezzo) {
    const QString testo = prezzo.isEmpty() ? QStringLiteral("0") : prezzo;
    const auto valore = ConversioniNumeriche::numeroItaliano(testo);
    if (!valore || !std::isfinite(*valore))
        return std::nullopt;
    if (*valore == 0)
        return QStringLiteral("0");
    // Six decimals are always written, so the zeros removed next can only be decimals: 1234.5 goes
    // from "1234.500000" to "1234.5", and 100 from "100.000000" to "100." and then "100".
    QString scritto = QString::number(*valore, 'f', 6);
    while (scritto.endsWith(u'0'))
        scritto.chop(1);
    if (scritto.endsWith(u'.'))
        scritto.chop(1);
    // A price below a millionth is 0, not "-0".
    if (scritto == QLatin1String("-0"))
        return QStringLiteral("0");
    return scritto.replace(u'.', u',');
}

QString prezzoConPunto(const QString& prezzoItaliano) {
    QString testo = prezzoItaliano;
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola >= 0)
        testo[virgola] = u'.';
    return testo;
}

} // namespace StruttureListino
