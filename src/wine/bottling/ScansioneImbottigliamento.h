#pragma once

// The scan of a bottling register run: the movement heads of the period in date order with
// their rows in row order (one streamed join), each row of a taken head through the selection
// and then totalled (cask unloads), handed to the control totals (control print) or printed as
// register lines. The marks of a final print are only collected: the run
// stores them with its totals and progress.
//
//   ScansioneImbottigliamento scansione(cache, azienda, dialoghi, parametri, selezione, stampa,
//                                       [&](const Fallimento& f) { riporta(dialoghi, f); });
//   if (!scansione.Esamina_MG_MOVMAGR(corsa, totali)) ...stop: errore(), a failure handed to
//                                                      mostra or the writer's false...
//   scansione.marche();   // the marks of the rows, for the marks writer

#include "platform/Db.h"
#include "registers/MarcheStampate.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"
#include "wine/bottling/SelezioneImbottigliamento.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CacheLetture;
class Dialoghi;
struct MovimentoImbottigliamento;

struct ParametriScansioneImb {
    QDate dal;
    QDate al;
    qint16 Tstampa = 0; // 0 trial, 1 final, 2 control
    ImpostazioniRigaImb riga;
    QString separatore; // heading line 5, after the lines of a movement
};

class ScansioneImbottigliamento {
public:
    using Chiave = std::pair<qint32, qint32>; // prg_movimento, prg_movimento_riga

    ScansioneImbottigliamento(CacheLetture& cache, Db& azienda, Dialoghi& dialoghi,
                              const ParametriScansioneImb& parametri,
                              SelezioneImbottigliamento& selezione,
                              std::function<bool(const QString&)> stampa,
                              std::function<void(const Fallimento&)> mostra,
                              std::function<void(const QString&)> pannello = {})
        : cache_(cache), azienda_(azienda), dialoghi_(dialoghi), parametri_(parametri),
          selezione_(selezione), stampa_(std::move(stampa)), mostra_(std::move(mostra)),
          pannello_(std::move(pannello)) {}

    // mostra takes the failures of a row, in order, as soon as its step returned (no
    // transaction is open during the scan): all but a stopping one left the row to go on
    // without what they read.
    // false when a database error stopped the scan (in errore(), or a reader's, handed to the
    // run: errore() ok) or the writer of the lines returned false.
    bool Esamina_MG_MOVMAGR(CorsaRegistroImb& corsa, TotaliFormati& totali);
    const DbError& errore() const { return errore_; }
    // The marks a final print gives the rows it handled.
    const MarcheStampate& marche() const { return marche_; }

private:
    // One head and its rows; false stops the scan.
    bool movimento(MovimentoImbottigliamento& m, CorsaRegistroImb& corsa, TotaliFormati& totali);
    // A row's step returned: its failures to the run.
    void consegna();

    CacheLetture& cache_;
    Db& azienda_;
    Dialoghi& dialoghi_;
    const ParametriScansioneImb& parametri_;
    SelezioneImbottigliamento& selezione_;
    std::function<bool(const QString&)> stampa_;
    std::function<void(const Fallimento&)> mostra_;
    std::function<void(const QString&)> pannello_;
    DbError errore_;
    std::vector<Fallimento> fallimenti_; // of the row being treated
    MarcheStampate marche_;
};
