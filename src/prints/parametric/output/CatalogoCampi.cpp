#include "prints/parametric/output/CatalogoCampi.h"

namespace CatalogoCampi {

const std::array<Campo, kCodici> kCampi{{
    {"Progressivo", 4, "N.Rig.", "", Cornice::Anagrafe},                               // 00
    {"COD. ARTICOLO", 15, "Cod.Articolo", "", Cornice::Anagrafe},                      // 01
    {"Descr.Articolo(*)", 40, "Descrizione Articolo", "", Cornice::Anagrafe},          // 02
    {"Unita misura(*)", 3, "UM", "", Cornice::Anagrafe},                               // 03
    {"Descriz. estesa", 90, "Descrizione Estesa", "", Cornice::Anagrafe},              // 04
    {"Ubicazione", 20, "Ubicazione", "", Cornice::Anagrafe},                           // 05
    {"Cod.Reparto", 5, "Reparto", "", Cornice::Anagrafe},                              // 06
    {"Codice Iva", 3, "Cod", "Iva", Cornice::Anagrafe},                                // 07
    {"Gruppo Merceol.", 3, "Gruppo", "Merc.", Cornice::Anagrafe},                      // 08
    {"Sotto Gruppo M.", 3, "SGruppo", "Merc.", Cornice::Anagrafe},                     // 09
    {"Nomenclatura", 10, "Nomenclatura", "Combinata", Cornice::Anagrafe},              // 10
    {"Nazione Origine", 3, "Nazione", "Origine", Cornice::Anagrafe},                   // 11
    {"Massa Unitaria", 6, "Massa", "Unitaria", Cornice::Anagrafe},                     // 12
    {"Flag Gest.Lotti", 2, "Ges.", "Lotti", Cornice::Anagrafe},                        // 13
    {"Flag Gest.Matricole", 2, "Ges.", "Matr.", Cornice::Anagrafe},                    // 14
    {"Peso Lordo", 8, "Peso", "Lordo", Cornice::Anagrafe},                             // 15
    {"Peso Netto", 8, "Peso", "Netto", Cornice::Anagrafe},                             // 16
    {"Fornitore Abituale", 6, "Cod.", "Fornitore", Cornice::Anagrafe},                 // 17
    {"Scorta Minima", 10, "Scorta Minima", "Minima", Cornice::Anagrafe},               // 18
    {"C.Partita Costo", 8, "C.Partita", "Costo", Cornice::Anagrafe},                   // 19
    {"C.Partita Ric. (*)", 8, "C.Partita", "Ricavo", Cornice::Anagrafe},               // 20
    {"DT Art.Obsoleto", 10, "Data", "Obsoleto", Cornice::Anagrafe},                    // 21
    {"Costo Standard", 10, "Costo", "Standard", Cornice::Anagrafe},                    // 22
    {"% Ricarico", 10, "  %   ", "Ricarico", Cornice::Anagrafe},                       // 23
    {"Cat.Vino/Origine", 15, "Categoria", "Vino/Orig.", Cornice::Anagrafe},            // 24
    {"Lotto su Articolo", 15, "Lotto su", "Articolo", Cornice::Anagrafe},              // 25
    {"Formato Q/lutem", 8, "Formato", "", Cornice::Anagrafe},                          // 26
    {"Grado Alcolico", 8, "Grado  ", "Alcolico", Cornice::Anagrafe},                   // 27
    {"Gruppo Statistico", 4, "Gruppo", "Stat. ", Cornice::Anagrafe},                   // 28
    {"Deposito Mov.", 3, "Dep.", "Mov.", Cornice::Anagrafe},                           // 29
    {"", 7, "Listino", "", Cornice::Listini},                                          // 30
    {"", 7, "Listino", "", Cornice::Listini},                                          // 31
    {"", 7, "Listino", "", Cornice::Listini},                                          // 32
    {"", 7, "Listino", "", Cornice::Listini},                                          // 33
    {"", 7, "Listino", "", Cornice::Listini},                                          // 34
    {"% Sconti", 7, "", "", Cornice::Listini},                                         // 35
    {"% Ric. Presunto", 7, "", "", Cornice::Listini},                                  // 36
    {"Des.Campo L.1(*)", 80, "Campo libero 1", "Campo 1", Cornice::Contabile},         // 37
    {"Des.Campo L.2(*)", 30, "Campo libero 2", "Campo 2", Cornice::Contabile},         // 38
    {"Des.Campo L.3(*)", 30, "Campo libero 3", "Campo 3", Cornice::Contabile},         // 39
    {"Des.Campo L.4(*)", 15, "Campo libero 4", "Campo 4", Cornice::Contabile},         // 40
    {"Valore da Contratto(*)", 9, "Valore da", "Contratto", Cornice::Contabile},       // 41
    {"Costo del Venduto  (*)", 9, "C.Venduto", "", Cornice::Contabile},                // 42
    {"Des.Campo L.5(*)", 15, "Campo libero 5", "Campo 5", Cornice::Contabile},         // 43
    {"Qta Assegnato(**)", 8, "Quantità", "Assegnata", Cornice::Contabile},             // 44
    {"Val Assegnato(**)", 10, "Valore", "Assegnato", Cornice::Contabile},              // 45
    {"Qta Evaso (**)", 8, "Quantità", "Evasa", Cornice::Contabile},                    // 46
    {"Val Evaso (**)", 10, "Valore", "Evaso", Cornice::Contabile},                     // 47
    {"Qta da Evadere(**)", 8, "Quantità", "da Evadere", Cornice::Contabile},           // 48
    {"Val da Evadere(**)", 10, "Valore", "da Evadere", Cornice::Contabile},            // 49
    {"Ind.Cli/For.", 2, "Ind.", "CF", Cornice::Movimenti},                             // 50
    {"Cod.Cli/For.", 6, "Codice", "Cli/Fo", Cornice::Movimenti},                       // 51
    {"Tipo Documento", 3, "Tp.", "Doc", Cornice::Movimenti},                           // 52
    {"Num. Docum.", 10, "Numero", "Docum.", Cornice::Movimenti},                       // 53
    {"Data Docum.", 10, "Data  ", "Documento", Cornice::Movimenti},                    // 54
    {"Causale Mag.", 3, "Cau", "Mag", Cornice::Movimenti},                             // 55
    {"Sconto 1", 6, "Sconto", "N.ro 1", Cornice::Movimenti},                           // 56
    {"Sconto 2", 6, "Sconto", "N.ro 2", Cornice::Movimenti},                           // 57
    {"Num.Colli", 6, "Numero", "Colli ", Cornice::Movimenti},                          // 58
    {"Cod.Iva", 3, "Cod", "Iva", Cornice::Movimenti},                                  // 59
    {"Qta Fabbisogno", 8, "Fabbisogno", "Produzione", Cornice::Contabile},             // 60
    {"Qta da Produrre", 8, "Quantità", "da Produrre", Cornice::Contabile},             // 61
    {"Qta in Lavoraz.", 8, "Quantità", "in lavorazione", Cornice::Contabile},          // 62
    {"Qta Imp.Produz.", 8, "Quantità", "Imp.Produzione", Cornice::Contabile},          // 63
    {"Val Imp.Produz.", 10, "Valore", "Imp.Produzione", Cornice::Contabile},           // 64
    {"Qta Impegnata", 8, "Quantità", "Impegnata", Cornice::Contabile},                 // 65
    {"Val Impegnato", 10, "Valore", "Impegnato", Cornice::Contabile},                  // 66
    {"Qta Ordinata", 8, "Quantità", "Ordinata", Cornice::Contabile},                   // 67
    {"Val Ordinato", 10, "Valore", "Ordinato", Cornice::Contabile},                    // 68
    {"DISPONIBILITA'", 8, "Disponibilità", "", Cornice::Contabile},                    // 69
    {"Cod. Attività", 6, "Cod.Attività", "", Cornice::Contabile},                      // 70
    {"Esercizio", 4, "Esercizio", "", Cornice::Contabile},                             // 71
    {"Deposito Mov.", 3, "Dep.", "", Cornice::Contabile},                              // 72
    {"Codice Cli/For", 6, "Cod.", "CliFor", Cornice::Contabile},                       // 73
    {"Giacenza Iniziale(*)", 8, "Giacenza", "Iniziale", Cornice::Contabile},           // 74
    {"Val Giacenza Iniz.(*)", 10, "Valore Gia.", "Iniziale", Cornice::Contabile},      // 75
    {"Carichi Fornitori(*)", 8, "Carichi", "Fornitori", Cornice::Contabile},           // 76
    {"Val Carichi Fornit(*)", 10, "Valore Car.", "Fornitori", Cornice::Contabile},     // 77
    {"Carichi Interni(*)", 8, "Carichi", "Interni", Cornice::Contabile},               // 78
    {"Val Carichi Interni(*)", 10, "Valore Car.", "Interni", Cornice::Contabile},      // 79
    {"Carichi da Rettifiche", 8, "Carichi", "Rettifiche", Cornice::Contabile},         // 80
    {"Val Carichi Rettifiche", 10, "Valore Car.", "Rettifiche", Cornice::Contabile},   // 81
    {"Altri Carichi(*)", 8, "Carichi", "Altri", Cornice::Contabile},                   // 82
    {"Val Altri Carichi(*)", 10, "Valore Car.", "Altri", Cornice::Contabile},          // 83
    {"Scarichi Clienti(*)", 8, "Scarichi", "Clienti", Cornice::Contabile},             // 84
    {"Val Scarichi Clienti(*)", 10, "Valore Scar.", "Clienti", Cornice::Contabile},    // 85
    {"Scarichi Interni(*)", 8, "Scarichi", "Interni", Cornice::Contabile},             // 86
    {"Val Scarichi Interni(*)", 10, "Valore Scar.", "Interni", Cornice::Contabile},    // 87
    {"Scarichi da rettifiche", 8, "Scarichi", "Rettifiche", Cornice::Contabile},       // 88
    {"Val Scarichi Rettifiche", 10, "Valore Scar.", "Rettifiche", Cornice::Contabile}, // 89
    {"Altri Scarichi(*)", 8, "Scarichi", "Altri", Cornice::Contabile},                 // 90
    {"Val Altri Scarichi(*)", 10, "Valore Scar.", "Altri", Cornice::Contabile},        // 91
    {"ESISTENZA", 8, "ESISTENZA", "", Cornice::Contabile},                             // 92
    {"Ult.Costo Acquisto", 10, "Ultimo Costo", "Acquisto", Cornice::Contabile},        // 93
    {"Flag Coerenza Esistenza", 2, "Ctr", "", Cornice::Contabile},                     // 94
    {"Qta Campo Libero 14(*)", 8, "Quantità", "Campo 14", Cornice::Contabile},         // 95
    {"Qta Campo Libero 15(*)", 8, "Quantità", "Campo 15", Cornice::Contabile},         // 96
    {"Qta Campo Libero 16(*)", 8, "Quantità", "Campo 16", Cornice::Contabile},         // 97
    {"Qta Campo Libero 17(*)", 8, "Quantità", "Campo 17", Cornice::Contabile},         // 98
    {"Des.Campo L.6(*)", 15, "Campo libero 6", "Campo 6", Cornice::Contabile},         // 99
}};

const Campo* campo(int codice) {
    if (codice < 0 || codice >= kCodici)
        return nullptr;
    return &kCampi[static_cast<size_t>(codice)];
}

QString casella(int codice) {
    const Campo* c = campo(codice);
    return c ? QString::fromUtf8(c->casella) : QString();
}

QString intestazione1(int codice) {
    const Campo* c = campo(codice);
    return c ? QString::fromUtf8(c->intestazione1) : QString();
}

QString intestazione2(int codice) {
    const Campo* c = campo(codice);
    return c ? QString::fromUtf8(c->intestazione2) : QString();
}

int larghezza(int codice) {
    const Campo* c = campo(codice);
    return c ? c->larghezza : 0;
}

QString titoloCornice(Cornice cornice) {
    switch (cornice) {
    case Cornice::Anagrafe:
        return QStringLiteral("Dati in stampa da Anagrafe Articoli");
    case Cornice::Listini:
        return QStringLiteral("Dati in Stampa da listini");
    case Cornice::Contabile:
        return QStringLiteral("Dati in stampa da Contabile  Articoli");
    case Cornice::Movimenti:
        return QStringLiteral("Da Movimenti Magazz.");
    }
    return QString();
}

QString campoLibero(int codice) {
    if (codice >= 37 && codice <= 40)
        return QStringLiteral("des_campo_libero%1").arg(codice - 36);
    if (codice == 43)
        return QStringLiteral("des_campo_libero5");
    if (codice == 99)
        return QStringLiteral("des_campo_libero6");
    if (codice >= 95 && codice <= 98)
        return QStringLiteral("qta_campo_libero%1").arg(codice - 81);
    return QString();
}

} // namespace CatalogoCampi
