#pragma once

// The check of a run that numbers its send with a progressive kept in a record of
// XX_PAR_EXPORT: in the run's final transaction, before it stores its send, the record is read
// again under its lock; when its progressive is no longer the one the window read, another
// workstation sent meanwhile and the run stores nothing.
//
//   Transazione t(db);
//   const InvioAltrove altrove = verificaInvio(db, "014", [&](const VettoreParametri& v) {
//       return v[10].trimmed() == letto.trimmed();
//   });
//   if (altrove.fallimento || altrove.altrove) return;   // rolled back
//   ... the send stored, the files registered, t.conferma();
//   then: informa(testoInvioMossoAltrove(<the progressive of altrove.memorizzato>));

#include "core/ParametriCondivisi.h"
#include "platform/Fallimento.h"

#include <QString>

#include <functional>
#include <optional>

class Db;

struct InvioAltrove {
    std::optional<Fallimento> fallimento; // the read failed, or the record is missing
    VettoreParametri memorizzato{};       // the record as stored
    bool altrove = false;                 // its progressive is not the run's: a send elsewhere
};

// Inside the caller's Transazione: record codRec read under its lock
// (Leggi_XX_PAR_EXPORT_PerAggiornare), both locks held until the transaction ends. stesso: the
// stored record still holds the progressive the run counted from. The failure unreported.
InvioAltrove verificaInvio(Db& azienda, const QString& codRec,
                           const std::function<bool(const VettoreParametri&)>& stesso);

// What the run tells once its transaction has rolled back; numero: the progressive as stored.
QString testoInvioMossoAltrove(const QString& numero);
