#pragma once
// What the builders of the parties, articles, vessels and vineyards files take from the run:
// records "030" and "031", the kind of print and the period.

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <array>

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

// The sent marks a final run stores with its own final writes (one transaction): the new
// val_campo_libero9 of each party and the articles whose flg_trasf becomes 1.
struct MarcheInvioMipaaf {
    QHash<QString, qint32> anagrafiche;
    QSet<QString> articoli;
    bool vuote() const { return anagrafiche.isEmpty() && articoli.isEmpty(); }
};
