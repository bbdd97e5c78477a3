/*
 * Takes an identifier from the injected generator and formats it, treating a null one as failure.
 */
#include "core/CreaGuid.h"

std::optional<QString> cCreateGUID::CreateGUID(bool bNoBraces) {
    bNoBraces_ = bNoBraces;
    const QUuid guid = generatore_();
    if (guid.isNull())
        return std::nullopt;
    return guid.toString(bNoBraces_ ? QUuid::WithoutBraces : QUuid::WithBraces).toUpper();
}
