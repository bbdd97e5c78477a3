#pragma once

// The stock-movement rows of one storage vessel in a period, signed by their cause and
// converted to litres (wine) or kilograms (oil), with the running content. One query reads
// the rows with their cause's sign and their head's party and time; the conversion reads the
// articles and units through the run's CacheLetture.
//
// Usage:
//     CacheLetture cache(contesto);
//     RichiestaMovimentiRecipiente r;
//     r.Cod_Rec = "V1";
//     r.dataInizio = "20260101"; // yyyymmdd, both ends included
//     r.dataFine = "20261231";
//     r.deposito = "001";        // std::nullopt for every depot
//     r.settore = 0;             // 0 wine, 1 oil
//     const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
//     for (const MovimentoRecipiente& m : s.movimenti) ...; s.totale; s.lotto

#include "hostdb/Esito.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class CacheLetture;

// The order of the rows of one day (the days always newest first).
enum class OrdineNelGiorno { MovimentoCrescente, MovimentoDecrescente };

struct RichiestaMovimentiRecipiente {
    QString Cod_Rec;    // compared with des_campo_libero4 of the rows
    QString dataInizio; // yyyymmdd, included
    QString dataFine;   // yyyymmdd, included
    // cod_dep_mov; nullopt: every depot (the "999" of the vessel windows)
    std::optional<QString> deposito;
    qint16 settore = 0; // the conversion's sector: 0 wine (litres), 1 oil (kilograms)
    QString densitaOlio;
    OrdineNelGiorno ordine = OrdineNelGiorno::MovimentoCrescente;
    QString soloCliFor;      // "" every row; else only the rows whose head has this party
    bool cercaLotto = false; // the lot of the newest load row that has one
    // The routine named in the error reports.
    QString routine = QStringLiteral("Carica_Lista_Operazioni");
};

struct MovimentoRecipiente {
    QDate dat_movimento;
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
    QString Cod_Art;
    QString Cod_Caumag;
    QString segno;         // the cause's ind_qta_esistenza, trimmed: never empty
    double quantita = 0;   // the converted quantity; 0 for a row that cannot be converted
    QString cod_clifor_c;  // the head's party, trimmed
    QString ora_movimento; // the head's time, trimmed

    bool carico() const { return segno == QLatin1String("+"); }
};

struct LottoRecipiente {
    QString Cod_Lotto;
    std::optional<double> valoreUnitario; // value / quantity of the lot row, two decimals
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
};

struct ScansioneRecipiente {
    // kErroreDb after a reported error of the scan: what was read before it stays.
    qint16 esito = Esito::kTrovato;
    // The rows whose cause has a sign, in the order asked for.
    std::vector<MovimentoRecipiente> movimenti;
    // "+" adds, any other sign subtracts, rounded to two decimals after each row.
    double totale = 0;
    // With cercaLotto: the lot of the first load row, in scan order, that has a lot row.
    std::optional<LottoRecipiente> lotto;

    bool errore() const { return esito == Esito::kErroreDb; }
};

// A row whose cause is missing or has no sign is neither listed nor counted. A row that
// cannot be converted is reported by the conversion and counts 0. A failed read is reported
// under the request's routine.
ScansioneRecipiente scansionaMovimentiRecipiente(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta);
