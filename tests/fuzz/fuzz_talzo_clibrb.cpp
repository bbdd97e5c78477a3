/*
 * Checks that decodificaDatiRiga accepts a record only at its exact length, and that its decoded
 * number and texts keep their form on any bytes.
 */
#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

#include <cmath>

using namespace ArchivioTalzo;

// A CLIBRB record: the further data of a row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray grezzo(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    richiedi(decodificaDatiRiga(grezzo).has_value() == (dimensione == kLunghezzaClibrb));

    // Goes on with a record of the full length, so the decoding must succeed.
    const auto d = decodificaDatiRiga(recordFuzz(dati, dimensione, kLunghezzaClibrb));
    richiedi(d.has_value());
    richiedi(std::isfinite(d->numColli));
    richiedi(d->testoLibero1.size() == 30 && d->testoLibero2.size() == 30);
    return 0;
}
