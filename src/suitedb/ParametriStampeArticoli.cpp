/*
 * Converts between the single options string of a parameter record and named fields. decodifica()
 * pads the string before reading it by position, and campo07() rebuilds it by appending the pieces
 * in the same order, so the two must change together. Nothing here writes to the database;
 * codifica() only fills the array.
 */
#include "suitedb/ParametriStampeArticoli.h"

#include "platform/ConversioniNumeriche.h"
#include "suitedb/CampiParametri.h"

namespace {

// Element index from 0, used directly on the array.
constexpr int kCampo07StampeArticoli = 6;

int cifraStampeArticoli(const QString& campo, int posizione) {
    if (posizione > campo.size())
        return 0;
    const QChar c = campo.at(posizione - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

// Keeps the result at exactly larghezza characters so that later positions do not shift. With
// width 2, 7 gives "07", 123 gives "23" and -4 gives "00".
QString numeroAPosizioniStampeArticoli(int valore, int larghezza) {
    return QStringLiteral("%1")
        .arg(qMax(0, valore), larghezza, 10, QLatin1Char('0'))
        .right(larghezza);
}

} // namespace

ParametriStampeArticoli ParametriStampeArticoli::decodifica(const VettoreParametri& vettore) {
    ParametriStampeArticoli p;
    p.campoVuoto = vettore[kCampo07StampeArticoli].isEmpty();
    // The padding has to come first, because flag() indexes the string without checking its
    // length.
    const QString campo =
        vettore[kCampo07StampeArticoli].leftJustified(kLarghezzaCampoParametri, u'0');
    const auto flag = [&campo](int posizione) {
        return campo.at(posizione - 1) == u'1';
    };
    p.stampaObsoleti = flag(1);
    p.escludiEsistenzaZero = flag(2);
    p.quantitaInLitri = flag(3);
    p.soloConCategoriaVino = flag(4);
    p.stampaPredefinita = cifraStampeArticoli(campo, 5);
    p.saldiDaMovimenti = flag(6);
    p.decimaliQuantita = cifraStampeArticoli(campo, 7);
    p.rigaSeparazione = flag(8);
    p.stampaAScelta = flag(9);
    p.decimaliPrezzi = cifraStampeArticoli(campo, 10);
    p.annoPrecedente = flag(11);
    p.larghezzaArticolo =
        qMax(0, static_cast<int>(ConversioniNumeriche::numeroIniziale(campo.mid(11, 2).trimmed())));
    p.ordinaPerDescrizione = flag(14);
    // The padding would turn an empty field into group "000", hence the test on the field as it
    // was read.
    if (!p.campoVuoto)
        p.gruppoPredefinito = campo.mid(14, 3).trimmed();
    p.posizioniLibere = campo.mid(17, 13);
    return p;
}

// The pieces add up to 30 characters: 11 single positions, 2 for the width, 1 flag, 3 for the
// group and 13 free. An empty group is written as three blanks, which decodifica() trims back to
// empty.
QString ParametriStampeArticoli::campo07() const {
    QString c;
    c += cifraFlag(stampaObsoleti);
    c += cifraFlag(escludiEsistenzaZero);
    c += cifraFlag(quantitaInLitri);
    c += cifraFlag(soloConCategoriaVino);
    c += numeroAPosizioniStampeArticoli(stampaPredefinita, 1);
    c += cifraFlag(saldiDaMovimenti);
    c += numeroAPosizioniStampeArticoli(decimaliQuantita, 1);
    c += cifraFlag(rigaSeparazione);
    c += cifraFlag(stampaAScelta);
    c += numeroAPosizioniStampeArticoli(decimaliPrezzi, 1);
    c += cifraFlag(annoPrecedente);
    c += numeroAPosizioniStampeArticoli(larghezzaArticolo, 2);
    c += cifraFlag(ordinaPerDescrizione);
    c += aLarghezza(gruppoPredefinito.trimmed(), 3);
    c += aLarghezza(posizioniLibere, 13);
    return c;
}

void ParametriStampeArticoli::codifica(VettoreParametri& vettore) const {
    vettore[kCampo07StampeArticoli] = campo07();
}

LetturaParametriStampeArticoli leggiParametriStampeArticoli(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriStampeArticoli>(contesto, kRecordStampeArticoli);
}
