/*
 * Turns tables written in the source into the code lists that the rest of the program looks up:
 * oil operations, distributor tables, oil descriptions and MIPAAF masks. The operation list and
 * the distributor tables are built on the first call and then kept, so the references handed out
 * stay valid while the program runs. Lookups scan them in order and stop at the first match,
 * answering 0 or 1. The description and mask functions instead write into an array owned by the
 * caller and leave the elements they have no text for as they were.
 */
#include "suitedb/ListeFisse.h"

#include <QList>

namespace {

// The compact form of one operation, which componi expands into the fixed-width texts. The
// position of an entry in kOperazioni gives its sequence number, so an entry inserted in the
// middle renumbers those after it, while one added at the end does not.
struct VoceOperazione {
    const char* codice;
    // Two characters wide even for a single sign, as in "+ ", because the goods letter follows at
    // a fixed place in the configuration.
    const char* segno;
    // Both lists are filled only on entries with the letter E, and of those 001 leaves both empty.
    // Entries with C fill just the second list, and O, S and A just the first, apart from CSM,
    // which has none.
    char merce;
    // Two-digit numbers separated by blanks. The leading zero has to be written, since the blanks
    // are dropped later and the digits are then read in pairs.
    const char* primaLista;
    const char* secondaLista;
    // Plain ASCII of at most 47 characters, the room left in the description after the three of
    // the code.
    const char* testo;
};

// clang-format off
const VoceOperazione kOperazioni[] = {
    {"AP", "+ ", 'O', "10 17 18", "", "Carico di Olive Proprie"},
    {"A1", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta Italiana"},
    {"A2", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta Comunitaria"},
    {"A3", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta ExtraComunitaria"},
    {"A4", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta Italiana"},
    {"A5", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta Comunitaria"},
    {"A6", "+ ", 'O', "05 06 08 10 17 18", "", "Carico di Olive da ditta ExtraComunitaria"},
    {"A7", "+ ", 'O', "05 06 08 14 10 17 18", "", "Carico Olive da altro Stab.stessa Impr.o Terzi"},
    {"A8", "+ ", 'O', "05 06 08 10 17 18", "", "Reso Olive da Clienti"},
    {"A9", "- ", 'O', "05 06 08 11 17 18", "", "Scarico/Vendita Olive a Ditta Italiana"},
    {"A10", "- ", 'O', "05 06 08 11 17 18", "", "Scarico/Vendita Olive a Ditta Estera"},
    {"A11", "- ", 'O', "05 06 14 11 17 18", "", "Scarico Olive x tras.a Dep./Sta proprio o Terzi"},
    {"A12", "- ", 'O', "11 17 18 29", "", "Scarico Olive Per Autoconsumo,non dest. a prod."},
    {"A13", "- ", 'O', "11 17 18", "", "Perdite o Cali di Olive"},
    {"A14", "+ ", 'O', "10 17 18", "", "Superi di Olive"},
    {"A15", "- ", 'O', "05 06 08 11 17 18", "", "Scarico Olive x Reso a Fornitore"},
    {"A16", "+-", 'O', "10 11 17 19", "", "Cambio origine/qualifica delle olive"},
    {"B0", "- ", 'O', "11 17 18", "", "Scarico giornaliero Olive Avviate alla molitura"},
    {"B1", "+ ", 'S', "12 15 17 18 23", "", "Produzione Olio Classificato"},
    {"B2", "+ ", 'S', "12 15 17 18 23", "", "Produzione Olio In attesa di Classificazione"},
    {"B3", "+ ", 'S', "11 12 16 17 18 19 20 23", "", "Produz.Olio Atto a Divenire Dop/IGP"},
    {"C0", "+ ", 'E', "05 06 08 12 15 17 18 23", "05 06 08 15 17 18 25 28", "Acquisto/Introduzione Olio da Ditta Italiana"},
    {"C1", "+ ", 'E', "05 06 08 12 15 17 18 23", "05 06 08 15 17 18 25 28", "Acquisto/Introduzione Olio da Ditta Comunitaria"},
    {"C2", "+ ", 'E', "05 06 08 12 15 17 18 23", "05 06 08 15 17 18 25 28", "Acquisto/Introduzione Olio da Ditta Extra Comun"},
    {"C3", "+ ", 'E', "05 06 08 12 15 17 18 23", "05 06 08 15 17 18 25 28", "Carico di Olio prov.da Lav/Dep.presso Terzi"},
    {"C4", "+ ", 'S', "08 12 15 17 18 23", "", "Carico Olio da Molenda"},
    {"C5", "+ ", 'E', "05 06 12 14 15 17 18 23", "05 06 14 15 17 18 25 28", "Carico Olio da altro Stab.o Dep. stessa Impresa"},
    {"C7", "+ ", 'S', "05 06 08 12 15 17 18 23", "", "Reso di Olio Sfuso da Clienti"},
    {"C8", "+ ", 'C', "", "05 06 08 15 17 18 25 28", "Reso di Olio Confezionato da Clienti"},
    {"C9", "+-", 'S', "12 13 15 16 17 18 19 20 23 24", "", "Certificazione Olio DOP/IGP"},
    {"C10", "+ ", 'S', "12 15 23", "", "Carico Olio Lampante da Recupero"},
    {"S0", "- ", 'C', "", "15 17 18 26 28", "Vendita Olio a Consumatore Finale"},
    {"S1", "- ", 'E', "05 06 08 12 15 17 18 24", "05 06 08 15 17 18 26 28", "Vendita/Cessione Olio a Ditta Italiana"},
    {"S2", "- ", 'E', "05 06 08 12 15 17 18 24", "05 06 08 15 17 18 26 28", "Vendita/Cessione Olio a Ditta Comunitaria"},
    {"S3", "- ", 'E', "05 06 08 12 15 17 18 24", "05 06 08 15 17 18 26 28", "Vendita/Cessione Olio a Ditta ExtraComunitaria"},
    {"S4", "- ", 'E', "05 06 12 14 15 17 18 24", "05 06 14 15 17 18 26 28", "Scarico Olio x Trasf. verso altro Depos.Impresa"},
    {"S5", "- ", 'E', "05 06 08 12 15 17 18 24", "05 06 08 15 17 18 26 28", "Scarico di olio per trasferimento al terzista"},
    {"S6", "- ", 'C', "", "15 17 18 26 28", "Cessione in Omaggio di Olio Confezionato"},
    {"S7", "- ", 'E', "12 15 17 18 24 29", "15 17 18 26 28 29", "Scarico Olio Senza destinazione D'Origine"},
    {"S8", "- ", 'E', "12 15 17 18 24", "15 17 18 26 28", "Scarico Olio Per Autoconsumo"},
    {"S9", "- ", 'C', "", "05 06 15 17 18 26 28", "Trasfer. Olio Confez. a punti vendita Aziendali"},
    {"S10", "- ", 'E', "05 06 08 12 15 17 18 24", "05 06 08 15 17 18 26 28", "Scarico Olio x Reso a Fornitore"},
    {"SP", "- ", 'E', "12 15 17 18 24", "15 17 18 26 28", "Perdite o Cali di Olio"},
    {"SS", "+ ", 'E', "12 15 17 18 23", "15 17 18 25 28", "Superi di Olio"},
    {"L", "+-", 'C', "", "12 15 17 18 19 20 24 25 28", "Confezionamento con Etichettatura"},
    {"L1", "+-", 'C', "", "12 15 17 18 19 20 24 25 28 40", "Confezionamento senza Etichettatura"},
    {"L2", "+-", 'C', "", "15 16 17 18 19 20 25 26 28 39", "Etichettatura"},
    {"M1", "+-", 'S', "12 13 15 16 17 18 19 20 23 24", "", "Movimentazione Interna (senza cambio Origine)"},
    {"M2", "+-", 'S', "12 13 15 16 17 18 19 20 23 24", "", "Miscelazione (Cambio di Origine Olio)"},
    {"M3", "+-", 'S', "12 13 15 16 17 23 24", "", "Miscelazione per produzione di olio d'oliva"},
    {"M4", "+-", 'S', "12 13 15 16 17 23 24", "", "Miscelazione per produzione di olio di Sansa"},
    {"R1", "- ", 'S', "12 15 16 17 24", "", "Scarico di olio avviato alla raffinazione"},
    {"R2", "+ ", 'S', "12 15 23", "", "Carico di olio proveniente da raffinazione"},
    {"F", "+-", 'S', "12 13 15 16 17 18 19 20 23 24", "", "Filtrazione"},
    {"N", "+-", 'S', "12 15 16 17 18 19 20 23 24", "", "Cambio Origine Stesso Recipiente di Stoccaggio"},
    {"O0", "+-", 'S', "12 15 16 17 18 19 20 23 24", "", "Classificazione(Attrib.Categoria Extra V.oVer.)"},
    {"O1", "+-", 'S', "12 15 16 17 18 23 24", "", "Cambio di Categoria/Qualifica"},
    {"Q", "- ", 'S', "12 15 17 18 24", "", "Separazione Morchie"},
    {"X", "+-", 'S', "12 15 16 17 18 19 20 23 26 28", "", "Svuotamento di Olio Confezionato"},
    {"G1", "+ ", 'A', "05 06 08 21", "", "Carico di Sansa da ditta Italiana"},
    {"G2", "+ ", 'A', "05 06 08 21", "", "Carico di Sansa da ditta Estera"},
    {"G3", "- ", 'A', "05 06 08 22", "", "Scarico/Vendita di Sansa a Ditta Italiana"},
    {"G4", "- ", 'A', "05 06 08 22", "", "Scarico/Vendita di Sansa a Ditta Estera"},
    {"G5", "- ", 'A', "05 06 14 22", "", "Scarico Sansa x Trasf.altro Stab.o Dep di Terzi"},
    {"G6", "- ", 'A', "22", "", "Perdita o Cali di Sansa"},
    {"G7", "+ ", 'A', "21", "", "Superi di Sansa"},
    {"G8", "+-", 'S', "12 16 22 23", "", "Produzione Olio di Sansa Greggio"},
    {"G9", "- ", 'A', "22 29", "", "Scarico Sansa non destinata alla produz.di Olio"},
    {"Z+", "+ ", 'E', "12 15 17 23 29", "15 17 25 28 29", "Operazione Generica di Carico"},
    {"Z-", "- ", 'E', "12 15 17 24 29", "15 17 26 28 29", "Operazione Generica di Scarico"},
    {"T0A", "+ ", 'O', "08 10 11 16 17 18 19 20 23 24 30", "", "Carico Olive e Prod.Olio con restituz.immediata"},
    {"T0B", "+ ", 'O', "08 10 11 12 16 17 18 19 20 23 30", "", "Carico Olive e Prod.Olio stoccato c/o Frantoio"},
    {"T1", "+ ", 'O', "08 10 17 18 30", "", "Carico Olive"},
    {"T2", "- ", 'O', "08 11 17 18 30", "", "SCarico Giornaliero di Olive"},
    {"T3", "+-", 'S', "08 15 17 18 23 24 30", "", "Produzione Olio Con Restituzione Immediata"},
    {"T4", "+ ", 'S', "08 12 15 17 18 23 30", "", "Produzione Olio Con Presa in carico Olio"},
    {"T5", "+ ", 'S', "05 06 08 12 15 17 18 23 30", "", "Carico Olio Sfuso non ottenuto nel frantoio"},
    {"T6", "- ", 'S', "05 06 08 12 15 17 18 24 30", "", "Scarico per restituzione Olio Sfuso"},
    {"T7", "- ", 'S', "08 12 15 17 18 24 29 30", "", "Scarico Olio Sfuso x lavor. No Confezionamento"},
    {"T8", "+ ", 'C', "", "05 06 08 15 17 18 25 28 30", "Carico di Olio Confezionato"},
    {"T9", "- ", 'C', "", "05 06 08 15 17 18 26 28 30", "Restituzione a Terzi Olio Confezionato"},
    {"T10", "+-", 'S', "08 12 15 16 17 18 19 23 24 30", "", "Attribuzione di Categoria Extra V.o Vergine"},
    {"T11", "+-", 'S', "08 12 15 16 17 18 19 20 23 24 30", "", "Cambio Categoria/Origine/Qualifica"},
    {"T12", "+-", 'S', "08 12 13 15 16 17 18 19 20 23 24 30", "", "Movimento Interno di Olio Sfuso"},
    {"T13", "- ", 'S', "08 12 15 17 18 24 30", "", "Separazione Morchie"},
    {"T14", "- ", 'E', "05 06 08 09 12 15 17 18 24 30", "05 06 08 09 15 17 18 26 28 30", "Scarico Olio per vendita per Conto Terzi"},
    {"T15", "+ ", 'E', "05 06 08 09 12 15 17 18 23", "05 06 08 09 15 17 18 25 28 30", "Carico di Olio x acquisto effettuato x C/Terzi"},
    {"T16", "+-", 'S', "08 12 13 15 16 17 18 19 20 23 24 30", "", "Movimento Interno Olio Sfuso con Cambio Origine"},
    {"T17", "+ ", 'O', "05 06 08 14 10 17 18 30", "", "Carico Olive da Stabilimento stessa azienda"},
    {"T18", "- ", 'O', "05 06 08 09 11 17 18 30", "", "SCarico/Vendita Olive a ditta Italiana"},
    {"T19", "- ", 'O', "05 06 08 09 11 17 18 30", "", "SCarico/Vendita Olive a ditta estera"},
    {"T20", "- ", 'O', "05 06 08 14 11 17 18 30", "", "Trasf. Olive verso deposito/stabilim. proprio"},
    {"T21", "- ", 'O', "08 11 17 18 30", "", "Perdite o Cali di Olive"},
    {"T22", "+ ", 'O', "08 10 17 18 30", "", "Superi di Olive"},
    {"T23", "+ ", 'O', "05 06 08 11 17 18 30", "", "Restituzione di Olive C/Terzi"},
    {"T24", "+-", 'S', "05 06 08 12 13 15 16 17 18 19 20 23 24 30 43", "", "Certificazione Olio DOP/IGT"},
    {"T25", "+-", 'S', "08 12 13 15 16 17 19 20 23 24 30", "", "Filtrazione"},
    {"T26", "+-", 'S', "08 12 13 15 16 17 23 24", "", "Miscelazione x produz.Olio di Oliva C/Terzi"},
    {"T27", "+-", 'S', "08 12 13 15 16 17 23 24", "", "Miscel. x produz.Olio di Sansa di Oliva C/Terzi"},
    {"T28", "- ", 'E', "05 06 08 12 14 15 17 24", "05 06 08 14 15 17 26 28", "Scarico Olio x Trasf. verso altro Depos.Impresa"},
    {"T29", "+ ", 'O', "05 06 08 09 10 17 18 30", "", "Carico/Acquisto olive da ditta Italiana"},
    {"T30", "+ ", 'O', "05 06 08 09 10 17 18 30", "", "Carico/Acquisto olive da ditta Estera"},
    {"T31", "+ ", 'E', "05 06 08 12 14 15 17 23", "05 06 08 14 15 17 25 28", "Carico Olio da altro Stab.o Dep. stessa Impresa"},
    {"T32", "+-", 'O', "08 10 11 17 19", "", "Cambio origine/qualifica delle olive"},
    {"TP", "- ", 'E', "08 12 15 17 18 24 30", "08 15 17 18 26 28 30", "Perdita di Olio C/Terzi"},
    {"TL", "+-", 'C', "", "08 12 15 17 18 19 20 24 25 28 30", "Confezionamento ed Etichettatura C/Terzi"},
    {"TL1", "+-", 'C', "", "08 12 15 17 18 19 20 24 25 28 30", "Confezionamento senza Etichettatura C/Terzi"},
    {"TL2", "+-", 'C', "", "08 15 16 17 19 25 26 28 30 39", "Etichettatura C/terzi"},
    {"TG1", "+ ", 'A', "05 06 08 21 30", "", "Carico di Sansa da ditta Italiana"},
    {"TG2", "+ ", 'A', "05 06 08 21 30", "", "Carico di Sansa da ditta Estera"},
    {"TG3", "- ", 'A', "05 06 08 22 30", "", "Scarico/Vendita di Sansa a Ditta Italiana"},
    {"TG4", "- ", 'A', "05 06 08 22 30", "", "Scarico/Vendita di Sansa a Ditta Estera"},
    {"TG6", "- ", 'A', "08 22 30", "", "Perdita o Cali di Sansa"},
    {"TG7", "+ ", 'A', "08 21 30", "", "Superi di Sansa"},
    {"TG8", "+-", 'S', "08 12 16 22 23 30", "", "Produzione Olio di Sansa Greggio"},
    {"TG9", "- ", 'A', "08 22 29 30", "", "Scarico Sansa non destinata alla produz.di Olio"},
    {"TR1", "- ", 'S', "08 12 15 17 24 30", "", "Scarico di olio avviato alla Raffinazione"},
    {"TR2", "+ ", 'S', "08 12 15 23 30", "", "Carico di olio proveniente da Raffinazione"},
    {"CX", "+ ", 'S', "05 06 08 15 17 18 23 29", "", "Acquisto/Carico Olio ditta senza stabilimento"},
    {"SX", "- ", 'S', "05 06 08 15 17 18 24 29", "", "Vendita/Scarico Olio ditta senza stabilimento"},
    {"CS", "+-", 'S', "05 06 08 09 15 17 18 23 24", "", "Acquisto/Carico e vendita/Scarico Olio ditta"},
    {"ZT+", "+ ", 'E', "12 15 17 23 29", "15 17 25 28 29", " Operazione Generica di Carico C/Terzi"},
    {"ZT-", "- ", 'E', "12 15 17 24 29", "15 17 26 28 29", " Operazione Generica di Scarico C/Terzi"},
    {"001", "+ ", 'E', "", "", "Operazioni di Carico"},
    {"CSM", "+ ", 'A', "", "", "Operazioni di Carico Sansa da Molitura"},
    {"PR", "- ", 'S', "12 15 24 30", "", "Scarico residuo da impianto di raffinazione"},
    {"TPR", "- ", 'S', "08 12 15 24 30", "", "Scarico residuo da impianto di raffinazione"},
};
// clang-format on

static_assert(std::size(kOperazioni) == kNumeroCodiciOperazioneOlio);

// 15 slots of two digits: the listed numbers, then "00".
QString slotNumeriLista(const char* lista) {
    // "10 17 18" becomes "101718" and then gets 24 zeros, which are twelve empty slots. The
    // padding never shortens a text: T24 has exactly 15 numbers and fills the 30 characters, while
    // a sixteenth would shift whatever follows in the configuration.
    QString s = QString::fromLatin1(lista);
    s.remove(u' ');
    return s.leftJustified(30, u'0');
}

// Entry 1 shows the result: the number "1", the code "AP", the description "AP Carico di Olive
// Proprie" filled with blanks to 50, and the configuration "+ O101718" followed by 54 zeros, 63
// characters in all.
CodiceOperazioneOlio componi(int numero, const VoceOperazione& v) {
    const QString codice = QString::fromLatin1(v.codice);
    // A code of three characters leaves no blank before the text, so A10 gives "A10Scarico/Vendita
    // Olive a Ditta Estera". A reader has to split the description by position and not at the
    // first blank.
    return {QString::number(numero), codice,
            (codice.leftJustified(3, u' ') + QString::fromLatin1(v.testo)).leftJustified(50, u' '),
            QString::fromLatin1(v.segno) + QChar::fromLatin1(v.merce) +
                slotNumeriLista(v.primaLista) + slotNumeriLista(v.secondaLista)};
}

// One distributor table. The entry number is not stored: it is the index in righe plus one, so the
// order of the lines matters.
struct TabellaDistributore {
    // The key used by the lookups, 29 to 32. It differs from the number inside the title: list 31
    // is titled "Tabella 5".
    qint16 numero;
    const char* titolo;
    QStringList righe; // line n is entry n
};

// Builds the 17 lines shared by lists 31 and 32, which differ just in entries 1 and 11. The loop
// numbers the brand lines and leaves gaps, and the fixed texts are put in the gaps afterwards.
QStringList righeConMarchi(const char* voce01, const char* voce11) {
    static const char* const kMarchi[] = {"Alfa", "Beta",  "Gamma", "Delta", "Epsilon", "Zeta",
                                          "Eta",  "Theta", "Iota",  "Kappa", "Lambda",  "Mi"};
    QStringList righe;
    int marchio = 0;
    for (int n = 1; n <= 17; ++n) {
        // Two digits with a leading zero and a closing blank, so entry 2 starts with "02 ". The
        // blank is what the lookup uses to cut the code off the line.
        const QString codice = QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
        switch (n) {
        case 1:
        case 7:
        case 11:
        case 12:
        case 17:
            // An empty line holds the place, so that righe[n - 1] remains entry n for the lines
            // appended after it.
            righe << QString();
            break;
        default:
            // The brand index moves on only here, so brands skip the fixed entries: 6 gets
            // Epsilon, 8 gets Zeta, 10 gets Theta and 13 gets Iota. Twelve of the 17 numbers come
            // this way, exactly the size of kMarchi; taking a number out of the cases above needs
            // one more brand, or the index runs past the array.
            righe << codice + QStringLiteral("Insegna ") + QString::fromLatin1(kMarchi[marchio++]);
        }
    }
    // Read as UTF-8 because list 32 passes "01 Cessata Attività"; read as Latin-1, the accented
    // letter would turn into two wrong characters.
    righe[0] = QString::fromUtf8(voce01);
    righe[6] = QStringLiteral("07 Ditte Locali");
    righe[10] = QString::fromUtf8(voce11);
    righe[11] = QStringLiteral("12 Altri");
    righe[16] = QStringLiteral("17 Gelateria Artigianale");
    return righe;
}

// The four tables, built once on the first call. tabellaDistributore hands out pointers into this
// list, which hold because the list is const and lives until the program ends.
const QList<TabellaDistributore>& tabelleDistributore() {
    static const QList<TabellaDistributore> t{
        {29,
         "Tabella 1 - Classificazione Cliente",
         {"A1 Cliente Tradizionale ", "A2 Cliente Speciale", "A3 Non Definito", "A4 Non Definito",
          "A5 Cliente in giro a Tre"}},
        {30,
         "Tabella 2 - tipo Esercizio",
         {"A1 Stabilimento Balneare",
          "A2 circolo",
          "A3 Cinema",
          "A4 Buffet Stazione FFSS ",
          "A5 Buffet Aereoporti",
          "A6 Compagnie Marittime",
          "A7 Punti Vendita Centri Commerciali",
          "A8 Campeggio",
          "A9 Feste,Fiere,Congressi,Centri Comm.",
          "B0 Supermercati di Insegna",
          "B1 Centro Sportivo",
          "B2 Stadio",
          "B3 Palazzetti",
          "B4 Autodromi",
          "B5 Ippodromi",
          "B6 Parchi Diverimento",
          "B7 Villaggi Turistici",
          "B8 Circhi",
          "B9 Distributori Automatici",
          "C0 Distributori Benzina non autostrada",
          "C1 Punti Ristori Autostradali",
          "C2 Mense/Ristoranti/Pizzerie",
          "C3 Chioschi",
          "C4 Caserme",
          "C5 Ospedali",
          "C6 Ambulanti",
          "C7 Bar",
          "C8 Non Definito",
          "C9 Alberghi",
          "D0 Alimentari"}},
        {31, "Tabella 5 - Causale di Inserimento",
         righeConMarchi("01 Nuovo Cliente", "11 Anagrafica Partenza")},
        {32, "Tabella 6 - Causale di Cessazione",
         righeConMarchi("01 Cessata Attività", "11 Non Definito")},
    };
    return t;
}

// Finds a table by its list number, nullptr for a number outside 29 to 32. The three public
// functions on these tables go through here and test the pointer, which is how an unknown list
// becomes esito 1, an empty title or size 0.
const TabellaDistributore* tabellaDistributore(qint16 lista) {
    for (const TabellaDistributore& t : tabelleDistributore()) {
        if (t.numero == lista)
            return &t;
    }
    return nullptr;
}

// A mask entry: code, then the flags of the first sign and, when given, of the second.
QString maschera(const char* codice, std::initializer_list<int> primo,
                 std::initializer_list<int> secondo = {}, bool dueSegni = false) {
    // Turns field numbers counted from 1 into a text of 40 flags: {3} gives "001" followed by 37
    // zeros. A number must lie between 1 and 40, since it is used as an index without a check;
    // repeating one changes nothing.
    auto flags = [](std::initializer_list<int> campi) {
        QString f(40, u'0');
        for (int campo : campi)
            f[campo - 1] = u'1';
        return f;
    };
    // The codes have four letters, so the flag of field n of the first sign stands at index n + 3
    // of the mask, and that of the second sign at index n + 43.
    QString m = QString::fromLatin1(codice) + flags(primo);
    // dueSegni alone decides whether the second block is added, giving 84 characters instead of
    // 44. A second set passed without it is ignored.
    if (dueSegni)
        m += flags(secondo);
    return m;
}

} // namespace

// Expands kOperazioni once, on the first call, and returns the same list from then on. The static
// assertion on the table keeps its size equal to the published count, so adding an entry also
// means raising kNumeroCodiciOperazioneOlio.
const QList<CodiceOperazioneOlio>& codiciOperazioneOlio() {
    static const QList<CodiceOperazioneOlio> lista = [] {
        QList<CodiceOperazioneOlio> l;
        int numero = 0;
        for (const VoceOperazione& v : kOperazioni)
            l << componi(++numero, v);
        return l;
    }();
    return lista;
}

// Looks an operation up by number or code in one pass. The outputs are cleared before codice is
// compared, so codice must not be the same string object as either of them.
qint16 Leggi_Lista_Lista_Cod_Operazioni(const QString& codice, QString& descrizione,
                                        QString& configurazione) {
    descrizione.clear();
    configurazione.clear();
    // Answered before the search and with esito 0, so a caller that asks for the count gets a
    // success with an empty configurazione.
    if (codice == QLatin1String("0")) {
        descrizione = QString::number(kNumeroCodiciOperazioneOlio);
        return 0;
    }
    for (const CodiceOperazioneOlio& c : codiciOperazioneOlio()) {
        // No code in the table equals a sequence number, so testing both at once is not ambiguous.
        // "1" finds AP, the first entry, while "001" matches by code and finds entry 124.
        if (c.numero == codice || c.codice == codice) {
            descrizione = c.descrizione;
            configurazione = c.configurazione;
            return 0;
        }
    }
    return 1;
}

// In list 30 both "27" and "C7" give "C7 Bar". The whole line is returned, code included, with any
// closing blank it has in the table.
qint16 Leggi_Lista_Tabelle_Distributore(qint16 lista, const QString& codice, QString& riga) {
    riga.clear();
    const TabellaDistributore* t = tabellaDistributore(lista);
    if (!t)
        return 1;
    for (qsizetype i = 0; i < t->righe.size(); ++i) {
        const QString& r = t->righe[i];
        // The code is the part of the line before the first blank. In lists 31 and 32 it is the
        // entry number on two digits, so "7" matches by number and "07" by code, on the same line.
        // An empty codice matches nothing, because no line starts with a blank.
        if (QString::number(i + 1) == codice || r.section(u' ', 0, 0) == codice) {
            riga = r;
            return 0;
        }
    }
    return 1;
}

// The title is read as Latin-1, unlike the lines of the tables, so titles have to stay plain
// ASCII.
QString titoloTabellaDistributore(qint16 lista) {
    const TabellaDistributore* t = tabellaDistributore(lista);
    return t ? QString::fromLatin1(t->titolo) : QString();
}

// Gives the upper end for walking a list by number: for list 29 the entries asked for run from "1"
// to "5".
int dimensioneTabellaDistributore(qint16 lista) {
    const TabellaDistributore* t = tabellaDistributore(lista);
    return t ? static_cast<int>(t->righe.size()) : 0;
}

// Fills the origin texts so that index n holds the text starting with n on two digits, as index 12
// holds "12 DOP/IGP (Italia)". Index 0 is the "Tutte" choice and has no number.
void Leggi_Lista_Desc_Origine_Olio(ListaDescOlio& Lista_Desc_Olio) {
    static const char* const kOrigini[] = {"Tutte",
                                           "01 Italia",
                                           "02 Paese Comunitario",
                                           "03 Comunitario",
                                           "04 Paese Extra Comunitario",
                                           "05 Miscela di Oli di Oliva Comunitari",
                                           "06 Combinazione Stati Comunitari",
                                           "07 Miscela di Oli di Oliva non Comunitari",
                                           "08 Combinazione Stati Extra Comunitari",
                                           "09 Miscela di Oli Comunitari e non Comun.",
                                           "10 Combinazione Stati Extracom.ri e Comun.",
                                           "11 Olio (extra) vergine di oliva ottenuto.....",
                                           "12 DOP/IGP (Italia)",
                                           "13 Atto a divenire DOP/IGP (Italia)",
                                           "14 DOP/IGP (Estero)"};
    // The loop runs over the texts and not over the 21 elements. If one array is filled with
    // origins and then with categories, indices 11 to 14 still show origins, so a caller reusing
    // an array clears it first.
    for (std::size_t i = 0; i < std::size(kOrigini); ++i)
        Lista_Desc_Olio[i] = QString::fromLatin1(kOrigini[i]);
}

// Same layout as the origins, with ten categories after "Tutte". The index is again the number at
// the start of the text, so the lines must stay in this order.
void Leggi_Lista_Desc_Categorie_Olio(ListaDescOlio& Lista_Desc_Olio) {
    static const char* const kCategorie[] = {"Tutte",
                                             "01 Olio di Oliva Vergine",
                                             "02 Olio Extra Vergine di Oliva",
                                             "03 Olio Non Classificato",
                                             "04 Olio Lampante",
                                             "05 Olio di Oliva",
                                             "06 Olio di Oliva Raffinato",
                                             "07 Olio di Sansa Oliva",
                                             "08 Olio di Sansa Greggio",
                                             "09 Olio di Sansa Raffinato",
                                             "10 Olio di Semi"};
    for (std::size_t i = 0; i < std::size(kCategorie); ++i)
        Lista_Desc_Olio[i] = QString::fromLatin1(kCategorie[i]);
}

// Writes the default masks in the order listed here, AUCO in element 1 and APRT in element 14. A
// caller can tell one-sided from two-sided operations by length, 44 or 84 characters.
void Lista_Campi_Obbligatori_Cau_Mipaaf(ListaMaschereMipaaf& elenco) {
    // PERD has the same single field on both signs and still passes the second set, because a
    // one-sided mask would have no flags at all for the other sign. IMBO shows why the sides are
    // kept apart: field 31 is set on the first sign, field 30 on the second.
    const QString maschere[] = {
        maschera("AUCO", {3}),
        maschera("CASD", {3}),
        maschera("CERT", {3, 4, 5, 22, 25, 26}, {3, 4, 5, 22}, true),
        maschera("DERI", {3, 4, 5, 22}, {3, 4, 5, 22}, true),
        maschera("ETIC", {3, 5, 22, 31}, {3, 5, 22, 31}, true),
        maschera("GIIN", {3}),
        maschera("IMBO", {3, 5, 22, 31}, {3, 5, 22, 30}, true),
        maschera("PERD", {3}, {3}, true),
        maschera("SFEC", {3, 4, 5, 10, 22}, {3, 4, 5, 10, 22, 29}, true),
        maschera("SUPE", {3, 5, 22}),
        maschera("TAGL", {3, 5, 10, 22, 30}, {3, 5, 10, 22, 30}, true),
        maschera("TRSO", {3, 5, 22, 30}, {3, 5, 22, 30}, true),
        maschera("USSD", {3}),
        maschera("APRT", {3, 5, 22, 29, 30}, {3, 5, 22, 30}, true),
    };
    // Shifted by one, so element 0 is left as the caller had it. The 14 masks exactly fill the
    // rest of the 15 elements; one more needs a larger ListaMaschereMipaaf.
    for (std::size_t i = 0; i < std::size(maschere); ++i)
        elenco[i + 1] = maschere[i];
}

// Holds the 14 codes that have a mask, in another order, plus ZZZZ and YYYY, which have none. A
// position in this list is therefore no index into the masks: CERT is sixth here and element 3
// there.
const QStringList& codiciMipaafTipodoc() {
    static const QStringList codici{"GIIN", "CASD", "USSD", "IMBO", "TAGL", "CERT", "AUCO", "PERD",
                                    "SFEC", "ETIC", "SUPE", "DERI", "TRSO", "APRT", "ZZZZ", "YYYY"};
    return codici;
}
