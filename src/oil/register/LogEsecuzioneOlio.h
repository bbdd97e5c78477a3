#pragma once

#include <QString>

namespace Olio {

// Where a register run writes its log lines (the run gives it its file).
class LogEsecuzioneOlio {
public:
    virtual ~LogEsecuzioneOlio() = default;
    virtual void scrivi(const QString& riga) = 0;
};

} // namespace Olio
