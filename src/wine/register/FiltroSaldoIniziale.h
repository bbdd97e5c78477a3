#pragma once

// The opening-stock ("GIIN") movements of a period gathered into the lines of the telematic
// movements file: one line per group of wine article rows of the same category, packaging
// class, ageing number, certification and depot customer, with the quantities summed and the
// vessels (bulk) or packaging lots (packaged) of its rows.
//
//   FiltroSaldoIniziale filtro(cache, stato, scelte, articoli, operazioni, stati, logScritto,
//                              log);
//   scorriMovimentiRegistro(db, dal, al, dep, true, [&](auto& m) { return filtro.filtra(m); });
//   for (const LineaSaldoIniziale& l : filtro.linee()) ...

#include "hostdb/Esito.h"
#include "wine/register/LetturaMovimentiRegistro.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/StatiStampatiRaccolti.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CacheLetture;
struct ArticoliTelematici;
struct CodiceOperazioneTipoDoc;

struct LineaSaldoIniziale {
    TestataRegistro testa; // the head of the row that opened the line
    QString articolo;
    QString tipoDoc;
    QString causale;
    QString unita;
    QString nota;
    double quantita = 0;
    QStringList vasi;
    QString chiave;          // category to depot customer, 63 characters
    QString clienteDeposito; // "000000" when the depot has none
    QString lotti;           // the packaging lots of its rows, joined
};

// The window's choices the filter reads.
struct SceltePerSaldoIniziale {
    qint16 RiStampa = 0;
    bool Solo_Riepilogo = false;
    bool Solo_Intra = false;
};

class FiltroSaldoIniziale {
public:
    using CodiceOperazione = std::function<CodiceOperazioneTipoDoc(const QString& tipoDoc)>;
    using Registro = std::function<void(const QString& riga)>;

    FiltroSaldoIniziale(CacheLetture& cache, const StatoRegistroCantina& stato,
                        SceltePerSaldoIniziale scelte, const ArticoliTelematici& articoli,
                        CodiceOperazione codiceOperazione, StatiStampatiRaccolti& stati,
                        bool& Log_Scritto, Registro registra);

    // Filtra_Testate_Movimenti_x_GIIN: adds the wine rows of an opening-stock head to the
    // lines. A failure is given back, unreported.
    std::optional<Fallimento> filtra(const MovimentoRegistro& movimento);

    const std::vector<LineaSaldoIniziale>& linee() const { return linee_; }

private:
    Lettura<QString> chiave(const RigaMovimentoRegistro& riga, const QString& categoria,
                            const QString& tipo, QString& cliente);

    CacheLetture& cache_;
    const StatoRegistroCantina& stato_;
    SceltePerSaldoIniziale scelte_;
    const ArticoliTelematici& articoli_;
    CodiceOperazione codiceOperazione_;
    StatiStampatiRaccolti& stati_;
    bool& Log_Scritto_;
    Registro registra_;
    std::vector<LineaSaldoIniziale> linee_;
};
