#pragma once

#include <QString>

// A change of the destination of a document: the excise code of the new consignee and the
// progressive of the change.
struct CambioDestinazione {
    QString codiceAccisa;
    QString progressivo;
    bool operator==(const CambioDestinazione&) const = default;
};
