// The order column of a DDT list line split into number and series.
#include "exchange/ddt_return_import/FileRitornoDdt.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QString colonna =
        QString::fromLatin1(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const OrdineDelDdt ordine = divideOrdine(colonna);
    if (ordine.serie.size() > colonna.size())
        std::abort();
    return 0;
}
