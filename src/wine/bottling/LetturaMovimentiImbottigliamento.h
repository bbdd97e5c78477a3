#pragma once

// The movements of a bottling register period streamed from one ordered join of heads and
// rows, each row with its lot.
//
//   scorriMovimentiImbottigliamento(db, dal, al, [&](MovimentoImbottigliamento& m) {
//       ... m.testa, m.righe ...
//       return true; // false stops
//   });

#include "platform/Db.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"

#include <QDate>

#include <functional>
#include <vector>

struct RigaMovimentoImb {
    RigaImbottigliamento riga; // its lot read
    qint32 num_esercizio = 0;
};

// A head with its rows in num_riga order.
struct MovimentoImbottigliamento {
    TestataImbottigliamento testa;
    QDate dat_movimento;
    std::vector<RigaMovimentoImb> righe;
};

// Heads whose dat_movimento is from dal to al, both days whole, in dat_movimento, ora_movimento
// and prg_movimento order, each with its rows (a head without rows comes with none).
// perMovimento returns false to stop; it may change the movement, dropped after it. Error: the
// database error, not reported.
DbError scorriMovimentiImbottigliamento(
    Db& db, const QDate& dal, const QDate& al,
    const std::function<bool(MovimentoImbottigliamento&)>& perMovimento);
