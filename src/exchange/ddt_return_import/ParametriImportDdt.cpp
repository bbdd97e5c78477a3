/*
 * Supplies the starting values and the completeness check of the import parameters, both indexed
 * by box number from 1, so index 0 stays unused.
 */
#include "exchange/ddt_return_import/ParametriImportDdt.h"

VettoreParametri predefinitoImportDdt() {
    VettoreParametri v{};
    v[1] = QStringLiteral("Import DDT da Prg Esterni");
    return v;
}

ControlloParametriOrdini controllaImportDdt(const VettoreParametri& caselle) {
    for (int i = 1; i <= 9; ++i) {
        if (i != 7 && caselle[std::size_t(i)].trimmed().isEmpty())
            return {i, QStringLiteral("Occorre impostare compilare tutti i parametri di Import")};
    }
    return {};
}
