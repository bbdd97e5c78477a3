#pragma once

// The return posting of a DAA (the button "&Genera Rientro"): a new movement of the returns
// cause copied from the DAA head, one row for each DAA row that the row test still lets
// through once the numbering lock is held, the return mark on those DAA rows and the
// movement counter, in one transaction. A DAA with no such row writes nothing.
//
//   const auto r = registraRientroDaa(contesto, cache, parametri, {41, QDate(2024, 3, 20)});
//   if (r.tipo == EsitoRientroDaa::Tipo::Registrato) ... r.movimento

#include "excise/daa/ParametriRientroDaa.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QSqlRecord>

#include <optional>

class CacheLetture;

struct RichiestaRientroDaa {
    qint32 movimentoDaa = 0;
    QDate dataRientro;
};

// The outcome of the window's posting step: it reports its failures itself, once the
// transaction has rolled back.
struct EsitoRientroDaa {
    enum class Tipo {
        Registrato,
        NessunaRiga, // no row of the DAA is left to return: nothing written
        Errore       // rolled back; the report named the failing writer
    };
    Tipo tipo = Tipo::Errore;
    qint32 movimento = 0;
    int righe = 0;
};

EsitoRientroDaa registraRientroDaa(const ContestoHost& contesto, CacheLetture& cache,
                                   const ParametriRientroDaa& parametri,
                                   const RichiestaRientroDaa& richiesta);

// The DAA return window's own head opener: the whole head row of the movement, not found when
// there is none, a failure under routine (the host reader of the same name gives one column by
// selector).
namespace DocumentiDaa {
Lettura<QSqlRecord> Leggi_MG_MOVMAGT(Db& db, qint32 movimento, const QString& routine);
} // namespace DocumentiDaa

// The printed flags of a DAA row once returned: fifteen characters, "1" at position 7.
QString statoRientrato(const QVariant& stato);
