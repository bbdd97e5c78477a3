/*
 * Converts the fifteen fields of a milling record to named values and back, and passes them to the
 * shared record reader and writer. Here campo_01 sits at element 0 of the array, one below its
 * number. Reading decodes the array the reader fills; saving encodes a fresh array, so the stored
 * row is replaced from the struct alone.
 */
#include "suitedb/ParametriDocumentiMolitura.h"

#include "core/CampiFissi.h"

namespace {

// Array element of row r (0-7): campo_02..campo_06, then campo_08..campo_10.
size_t elementoRiga(int riga) {
    // The skipped element 6 holds the options: row 4 gives element 5, row 5 gives element 7.
    return static_cast<size_t>(riga < 5 ? riga + 1 : riga + 2);
}

} // namespace

bool ParametriDocumentiMolitura::opzione(int posizione) const {
    // The bounds are tested first because at() needs a valid index; with empty options every
    // position reads false.
    return posizione >= 1 && posizione <= opzioni.size() &&
           opzioni.at(posizione - 1) == QLatin1Char('1');
}

QString ParametriDocumentiMolitura::sceltaStampa() const {
    return leggiCampoFisso(opzioni, kSceltaStampa, 1);
}

QString ParametriDocumentiMolitura::componiOpzioni(const std::array<bool, 13>& attive,
                                                   const QString& sceltaStampa) {
    QString testo(kLunghezzaOpzioni, QLatin1Char('0'));
    // Index 0 of attive is unused and index 10 is ignored, since that position holds a character
    // instead of a switch. With 1 and 9 on and choice "2", positions 1, 9 and 30 hold "1",
    // position 10 holds "2", the rest "0".
    for (int p = 1; p <= 12; ++p)
        if (p != kSceltaStampa && attive[static_cast<size_t>(p)])
            testo[p - 1] = QLatin1Char('1');
    if (!sceltaStampa.trimmed().isEmpty())
        testo[kSceltaStampa - 1] = sceltaStampa.trimmed().at(0);
    testo[kLunghezzaOpzioni - 1] = QLatin1Char('1');
    return testo;
}

ParametriDocumentiMolitura ParametriDocumentiMolitura::decodifica(const VettoreParametri& vettore) {
    ParametriDocumentiMolitura p;
    p.descrizioneCampagna = vettore[0].trimmed();
    // Slots are counted from 1: column 2 starts at 2 * 5 + 1 = 11.
    for (int r = 0; r < kRighe; ++r)
        for (int c = 0; c < kColonne; ++c)
            p.tipiDoc[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                leggiCampoFisso(vettore[elementoRiga(r)], c * kLarghezzaTipo + 1, kLarghezzaTipo);
    p.opzioni = vettore[6];
    p.nomiTemperature = {leggiCampoFisso(vettore[10], 1, 15), leggiCampoFisso(vettore[10], 16, 15),
                         leggiCampoFisso(vettore[11], 1, 15), leggiCampoFisso(vettore[11], 16, 15)};
    p.inizioCampagna = leggiCampoFisso(vettore[12], 1, 10);
    p.testoScaglioni = vettore[13];
    return p;
}

void ParametriDocumentiMolitura::codifica(VettoreParametri& vettore) const {
    // The rows below are built by appending, so every element must start empty.
    vettore = {};
    vettore[0] = descrizioneCampagna;
    for (int r = 0; r < kRighe; ++r)
        for (const QString& tipo : tipiDoc[static_cast<size_t>(r)])
            vettore[elementoRiga(r)] += campoFisso(tipo, kLarghezzaTipo);
    vettore[6] = opzioni;
    vettore[10] = campoFisso(nomiTemperature[0], 15) + campoFisso(nomiTemperature[1], 15);
    vettore[11] = campoFisso(nomiTemperature[2], 15) + campoFisso(nomiTemperature[3], 15);
    vettore[12] = inizioCampagna;
    vettore[13] = testoScaglioni;
}

LetturaParametriDocumentiMolitura leggiParametriDocumentiMolitura(ContestoSuite& contesto) {
    return leggiRecordParametri<ParametriDocumentiMolitura>(contesto, kRecordDocumentiMolitura);
}

DbError salvaParametriDocumentiMolitura(Db& azienda, const ParametriDocumentiMolitura& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_REGLUTEM(azienda, 1, kRecordDocumentiMolitura, vettore);
}
