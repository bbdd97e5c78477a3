#pragma once

// The movements of a register period streamed from one ordered join of heads and rows.
//
//   scorriMovimentiRegistro(db, dal, al, QString(), false, [&](MovimentoRegistro& m) {
//       ... m.testa, m.righe ...
//       return true; // false stops
//   });

#include "platform/Db.h"
#include "wine/register/MovimentoRegistroCantina.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A head with its rows in num_riga order.
struct MovimentoRegistro {
    TestataRegistro testa;
    std::vector<RigaMovimentoRegistro> righe;
};

// Heads whose dat_movimento (perDataDoc: dat_doc) is from dal to al, both days whole, in
// dat_movimento, ora_movimento and prg_movimento order, each with its rows (a head without rows
// comes with none). deposito not empty keeps the heads of that depot only. perMovimento returns
// false to stop; it may change the movement it is given, which is dropped after the call.
// Error: the database error, not reported.
DbError scorriMovimentiRegistro(Db& db, const QDate& dal, const QDate& al, const QString& deposito,
                                bool perDataDoc,
                                const std::function<bool(MovimentoRegistro&)>& perMovimento);
