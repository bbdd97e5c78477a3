#pragma once
// What the builders of the parties, articles, vessels and vineyards files take from the run:
// records "030" and "031", the kind of print and the period.

#include <QChar>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <vector>

struct ParametriFileMipaaf {
    QString cuaa; // trimmed
    QChar separatore = u';';
    QString clienteConsumatoriFinali; // trimmed
    bool esportaSempreClifor = false;
    bool esportaSempreArticoli = false;
    // Goods group of the wine articles, then the bulk, packaged and bottled subgroups.
    QString gruppoVini;
    QString sottogruppoSfuso;
    QString sottogruppoConfezionato;
    QString sottogruppoImbottigliato;
    bool definitiva = false; // "Stampa Registro in Definitiva": the marks are kept
    QString dataInizialeRov; // first day of the period, yyyymmdd
};

// A party or article a final run wrote, for its sent mark.
struct VoceInvioMipaaf {
    QString codice;
    QVariant flagLetto;  // a party's val_campo_libero9 as the run read it
    bool sempre = false; // written whatever its flag ("Esporta Sempre"): marked whatever it holds
    qint32 riga = 0;     // its record's line in its file, 0 the first
};

// The sent marks a final run claims with its own final writes (one transaction): the parties
// and the articles it wrote, in the order written.
struct MarcheInvioMipaaf {
    std::vector<VoceInvioMipaaf> anagrafiche;
    std::vector<VoceInvioMipaaf> articoli;
    bool vuote() const { return anagrafiche.empty() && articoli.empty(); }
};
