// Record "005" of the invoice import on any text: the boxes read from its fields and written
// back give the same boxes again.

#include "exchange/invoice_import/RecordImportFatture.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QString testo =
        QString::fromLatin1(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    VettoreParametri record{};
    for (int campo = 1; campo <= 15; ++campo)
        record[std::size_t(campo)] = testo.mid((campo - 1) * 30, 30);
    const BoxImportFatture box = boxDaRecordImportFatture(record);
    const BoxImportFatture ancora = boxDaRecordImportFatture(recordDaBoxImportFatture(box));
    for (int i = 11; i < kBoxImportFatture; ++i)
        if (box[std::size_t(i)] != ancora[std::size_t(i)])
            __builtin_trap();
    return 0;
}
