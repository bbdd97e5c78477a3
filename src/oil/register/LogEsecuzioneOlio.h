#pragma once

#include "registers/LogRegistro.h"

#include <QString>

namespace Olio {

// Where a register run writes its log lines (the run gives it its file).
class LogEsecuzioneOlio {
public:
    virtual ~LogEsecuzioneOlio() = default;
    virtual void scrivi(const QString& riga) = 0;
};

// The run log on the register's log file.
class LogFileOlio final : public LogEsecuzioneOlio {
public:
    explicit LogFileOlio(LogRegistro& log) : log_(log) {}
    void scrivi(const QString& riga) override { log_.scrivi(riga); }

private:
    LogRegistro& log_;
};

} // namespace Olio
