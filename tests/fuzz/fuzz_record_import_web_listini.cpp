/*
 * Sends one record through two box codecs independently, each time from fields to boxes and back
 * to fields, and aborts when a result breaks its lengths or changes a field it must leave alone.
 */
#include "exchange/price_list_import/RecordImportListini.h"
#include "exchange/web_ddt_import/RecordImportWeb.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fifteen fields separated by "|", as UTF-8: the codecs of records "010" and "025" never fail,
// keep the fields they do not own and store what fits the fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QStringList parti =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(dimensione)).split(u'|');
    // Fields count from 1, so element 0 stays empty; with fewer than fifteen parts the remaining
    // fields stay empty too, and extra parts are ignored.
    VettoreParametri record{};
    for (int i = 0; i < 15 && i < parti.size(); ++i)
        record[std::size_t(i + 1)] = parti[i];

    const VettoreParametri web = recordDaBoxImportWeb(record, boxDaRecordImportWeb(record));
    // These fields must have exactly the length of their box, even when the input field was
    // shorter, longer or empty.
    for (int campo = 6; campo <= 10; ++campo)
        if (web[std::size_t(campo)].size() != lunghezzaBoxImportWeb(campo))
            std::abort();
    for (int campo = 11; campo <= 15; ++campo)
        if (web[std::size_t(campo)] != record[std::size_t(campo)])
            std::abort();

    const VettoreParametri listini =
        recordDaBoxImportListini(record, boxDaRecordImportListini(record));
    for (int campo = 1; campo <= 7; ++campo)
        if (listini[std::size_t(campo)].size() > 30)
            std::abort();
    for (int campo = 8; campo <= 15; ++campo)
        if (listini[std::size_t(campo)] != record[std::size_t(campo)])
            std::abort();
    const int struttura = strutturaDelBox(record[7]);
    if (struttura < 0 || struttura > 5)
        std::abort();
    // Whatever text field 7 held, the file type chosen for saving must be one that strutturaDelBox
    // recognises, so its result may not be negative.
    if (strutturaDelBox(tipoFileSalvato(record[7])) < 0)
        std::abort();
    return 0;
}
