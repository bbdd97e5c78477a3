#pragma once

#include <QUrl>

// Opens a file or an address with the desktop's program for its type.
class Desktop {
public:
    virtual ~Desktop() = default;
    // false when no program could be started.
    virtual bool apri(const QUrl& indirizzo) = 0;
};

// The desktop of the machine (QDesktopServices).
class DesktopQt final : public Desktop {
public:
    bool apri(const QUrl& indirizzo) override;
};
