/*
 * Translates the oil parameter record to and from ParametriOlio, treating each campo as a string
 * whose character positions carry the meaning. decodifica tolerates short, blank or unreadable
 * fields by falling back to empty codes, an invalid date, the default density, false flags or a
 * zero interval. codifica rebuilds the first seven elements at the same positions, so a change to
 * one side needs its mirror in the other.
 */
#include "suitedb/ParametriOlio.h"

#include "core/DateVuote.h"
#include "core/TestoData.h"
#include "suitedb/CampiParametri.h"
#include "suitedb/RecordParametri.h"

namespace {

constexpr int kLarghezzaCodice = 3;

// The position counts slots from 0: slot 4 of campo_01 is characters 13 to 15. A slot beyond the
// end of a short field gives an empty code.
QString codiceDa(const QString& campo, int posizione) {
    return campo.mid(posizione * kLarghezzaCodice, kLarghezzaCodice).trimmed();
}

// Codes side by side in slots of three, the field padded with blanks.
QString campoDiCodici(std::initializer_list<QString> codici) {
    // Padding each code on its own keeps an empty one in its slot: "A", "" and "BCD" become "A",
    // five blanks, then "BCD". Without it the codes that follow would slide left and be read as
    // others.
    QString campo;
    for (const QString& codice : codici)
        campo += codice.trimmed().left(kLarghezzaCodice).leftJustified(kLarghezzaCodice, u' ');
    return campo.leftJustified(kLarghezzaCampoParametri, u' ');
}

} // namespace

ParametriOlio ParametriOlio::decodifica(const VettoreParametri& vettore) {
    ParametriOlio p;
    const QString& campo01 = vettore[0];
    const QString& campo02 = vettore[1];
    const QString& campo03 = vettore[2];
    const QString& campo04 = vettore[3];
    const QString& campo07 = vettore[6];

    for (int k = 0; k < 4; ++k)
        p.tipiPerdite[static_cast<size_t>(k)] = codiceDa(campo01, k);
    for (int k = 0; k < 2; ++k)
        p.tipiScaricoDistinta[static_cast<size_t>(k)] = codiceDa(campo01, 4 + k);
    p.tipoSaldiIniziali = codiceDa(campo02, 0);
    for (int k = 0; k < 5; ++k)
        p.tipiEsclusiUpload[static_cast<size_t>(k)] = codiceDa(campo02, 1 + k);
    p.gruppoOlio = codiceDa(campo03, 0);
    p.sottogruppoSfusi = codiceDa(campo03, 1);
    p.sottogruppoConfezionati = codiceDa(campo03, 2);
    p.sottogruppoOlive = codiceDa(campo03, 3);
    p.sottogruppoSansa = codiceDa(campo03, 4);

    // The zero date leaves the member at its invalid default, and text that does not parse gives
    // an invalid date as well. codifica writes both back as kDataZero.
    const QString data = campo04.left(10);
    if (data != kDataZero)
        p.ultimoAggiornamentoContenitori = QDate::fromString(data, kFormatoDataGgMmAaaa);
    const QString densita = campo04.mid(10, 5).trimmed();
    p.densita = densita.isEmpty() ? kDensitaOlioPredefinita : densita;

    p.campo05 = vettore[4];
    p.campo06 = vettore[5];

    // Positions count from 1, and only an exact "1" switches an option on. Past the end of a short
    // field mid() gives an empty string, which reads as false.
    const auto impostato = [&campo07](int posizione) {
        return campo07.mid(posizione - 1, 1) == QStringLiteral("1");
    };
    p.stampaUnicaDepositi = impostato(1);
    p.raggruppaDepositiPerOrigine = impostato(2);
    p.rigaDiStacco = impostato(3);
    p.intestazioneSuDefinitiva = impostato(4);
    p.contenitoriInKg = impostato(5);
    p.lottoSuContenitori = impostato(6);
    p.stampaDopIgp = impostato(7);
    p.scaricaDistintaBase = impostato(8);
    p.stampaDocumenti = impostato(9);
    // Text such as "002500" gives 2500. Blank, non-numeric, zero or negative text gives 0.
    bool numero = false;
    const int intervallo = campo07.mid(23, 6).trimmed().toInt(&numero);
    p.intervalloContenitoriMs = numero && intervallo > 0 ? intervallo : 0;
    p.salvatoDaiParametri = impostato(30);
    return p;
}

void ParametriOlio::codifica(VettoreParametri& vettore) const {
    vettore[0] = campoDiCodici({tipiPerdite[0], tipiPerdite[1], tipiPerdite[2], tipiPerdite[3],
                                tipiScaricoDistinta[0], tipiScaricoDistinta[1]});
    vettore[1] = campoDiCodici({tipoSaldiIniziali, tipiEsclusiUpload[0], tipiEsclusiUpload[1],
                                tipiEsclusiUpload[2], tipiEsclusiUpload[3], tipiEsclusiUpload[4]});
    vettore[2] = campoDiCodici({gruppoOlio, sottogruppoSfusi, sottogruppoConfezionati,
                                sottogruppoOlive, sottogruppoSansa});
    const QString data = ultimoAggiornamentoContenitori.isValid()
                             ? ultimoAggiornamentoContenitori.toString(kFormatoDataGgMmAaaa)
                             : kDataZero;
    // The date must fill exactly ten characters, because decodifica looks for the density from the
    // eleventh.
    vettore[3] = data + densita.trimmed().left(5);
    vettore[4] = campo05;
    vettore[5] = campo06;

    QString campo07;
    for (const bool impostato :
         {stampaUnicaDepositi, raggruppaDepositiPerOrigine, rigaDiStacco, intestazioneSuDefinitiva,
          contenitoriInKg, lottoSuContenitori, stampaDopIgp, scaricaDistintaBase, stampaDocumenti})
        campo07 += cifraFlag(impostato);
    // The nine flags and these 14 zeros make 23 characters, which puts the interval at 24 to 29
    // and the saved mark at 30. A new flag must take one of these zeros, not lengthen the string.
    // Whatever was stored in positions 10 to 23 is not kept.
    campo07 += QString(14, u'0');
    // Zero-filled from the left: 2500 becomes "0000002500", whose last six digits are "002500".
    // Values from 0 to 999999 survive the round trip.
    campo07 +=
        (QStringLiteral("000000") + QString::number(qMax(0, intervalloContenitoriMs))).right(6);
    campo07 += cifraFlag(salvatoDaiParametri);
    vettore[6] = campo07;
}

LetturaParametriOlio leggiParametriOlio(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriOlio>(contesto, kRecordOlio);
}
