/*
 * Turns the stored parameter record of the import into the boxes of its window and back, and
 * supplies a default record. Both directions walk the same table of parts, so a width or position
 * changed there moves reading and writing together. Fields 1 to 10 and box 11 are handled apart
 * from the table.
 */
#include "exchange/invoice_import/RecordImportFatture.h"

namespace {

constexpr int kCampoImportFatture = 30;
const QString kMarcaSerieVuota = QStringLiteral("ZAV");

// Part of a field: box, position from 1 and width.
struct ParteRecordFatture {
    int campo;
    int box;
    int posizione;
    int larghezza;
};

// Fields 12 to 15 and the first two parts of field 11; box 11 follows as typed.
constexpr ParteRecordFatture kPartiFatture[] = {
    {11, 28, 1, 5},  {11, 29, 6, 5},   {12, 12, 1, 10},  {12, 27, 11, 10}, {12, 26, 21, 10},
    {13, 13, 1, 10}, {13, 14, 11, 10}, {13, 15, 21, 5},  {13, 16, 26, 5},  {14, 17, 1, 3},
    {14, 18, 4, 2},  {14, 19, 6, 10},  {14, 20, 16, 3},  {14, 21, 19, 2},  {14, 22, 21, 10},
    {15, 23, 1, 10}, {15, 24, 11, 10}, {15, 25, 21, 10},
};

} // namespace

VettoreParametri recordPredefinitoImportFatture() {
    VettoreParametri r{};
    r[1] = QStringLiteral("Import Fatture su q/");
    r[5] = QStringLiteral("ANA_CLI.TXT");
    r[6] = QStringLiteral("CONTROP_R.TXT");
    r[7] = QStringLiteral("RIGHE_IVA.TXT");
    r[8] = QStringLiteral("TFATTU.TXT");
    r[9] = QStringLiteral("RFATTU.TXT");
    r[10] = QStringLiteral("SCADENZE.TXT");
    // Four parts of 10, 10, 5 and 5 characters: read back they give "090" in box 13, "093" in box
    // 14, "FA" in box 15 and "ND" in box 16.
    r[13] = QStringLiteral("090       093       FA   ND   ");
    return r;
}

BoxImportFatture boxDaRecordImportFatture(const VettoreParametri& record) {
    BoxImportFatture box{};
    for (int campo = 1; campo <= 5; ++campo)
        box[std::size_t(campo)] = record[std::size_t(campo)].trimmed();
    for (const auto& p : kPartiFatture) {
        const QString pieno = record[std::size_t(p.campo)].leftJustified(kCampoImportFatture, u' ');
        // The VAT code of the charges is read from its first three characters.
        const int larghezza = p.box == 26 ? 3 : p.larghezza;
        box[std::size_t(p.box)] = pieno.mid(p.posizione - 1, larghezza).trimmed();
    }
    // Skips the ten characters that boxes 28 and 29 take at the front of field 11.
    box[11] = record[11].mid(10, 10).trimmed();
    if (box[17] == kMarcaSerieVuota)
        box[17].clear();
    return box;
}

VettoreParametri recordDaBoxImportFatture(const BoxImportFatture& box) {
    VettoreParametri r{};
    for (int campo = 1; campo <= 10; ++campo)
        r[std::size_t(campo)] = box[std::size_t(campo)];
    for (const auto& p : kPartiFatture) {
        QString parte = box[std::size_t(p.box)].leftJustified(p.larghezza, u' ', true);
        if (p.box == 17 && parte.trimmed().isEmpty())
            parte = kMarcaSerieVuota;
        // Parts are appended without using their position, so the table must list each field's
        // parts in ascending position without gaps.
        r[std::size_t(p.campo)] += parte;
    }
    r[11] += box[11];
    return r;
}
