#pragma once

// Calcola_Saldo_Contenitore: the balance of storage vessels over a period of the vessel list
// window, the article of each one's newest load and, for the carry-over, each bulk article's
// balance, on the vessel movement scan (one read of the period's rows for all the vessels).
//
//   CacheLetture cache(contesto);
//   RichiestaSaldoContenitore r;
//   r.dataInizio = "20260101";  r.dataFine = "20261231";  r.settore = 0;  // 99: no density
//   const SaldiContenitori s = Calcola_Saldo_Contenitori(cache, r, {"V1", "V2"});
//   riporta(contesto, s.fallimenti);
//   s.saldi.at("V1").saldo;  s.saldi.at("V1").ultimoArticolo;  s.saldi.at("V1").avvisi

#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class CacheLetture;

struct RichiestaSaldoContenitore {
    QString dataInizio;                       // yyyymmdd, included
    QString dataFine;                         // yyyymmdd, included
    QString deposito = QStringLiteral("999"); // "999": every depot
    QString cliFor;                           // "": every party
    std::optional<QString> soloTipoDocumento; // Solo_Apertura: the opening document type
    std::optional<QString> sottogruppoSfuso;  // rows outside it give a warning
    qint16 settore = 0;                       // 0 wine, 1 oil, 99 no conversion by density
    QString densitaOlio;
    QStringList articoliSfusi; // the carry-over list: balances of these articles
};

struct SaldoContenitore {
    qint16 esito = Esito::kTrovato; // kErroreDb after a failed read
    double saldo = 0;
    QString ultimoArticolo; // the article of the newest load, "" without one
    // Balance of each article of articoliSfusi moved in the vessel (others absent: 0).
    std::map<QString, double> saldiArticoli;
    // "Attenzione!! L'Articolo <...> ... Controllare!!" for each row outside the subgroup.
    QStringList avvisi;
};

struct SaldiContenitori {
    std::map<QString, SaldoContenitore> saldi; // each code given
    // The scan's failures in the order they happened, for the run to show before the warnings.
    std::vector<Fallimento> fallimenti;
};

SaldiContenitori Calcola_Saldo_Contenitori(CacheLetture& cache,
                                           const RichiestaSaldoContenitore& richiesta,
                                           const QStringList& codici);
