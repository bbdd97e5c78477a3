/*
 * Translates between record "003" and the numbered boxes, in both directions. Fields 1 to 5 pass
 * one to one, while fields 6 to 9 pack four fixed-width pieces each, so the two conversions must
 * keep the same piece width and numbering.
 */
#include "exchange/archive_ddt_import/RecordImportArchivio.h"

namespace {

constexpr int kPezzoImportArchivio = 7;
constexpr int kCampoImportArchivio = 30;

} // namespace

VettoreParametri recordPredefinitoImportArchivio() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Import DDT su q/ da TalzoNx");
    r[4] = QStringLiteral("C:\\TLC2\\");
    r[5] = QStringLiteral("DM");
    r[6] = QStringLiteral("021");
    r[7] = QStringLiteral("000");
    return r;
}

BoxImportArchivio boxDaRecordImportArchivio(const VettoreParametri& record) {
    BoxImportArchivio box{};
    for (int campo = 1; campo <= 5; ++campo)
        box[std::size_t(campo)] = record[std::size_t(campo)].trimmed();
    for (int campo = 6; campo <= 9; ++campo) {
        // The reader drops trailing blanks, so the field is filled up again before it is cut by
        // position. Field 7, piece 2 is box 6 + 4 + 2 = 12, from characters 15 to 21.
        const QString pieno =
            record[std::size_t(campo)].leftJustified(kCampoImportArchivio, u' ', true);
        for (int pezzo = 0; pezzo < 4; ++pezzo)
            box[std::size_t(6 + (campo - 6) * 4 + pezzo)] =
                pieno.mid(pezzo * kPezzoImportArchivio, kPezzoImportArchivio);
    }
    return box;
}

VettoreParametri recordDaBoxImportArchivio(const VettoreParametri& copia,
                                           const BoxImportArchivio& box) {
    VettoreParametri r = copia;
    for (int campo = 1; campo <= 5; ++campo)
        r[std::size_t(campo)] = box[std::size_t(campo)];
    for (int campo = 6; campo <= 9; ++campo) {
        QString pezzi;
        // Filling short pieces keeps the next ones at their positions.
        for (int pezzo = 0; pezzo < 4; ++pezzo)
            pezzi += box[std::size_t(6 + (campo - 6) * 4 + pezzo)].leftJustified(
                kPezzoImportArchivio, u' ', true);
        r[std::size_t(campo)] = pezzi;
    }
    return r;
}
