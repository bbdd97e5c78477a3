/*
 * Converts the parameter record to box texts and back, with one table of lengths that also rules
 * the padding of the coded fields.
 */
#include "exchange/web_ddt_import/RecordImportWeb.h"

int lunghezzaBoxImportWeb(int indice) {
    static constexpr int lunghezze[kBoxImportWeb] = {0, 30, 30, 30, 30, 30, 10, 7, 3, 3, 3};
    // An index outside 0 to 10 gives 0 instead of reading past the table.
    return (indice >= 0 && indice < kBoxImportWeb) ? lunghezze[indice] : 0;
}

VettoreParametri recordPredefinitoImportWeb() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Creazione DDT da file TXT");
    r[2] = QStringLiteral("");
    r[3] = QStringLiteral("");
    r[4] = QStringLiteral("C:\\EXPORT\\");
    return r;
}

BoxImportWeb boxDaRecordImportWeb(const VettoreParametri& record) {
    BoxImportWeb box{};
    for (int campo = 1; campo < kBoxImportWeb; ++campo)
        box[std::size_t(campo)] = record[std::size_t(campo)];
    return box;
}

VettoreParametri recordDaBoxImportWeb(const VettoreParametri& copia, const BoxImportWeb& box) {
    VettoreParametri r = copia;
    for (int campo = 1; campo < kBoxImportWeb; ++campo) {
        const QString& testo = box[std::size_t(campo)];
        // Ten blanks are enough because no length from box 6 on exceeds 10: in box 8, of length 3,
        // "22" becomes "22 " and "ABCD" becomes "ABC".
        r[std::size_t(campo)] =
            campo >= 6 ? (testo + QString(10, u' ')).left(lunghezzaBoxImportWeb(campo)) : testo;
    }
    return r;
}
