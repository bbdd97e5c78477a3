#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QtGlobal>

// What the routines of the suite tables work with: the company connection and the dialogs
// that show their error reports.
struct ContestoSuite {
    Db& azienda;
    Dialoghi& dialoghi;

    // Where its failures are shown (riporta): after the company connection's transaction.
    operator DestinoRiporto() const { return {azienda, dialoghi}; }
};

// The same context taken from the one of the host readers.
inline ContestoSuite contestoSuite(const ContestoHost& host) {
    return {host.azienda, host.dialoghi};
}
