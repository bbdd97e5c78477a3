/*
 * Turns instalment records into the lines of a list and serves them to a Qt view. The calculated
 * columns travel as text: they are drawn just as the calculation wrote them and parsed back where
 * a number is needed. The amount goes the other way, kept as a double and formatted on each call.
 * The model swaps its rows as a whole, and a line is built when the view asks for it.
 */
#include "interest/ScadenzeInteressi.h"

#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"

namespace {

// A text column: trailing blanks off, then filled or cut on the right.
QString colonnaTestoScadenza(const QString& testo, int larghezza) {
    return senzaBlanchiFinali(testo).left(larghezza).leftJustified(larghezza, u' ');
}

// A right-aligned column: trimmed, filled on the left, a longer text keeping its rightmost
// characters.
QString colonnaDestraScadenza(const QString& testo, int larghezza) {
    const QString t = senzaBlanchi(testo);
    // In a column of 7 the text "12345678" shows as "2345678": the bars stay in place and the
    // leading digit goes.
    return t.size() > larghezza ? t.right(larghezza) : t.rightJustified(larghezza, u' ');
}

} // namespace

QString ScadenzaInteressi::colonnaImporto() const {
    return colonnaNumericaDi(importo, 10, 2);
}

QString ScadenzaInteressi::testoImporto() const {
    const QString colonna = senzaBlanchi(colonnaImporto());
    const auto letto = ConversioniNumeriche::numeroItaliano(colonna);
    // Narrow columns may drop decimals or hold asterisks, so the text is parsed back and compared
    // with the amount. 1234567.89 needs 12 characters as "1.234.567,89", so it takes the wide
    // form.
    if (letto && Arrotonda_Due_Decimali(*letto) == Arrotonda_Due_Decimali(importo))
        return colonna;
    return senzaBlanchi(colonnaNumericaDi(importo, 30, 2));
}

double ScadenzaInteressi::valoreInteresse() const {
    // A text that does not parse counts as 0.
    return ConversioniNumeriche::numeroItaliano(interesse).value_or(0);
}

void ScadenzaInteressi::azzeraCalcolo() {
    giorniCalcolati.clear();
    tasso = QStringLiteral("0,00");
    interesse = QStringLiteral("0,00");
    giorniTotali.clear();
    giorniDallaFattura = QStringLiteral("0");
}

QString lineaScadenza(const ScadenzaInteressi& s) {
    const QChar barra = u'|';
    QString linea(barra);
    // The 13 widths add up to 97 and the bars to 14, hence 111; changing one width moves every bar
    // after it.
    linea.reserve(111);
    linea += colonnaTestoScadenza(s.segno, 1) + barra;
    linea += colonnaTestoScadenza(s.dataScadenza, 10) + barra;
    linea += s.colonnaImporto() + barra;
    linea += colonnaTestoScadenza(s.numeroFattura, 10) + barra;
    linea += colonnaTestoScadenza(s.dataFattura, 10) + barra;
    linea += colonnaDestraScadenza(s.giorniCalcolati, 7) + barra;
    linea += colonnaDestraScadenza(s.tasso, 7) + barra;
    linea += colonnaDestraScadenza(s.interesse, 10) + barra;
    linea += colonnaDestraScadenza(s.giorniTotali, 7) + barra;
    linea += colonnaDestraScadenza(QString::number(s.prgDocumento), 7) + barra;
    linea += colonnaDestraScadenza(QString::number(s.numRiga), 3) + barra;
    linea += colonnaTestoScadenza(s.dataIncasso, 10) + barra;
    linea += colonnaDestraScadenza(s.giorniDallaFattura, 5) + barra;
    return linea;
}

void ModelloScadenze::imposta(QList<ScadenzaInteressi> righe) {
    // The reset makes attached views drop their old indexes, which could point past the end of a
    // shorter list.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

QVariant ModelloScadenze::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= righe_.size())
        return {};
    if (ruolo == Qt::DisplayRole)
        return linea(indice.row());
    return {};
}
