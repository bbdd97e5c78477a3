#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// New GUID texts for the key columns of the host's lot rows and order-row fulfilments, in the
// registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper case), or without braces.
class cCreateGUID {
public:
    using Generatore = std::function<QUuid()>;

    cCreateGUID() = default;
    // For tests: the source of the identifiers; a null QUuid stands for a failure.
    explicit cCreateGUID(Generatore generatore) : generatore_(std::move(generatore)) {}

    bool bNoBraces() const { return bNoBraces_; }
    void setBNoBraces(bool valore) { bNoBraces_ = valore; }

    // Keeps bNoBraces and returns a new GUID text; nullopt when no identifier could be made,
    // so that no row is ever keyed by an empty text.
    [[nodiscard]] std::optional<QString> CreateGUID(bool bNoBraces);

private:
    bool bNoBraces_ = false;
    Generatore generatore_ = [] {
        return QUuid::createUuid();
    };
};
