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
//     riporta(contesto, s.fallimenti);
//     for (const MovimentoRecipiente& m : s.movimenti) ...; s.totale; s.lotto
//
// Options of the vessel windows: the oil origin and category positions (the article's origin
// in des_campo_libero19, its Tp_Ori and Ex_Ori), a starting balance, the bulk subgroup check
// (each row tells whether its article is outside it) and each row's own lot.

#include "hostdb/Esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class CacheLetture;
struct ContestoHost;

// The positions of an oil origin in the fixed origin (Tp_Ori) and category (Ex_Ori) lists.
struct PosizioniOrigine {
    int tipo = 0;
    int categoria = 0;
};
// Cod_Ori (trimmed) -> its positions.
using PosizioniOrigini = std::map<QString, PosizioniOrigine>;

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

    // Above 0: only the rows whose article's origin has this Tp_Ori (1-14) / Ex_Ori (1-10); an
    // article without an origin fails every active filter.
    int posizioneOrigine = 0;
    int posizioneCategoria = 0;
    // The origins' positions when the caller holds them (a view that scans many vessels);
    // nullptr: read once by the scan when a filter is active.
    const PosizioniOrigini* origini = nullptr;
    // The balance the total starts from, rounded to two decimals.
    double saldoIniziale = 0;
    // The bulk subgroup: each row tells whether its article's cod_sgrumerc differs.
    std::optional<QString> sottogruppoSfuso;
    // Each row's own lot (Cod_Lotto of its lot row).
    bool lottoDiOgniRiga = false;
    // The totals alone: no rows are listed (ScansioneRecipiente::movimenti stays empty).
    bool soloTotali = false;
    // Only the rows whose head has this document type (cod_tipodoc).
    std::optional<QString> soloTipoDocumento;
};

struct MovimentoRecipiente {
    QDate dat_movimento;
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
    QString Cod_Art;
    QString Cod_Caumag;
    QString segno;              // the cause's ind_qta_esistenza, trimmed: never empty
    double quantita = 0;        // the converted quantity; 0 for a row that cannot be converted
    QString cod_clifor_c;       // the head's party, trimmed
    QString ora_movimento;      // the head's time, trimmed
    bool convertita = true;     // false: the conversion refused the row, which does not count
    bool fuoriSfuso = false;    // with sottogruppoSfuso: the article is outside that subgroup
    QString numeroDocumento;    // the head's Des_Num_Doc, then "/" and the series when it has one
    QDate Dat_Doc;              // the row's document date
    QString Cod_Lotto;          // with lottoDiOgniRiga: the row's lot, "" for none
    QString cod_tipodoc;        // the head's document type, trimmed
    QDate dataDocumentoTestata; // the head's Dat_Doc

    bool carico() const { return segno == QLatin1String("+"); }
};

struct LottoRecipiente {
    QString Cod_Lotto;
    std::optional<double> valoreUnitario; // value / quantity of the lot row, two decimals
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
};

struct ScansioneRecipiente {
    // kErroreDb after a failed read of the scan: what was read before it stays.
    qint16 esito = Esito::kTrovato;
    // The rows whose cause has a sign, in the order asked for.
    std::vector<MovimentoRecipiente> movimenti;
    // "+" adds, any other sign subtracts, rounded to two decimals after each row.
    double totale = 0;
    // With cercaLotto: the lot of the first load row, in scan order, that has a lot row.
    std::optional<LottoRecipiente> lotto;
    // Whether a load row ("+") was counted.
    bool caricoTrovato = false;
    // The failures in the order they happened, for the caller to show: the conversion's of
    // each row it refused (the scan goes on), then a failed read.
    std::vector<Fallimento> fallimenti;

    bool errore() const { return esito == Esito::kErroreDb; }
};

// A row whose cause is missing or has no sign is neither listed nor counted. A row that
// cannot be converted is listed with 0 and left out of the total, the conversion's failure
// kept. A failed read gives a failure under the request's routine. Nothing is shown.
ScansioneRecipiente scansionaMovimentiRecipiente(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta);

struct ScansioneRecipienti {
    // Each code given, as scansionaMovimentiRecipiente would give it but for its failures.
    std::map<QString, ScansioneRecipiente> recipienti;
    // The failures of every vessel in the order they happened, for the caller to show.
    std::vector<Fallimento> fallimenti;
};

// The same scan for many vessels at once (one read of the period's rows); richiesta.Cod_Rec is
// not used.
ScansioneRecipienti scansionaMovimentiRecipienti(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta,
                                                 const QStringList& codici);

// The positions of every oil origin; an origin table that does not exist gives none, without
// a message. A failure comes back under the routine given, for the caller to report.
Lettura<PosizioniOrigini> leggiPosizioniOrigini(const ContestoHost& contesto,
                                                const QString& routine);
