// The header records of a returned DDT file: their list lines, the values read back from a
// line, the split of the order column and the quantity reading.
#include "exchange/ddt_return_import/FileRitornoDdt.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QByteArray contenuto(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    for (const QString& record : righeFileRitorno(contenuto)) {
        const QString linea = Prepara_Riga(record);
        if (linea.size() != 61)
            std::abort();
        const DdtDellaLista ddt = leggiRigaDdt(linea);
        divideOrdine(ddt.ordine);
        chiaveDdt(ddt.numero, ddt.data);
        testoQuantitaRitorno(quantitaRitorno(record));
        rigaDdtGiaElaborata(linea);
    }
    return 0;
}
