#pragma once

// The opening-balance carry-over: the year-end balance of each bulk article in each storage
// vessel goes into the new year's opening rows of the depot, either by giving a row without
// vessel to the vessel (same quantity) or by splitting it (a new row for the vessel). The
// whole run is one transaction.
//
//   const auto sfusi = Carica_Lista_Articoli_Sfusi(host, "VIN", "SFU");
//   RichiestaRipresaSaldi r{"2026", "001", "001"};
//   if (const auto f = Riprendi_Saldi(host, r, {{"V1", "ROSSO", 60}, ...})) ... // rolled back

#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct ContestoHost;

// The bulk articles (cod_grumerc = gruppo, cod_sgrumerc = sottogruppo, ind_tiporiga "A") in
// code order. A failure comes back unreported, under Carica_Lista_Articoli_Sfusi, with the list
// read so far.
Lettura<QStringList> Carica_Lista_Articoli_Sfusi(const ContestoHost& contesto,
                                                 const QString& gruppo, const QString& sottogruppo);

struct RichiestaRipresaSaldi {
    QString anno;            // the new stock year
    QString deposito;        // cod_dep_mov of the opening heads
    QString tipoDocApertura; // cod_tipodoc of the opening heads
};

// One article's balance in one vessel at the end of the previous year.
struct SaldoDaRiprendere {
    QString Cod_Rec;
    QString Cod_Art;
    double saldo = 0;
};

// The progress text shown while one balance is carried over:
// "Esame movimenti Art.<ART> su Cont.<V1>".
QString testoEsameMovimenti(const SaldoDaRiprendere& saldo);
// Told the progress text before each balance other than 0 is carried over.
using AvanzamentoRipresa = std::function<void(const QString&)>;

// Carries every balance (in the order given) into the opening rows, in one transaction. The
// failure, once the transaction has been rolled back (nothing is written), unreported.
std::optional<Fallimento> Riprendi_Saldi(const ContestoHost& contesto,
                                         const RichiestaRipresaSaldi& richiesta,
                                         const std::vector<SaldoDaRiprendere>& saldi,
                                         const AvanzamentoRipresa& avanzamento = {});
