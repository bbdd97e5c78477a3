#pragma once

// Which movement heads and rows the bottling register takes. The head filter keeps the heads
// of the register's document types and moves the date of the last bottling; the row filter
// keeps the rows of the depot, of the printed state and of the articles the register counts,
// completes a Null printed flags text in the host, lists the row's format and gives the
// format its zero totals row the first time a depot and year meet it.
//
//   SelezioneImbottigliamento selezione(cache, azienda, regole, totali, scriviLog);
//   if (selezione.Filtra_Testate_Documenti(testa.cod_tipodoc, dataMovimento) == 1) continue;
//   const auto salta = selezione.Filtra_Righe_Documenti(testa, riga);
//   if (!salta.ok()) ...stop...; if (salta.valore == 1) continue;

#include "hostdb/Esito.h"
#include "platform/Db.h"
#include "registers/MarcheStampate.h"
#include "registers/ProgressiviFormati.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class CacheLetture;

struct RegoleSelezioneImb {
    QStringList tipiRegistro;                  // the five types of record "001"
    std::array<QString, 2> tipiScaricoBotte{}; // the two cask-unload types
    QString Data_Finale_Rov;                   // yyyymmdd
    bool tuttiDepositi = false;
    QString CodDepSel;
    qint16 Tstampa = 0; // 0 trial, 1 final, 2 control
    bool RiStampa = false;
    bool Solo_Riepilogo = false;
    QString Cat_Art = QStringLiteral("0");
    QString Grp_Mer;

    bool scaricoBotte(const QString& tipoDoc) const;
};

struct EsitoFiltroImb {
    qint16 Salta = 0; // 0 the row counts, 1 it is skipped, Esito::kErroreDb a read failed
    DbError errore;   // a failed write, to report
    // The failed reads in order (the last one with kErroreDb), unreported: the scan shows them.
    std::vector<Fallimento> fallimenti{};

    bool ok() const { return errore.ok() && Salta != Esito::kErroreDb; }
};

class SelezioneImbottigliamento {
public:
    SelezioneImbottigliamento(CacheLetture& cache, Db& azienda, const RegoleSelezioneImb& regole,
                              TotaliFormati& totali, std::function<void(const QString&)> scriviLog)
        : cache_(cache), azienda_(azienda), regole_(regole), totali_(totali),
          scriviLog_(std::move(scriviLog)) {}

    // 0 the head is taken, 1 it is passed over with its rows.
    qint16 Filtra_Testate_Documenti(const QString& tipoDoc, const QDate& dataMovimento);
    // The latest date (yyyymmdd) of the taken heads that are not cask unloads; "" none.
    const QString& UltimaData() const { return UltimaData_; }
    const RegoleSelezioneImb& regole() const { return regole_; }
    // The rows whose Null flags were read as fifteen "0".
    const MarcheStampate& azzerate() const { return azzerate_; }

    // Salta 0 the row is taken, 1 passed over. A Null flags text becomes fifteen "0" in the row,
    // and is collected for the host (azzerate()), which the run writes at its end.
    EsitoFiltroImb Filtra_Righe_Documenti(const TestataImbottigliamento& testa,
                                          RigaImbottigliamento& riga, qint32 numEsercizio);

private:
    EsitoFiltroImb formato(const TestataImbottigliamento& testa, const RigaImbottigliamento& riga,
                           qint32 numEsercizio);

    CacheLetture& cache_;
    Db& azienda_;
    const RegoleSelezioneImb& regole_;
    TotaliFormati& totali_;
    std::function<void(const QString&)> scriviLog_;
    QString UltimaData_;
    QSet<ChiaveFormato> formatiPresenti_;
    MarcheStampate azzerate_;
};
