#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "oil/register/LogEsecuzioneOlio.h"

namespace Olio {

// What the procedures of a register run work with besides the run state: the connections and
// dialogs, the run's cache of master rows and the run log.
struct ServiziRegistroOlio {
    ContestoHost host;
    CacheLetture& cache;
    LogEsecuzioneOlio& log;

    Dialoghi& dialoghi() const { return host.dialoghi; }
};

} // namespace Olio
