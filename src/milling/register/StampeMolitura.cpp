/*
 * Holds the fixed column layouts of the six milling prints and turns them into lists of column
 * code and width, with a two-row heading for each column. A caller picks a print's entry through
 * stampa(), passes it to colonne() to get its columns in printing order, and asks titoliColonne()
 * for the headings under the same codes. The code is what ties the two sides together, so a column
 * added to a layout also needs an entry in the heading table of that print. The layout table is
 * built once and never changed; the only other state is the last parsed layout, kept per thread.
 */
#include "milling/register/StampeMolitura.h"

#include <array>

namespace Molitura {

namespace {

// The two digit strings of an entry run in parallel, two digits per column: the first gives the
// codes in printing order, the second the widths. In the first entry the fourth pairs are 11 and
// 08, so column 11 is printed fourth, 8 characters wide. Both strings must keep the same number of
// pairs. stampa() selects by position, so each entry must stand at the index equal to its own
// constant.
const std::array<DefinizioneStampa, kStampe>& definizioni() {
    static const std::array<DefinizioneStampa, kStampe> d{{
        {kRegistroMolitura, QStringLiteral("RMOL"), 9, QStringLiteral("R_Molitura_"),
         QStringLiteral("0001021113030405060712080910141516"),
         QStringLiteral("0508070805300110080808100307040915"),
         QStringLiteral("=== REGISTRO DELL'ATTIVITA' DI MOLITURA - CAMPAGNA ")},
        {kRegistroTemperature, QStringLiteral("RTEM"), 10, QStringLiteral("R_Temperature_"),
         QStringLiteral("0001020304050607080910"), QStringLiteral("0610101010101015102207"),
         QStringLiteral("=== REGISTRO DELLE TEMPERATURE DI LAVORAZIONE - Società : ")},
        {kRegistroSansa, QStringLiteral("RSAN"), 11, QStringLiteral("R_Sansa_"),
         QStringLiteral("000102030405060710"), QStringLiteral("061010500310101707"),
         QStringLiteral("=== REGISTRO DI CARICO/SCARICO DELLA SANSA - Società : ")},
        {kRegistroAcque, QStringLiteral("RACQ"), 12, QStringLiteral("R_Acque_"),
         QStringLiteral("000102030405060710"), QStringLiteral("061010500310101707"),
         QStringLiteral("=== REGISTRO DI CARICO/SCARICO DELLE ACQUE DI VEGETAZIONE - Società : ")},
        {kRegistroIgp, QStringLiteral("RIGP"), 13, QStringLiteral("R_IGP_"),
         QStringLiteral("000102030405060708"), QStringLiteral("051048121005101012"),
         QStringLiteral("=== LAVORAZIONE OLIVE PER OLIO EXTRAVERGINE DI OLIVA I.G.P - Azienda: ")},
        {kRiepilogoSoci, QString(), 0, QStringLiteral("R_Mov_Soci"),
         QStringLiteral("000102030405060708"), QStringLiteral("101010104210101010"),
         QStringLiteral("=== RIEPILOGO MOVIMENTI PER CLIENTE/SOCIO - Azienda: ")},
    }};
    return d;
}

// A pair that is missing or is not a number gives 0, which as a code cannot be told from a real 00
// column.
int numeroDueCifre(const QString& testo, qsizetype i) {
    bool ok = false;
    const int valore = testo.mid(i, 2).toInt(&ok);
    return ok ? valore : 0;
}

} // namespace

// A number outside 0..kStampe-1 falls back to the first entry, so the result can be used without a
// check. The reference points into a static table and stays valid after the call.
const DefinizioneStampa& stampa(qint16 numero) {
    const auto& d = definizioni();
    return d[numero >= 0 && numero < kStampe ? static_cast<size_t>(numero) : 0];
}

// Codes decide how many columns come out: a width string that is too short gives width 0 to the
// remaining columns.
QList<Colonna> colonne(const QString& campi, const QString& lunghezze) {
    // A run builds every line with the same layout: it is read once.
    thread_local QString ultimiCampi;
    // Being per thread, the remembered layout needs no lock; it holds one layout, so alternating
    // between two prints parses again at each change.
    thread_local QString ultimeLunghezze;
    thread_local QList<Colonna> ultimoElenco;
    if (campi == ultimiCampi && lunghezze == ultimeLunghezze && !ultimoElenco.isEmpty())
        return ultimoElenco;
    QList<Colonna> elenco;
    // Stepping by two with i + 1 in the test leaves out an odd last digit instead of reading half
    // a pair.
    for (qsizetype i = 0; i + 1 < campi.size(); i += 2)
        elenco.append({numeroDueCifre(campi, i), numeroDueCifre(lunghezze, i)});
    ultimiCampi = campi;
    ultimeLunghezze = lunghezze;
    ultimoElenco = elenco;
    return elenco;
}

QList<Colonna> colonne(const DefinizioneStampa& stampa, bool estesa) {
    QList<Colonna> elenco = colonne(stampa.Campi_Stampa, stampa.Lunghezze_Stampa);
    // The short form keeps the leading columns, so the order of the codes in Campi_Stampa decides
    // which ones are dropped: extended-only columns must stay at the end. For the other prints
    // estesa has no effect. The cut is made on this function's own list, leaving the remembered
    // one whole.
    if (stampa.numero == kRegistroMolitura && !estesa)
        elenco = elenco.mid(0, kColonneOrdinarie);
    return elenco;
}

// Codes have a meaning only within their print: 3 is the producer's name for kRegistroMolitura but
// the olive kilograms for kRegistroIgp. Each pair of texts is the upper and lower heading row.
TabellaColonne titoliColonne(qint16 numero, const std::array<QString, 4>& temperature) {
    switch (numero) {
    case kRegistroMolitura:
        return {{0, {"Progr.", "Opera."}},
                {1, {"Data di", "Carico "}},
                {2, {"Numero", "Pesata    "}},
                {11, {"Data di", "Molitura"}},
                {13, {"hh:mm", "Molit"}},
                {3, {"Ragione Sociale del Produttore", ""}},
                {4, {"X", "C"}},
                {5, {"Kg Olive  ", "in Carico"}},
                {6, {"Kg Olio a ", "Produttore"}},
                {7, {"Kg Olio in", "Magazzino "}},
                {12, {"Codice   ", "Cisterna"}},
                {8, {"Kg Sansa  ", "Prodotta  "}},
                {9, {"Tp ", "Doc"}},
                {10, {"Doc.to  ", "Lavoraz."}},
                {14, {"N.ro ", "Colli"}},
                {15, {"Tipo", "Olio"}},
                {16, {"Origine", "Olio"}}};
    case kRegistroTemperature:
        // Columns 3 to 6 take their lower row from the caller, temperature[0] to temperature[3] in
        // that order.
        return {{0, {"Progr.", "Opera."}},           {1, {"Numero", "Pesata    "}},
                {2, {"Data", "Molitura  "}},         {3, {"   A1     ", temperature[0]}},
                {4, {"   A2     ", temperature[1]}}, {5, {"   A3     ", temperature[2]}},
                {6, {"   A4     ", temperature[3]}}, {7, {"Cisterna Stocc.", "Prodotto Finito"}},
                {8, {"Kg Olio   ", "Prodotto  "}},   {9, {"Note", ""}},
                {10, {"Doc.to  ", "Lavoraz."}}};
    case kRegistroSansa:
    case kRegistroAcque: {
        // The two registers share codes and headings, and only the product named over the load and
        // unload columns differs. Codes go from 7 straight to 10, as in their layouts.
        const QString kg =
            numero == kRegistroSansa ? QStringLiteral("Kg Sansa  ") : QStringLiteral("Kg Acque  ");
        return {{0, {"Progr.", "Opera."}},     {1, {"Data", "Documento "}},
                {2, {"Numero", "Documento "}}, {3, {"Ragione Sociale del Cliente/Fornitore", ""}},
                {4, {"CT/", "CP "}},           {5, {kg, "Carico    "}},
                {6, {kg, "Scarico   "}},       {7, {"Descrizione Tipo", "Operazione"}},
                {10, {"Doc.to  ", "Lavoraz."}}};
    }
    case kRegistroIgp:
        return {{0, {"Progr.", "Riga  "}},
                {1, {"Data  di", "Molitura"}},
                {2, {"Ragione Sociale del Produttore", ""}},
                {3, {"Kg Olive  ", "Molite    "}},
                {4, {"Kg Olio ", "Prodotto"}},
                {5, {"% Aci-", "dità "}},
                {6, {"Kg Olio a ", "Produttore"}},
                {7, {"Kg Olio in", "Frantoio  "}},
                {8, {"Codice   ", "Contenitore"}}};
    // Serves the member summary and also any number without a case of its own, so a table is
    // always returned.
    default:
        return {{0, {"Data Opz. ", ""}},
                {1, {"N.ro Doc. ", ""}},
                {2, {"Codice", "Prodotto"}},
                {3, {"Origine   ", "Prodotto  "}},
                {4, {"Descrizione della Operazione", ""}},
                {5, {"Movimento", "Olive KG"}},
                {6, {"Mov.Olio ", "Sfuso KG"}},
                {7, {"Mov.Olio  ", "Confez.Kg "}},
                {8, {"Mov.Olio  ", "Confez.Lt "}}};
    }
}

} // namespace Molitura
