/*
 * The folders are fixed at compile time by LUTEM_ macros, which must each expand to a string
 * literal.
 */
#include "support/CartelleProva.h"

namespace CartelleProva {

QString demo() {
    return QStringLiteral(LUTEM_DEMO_DIR);
}

QString risorse() {
    return QStringLiteral(LUTEM_RESOURCES_DIR);
}

QString fixture() {
    return QStringLiteral(LUTEM_FIXTURES_DIR);
}

QString modelli() {
    return QStringLiteral(LUTEM_MODELLI_DIR);
}

} // namespace CartelleProva
