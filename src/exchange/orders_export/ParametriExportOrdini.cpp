/*
 * Supplies the starting parameter boxes and a check that stops at the first box refused.
 */
#include "exchange/orders_export/ParametriExportOrdini.h"

VettoreParametri predefinitoExportOrdini() {
    // Only box 1 gets a text, so these defaults fail the check below at box 2.
    VettoreParametri v{};
    v[1] = QStringLiteral("Export Ordini/Impegni");
    return v;
}

ControlloParametriOrdini controllaExportOrdini(const VettoreParametri& caselle) {
    for (int i = 1; i <= 10; ++i) {
        if (caselle[std::size_t(i)].trimmed().isEmpty())
            return {i, QStringLiteral("Occorre impostare compilare tutti i parametri di Export")};
    }
    // No box is blank here: "dat" is refused, ".dat" passes.
    if (!caselle[10].trimmed().startsWith(u'.'))
        return {10, QStringLiteral("La estensione dei file deve cominciare con il carattere <.>")};
    return {};
}
