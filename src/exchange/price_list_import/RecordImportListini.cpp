/*
 * Moves the import's settings between the stored record and the nine boxes of the window, in both
 * directions, and holds the rule that field 7 counts only as a whole number from 0 to 5. Nothing
 * is kept between calls: the boxes are filled from a record and later laid over a copy of it.
 */
#include "exchange/price_list_import/RecordImportListini.h"

int lunghezzaBoxListini(int indice) {
    static constexpr int lunghezze[kBoxImportListini] = {3, 30, 30, 30, 30, 3, 3, 2, 3};
    return (indice >= 0 && indice < kBoxImportListini) ? lunghezze[indice] : 0;
}

VettoreParametri recordPredefinitoImportListini() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Import Listini da file CSV");
    r[2] = QStringLiteral("");
    r[3] = QStringLiteral("");
    r[4] = QStringLiteral("C:\\EXPORT\\");
    return r;
}

BoxImportListini boxDaRecordImportListini(const VettoreParametri& record) {
    BoxImportListini box{};
    for (int campo = 1; campo <= 7; ++campo)
        box[std::size_t(campo)] = record[std::size_t(campo)];
    // Box 0 starts as a copy of field 5, and box 8 has no field, so it comes back empty.
    box[0] = record[5];
    return box;
}

namespace {

// The number a box 7 text holds, when it is one.
std::optional<int> numeroTipoFile(const QString& testo) {
    bool ok = false;
    const int numero = testo.trimmed().toInt(&ok);
    return ok ? std::optional<int>(numero) : std::nullopt;
}

} // namespace

bool recordDellImportListini(const VettoreParametri& record) {
    const auto numero = numeroTipoFile(record[7]);
    return numero && *numero >= 0 && *numero <= 5;
}

QString tipoFileSalvato(const QString& box7) {
    const auto numero = numeroTipoFile(box7);
    if (!numero || *numero < 0 || *numero > 5)
        return QStringLiteral("0");
    // The text itself is returned, not the parsed number, so "3 " keeps its trailing space.
    return box7;
}

int strutturaDelBox(const QString& box7) {
    const auto numero = numeroTipoFile(box7);
    return (numero && *numero >= 0 && *numero <= 5) ? *numero : 0;
}

VettoreParametri recordDaBoxImportListini(const VettoreParametri& copia,
                                          const BoxImportListini& box) {
    VettoreParametri r = copia;
    // Boxes 0 and 8 are left out, so the list and the prefix typed for a run are not stored.
    for (int campo = 1; campo <= 7; ++campo)
        r[std::size_t(campo)] = box[std::size_t(campo)].left(30);
    return r;
}
