#pragma once

#include "hostdb/ValoriHost.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace Olio {

// The text of a column as the oil lists show it; nullopt when Null.
inline std::optional<QString> testoOpzionale(const QVariant& valore) {
    if (ValoriHost::nullo(valore))
        return std::nullopt;
    return ValoriHost::testoItaliano(valore);
}

} // namespace Olio
