#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/RecordImportArchivio.h"

#include <fuzzer/FuzzedDataProvider.h>

// Record "003" read from the table (trailing blanks dropped), shown in the boxes, the boxes
// edited and stored: what is stored reads back into the same boxes, cut to their widths.
namespace {

QString testoFuzz(FuzzedDataProvider& fdp, std::size_t massimo) {
    return QString::fromUtf8(fdp.ConsumeRandomLengthString(massimo));
}

QString comeLetto(const QString& campo) {
    qsizetype fine = campo.size();
    while (fine > 0 && campo[fine - 1] == u' ')
        --fine;
    return campo.left(fine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    FuzzedDataProvider fdp(dati, dimensione);
    VettoreParametri letto{};
    for (QString& campo : letto)
        campo = comeLetto(testoFuzz(fdp, 40));
    BoxImportArchivio box = boxDaRecordImportArchivio(letto);
    for (int i = 6; i < kBoxImportArchivio; ++i)
        richiedi(box[std::size_t(i)].size() == 7);
    for (int i = 1; i <= 5; ++i)
        richiedi(box[std::size_t(i)] == box[std::size_t(i)].trimmed());

    // Stored unchanged, the record reads back into the same boxes.
    const VettoreParametri stesso = recordDaBoxImportArchivio(letto, box);
    VettoreParametri riletto{};
    for (std::size_t i = 0; i < riletto.size(); ++i)
        riletto[i] = comeLetto(stesso[i]);
    richiedi(boxDaRecordImportArchivio(riletto) == box);
    for (std::size_t i = 10; i < stesso.size(); ++i)
        richiedi(stesso[i] == letto[i]);

    // Edited boxes of any length: the pieces come back filled or cut to 7 characters.
    for (int i = 1; i < kBoxImportArchivio; ++i)
        if (fdp.ConsumeBool())
            box[std::size_t(i)] = testoFuzz(fdp, 12);
    const VettoreParametri salvato = recordDaBoxImportArchivio(letto, box);
    for (std::size_t i = 0; i < riletto.size(); ++i)
        riletto[i] = comeLetto(salvato[i]);
    const BoxImportArchivio dopo = boxDaRecordImportArchivio(riletto);
    for (int i = 6; i < kBoxImportArchivio; ++i)
        richiedi(dopo[std::size_t(i)] == box[std::size_t(i)].leftJustified(7, u' ', true));
    for (int i = 1; i <= 5; ++i)
        richiedi(dopo[std::size_t(i)] == box[std::size_t(i)].trimmed());
    return 0;
}
