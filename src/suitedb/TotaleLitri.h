#pragma once

// Carica_Tot_Litri: what a storage vessel holds at the end of a period, on the vessel movement
// scan (its rows, signs, conversion and rounding), with the depot, origin and category filters
// and the lot of the newest load.
//
//   CacheLetture cache(contesto);
//   RichiestaTotLitri r;
//   r.deposito = "001";  r.recipiente = "V1";  r.dataDa = "20260101";  r.dataA = "20261231";
//   r.settore = 1;  r.densitaOlio = "0,916";  r.cercaLotto = true;
//   const TotLitri t = Carica_Tot_Litri(cache, r);   // t.totale, t.lotto
//   riporta(contesto, t.fallimenti);

#include "suitedb/MovimentiRecipiente.h"

#include <QString>

class CacheLetture;

inline const QString kTuttiIDepositi = QStringLiteral("999");

struct RichiestaTotLitri {
    QString deposito = kTuttiIDepositi; // "999": every depot
    int posizioneOrigine = 0;           // 0 or less: no test
    int posizioneCategoria = 0;         // 0 or less: no test
    QString recipiente;
    QString dataDa; // yyyymmdd, included
    QString dataA;  // yyyymmdd, included
    bool cercaLotto = false;
    qint16 settore = 0; // 0 wine (litres), 1 oil (kilograms)
    QString densitaOlio;
    const PosizioniOrigini* origini = nullptr; // see RichiestaMovimentiRecipiente
};

struct TotLitri {
    qint16 esito = Esito::kTrovato; // kErroreDb after a failed read
    double totale = 0;
    // "0" without a lot request or without a load row; else the lot of the newest load that
    // has one, "" when none has.
    QString lotto = QStringLiteral("0");
    // The scan's failures in order (ScansioneRecipiente::fallimenti), for the caller to show.
    std::vector<Fallimento> fallimenti;
};

TotLitri Carica_Tot_Litri(CacheLetture& cache, const RichiestaTotLitri& richiesta);

struct TotaliLitri {
    // The vessels of codici, each with what Carica_Tot_Litri would give it but its failures.
    std::map<QString, TotLitri> totali;
    // The failures of every vessel in the order they happened, for the caller to show.
    std::vector<Fallimento> fallimenti;
};

// The totals of many vessels with one read of the period's rows; richiesta.recipiente is not
// used.
TotaliLitri Carica_Tot_Litri_Recipienti(CacheLetture& cache, const RichiestaTotLitri& richiesta,
                                        const QStringList& codici);
