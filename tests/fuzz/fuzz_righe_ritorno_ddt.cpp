// The row file of a returned DDT: the rows of the DDT of the first record's key, grouped by
// row number with their lot chunks, their quantities and the search of an order row.
#include "exchange/ddt_return_import/FileRitornoDdt.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QByteArray contenuto(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const QStringList righe = righeFileRitorno(contenuto);
    if (righe.isEmpty())
        return 0;
    const QString chiave = righe.first().mid(15, 18);
    const QList<RigaDdtCaricata> caricate = Carica_Righe_DDT(righe, chiave);
    if (caricate.size() > righe.size())
        std::abort();
    for (const RigaDdtCaricata& riga : caricate) {
        testoQuantitaRitorno(riga.quantita());
        for (const LottoRigaDdt& lotto : riga.lotti())
            quantitaRitorno(lotto.quantita);
        const double numero = riga.numeroRiga();
        if (numero > -1e6 && numero < 1e6)
            Cerca_Riga_Imp_Su_Txt(caricate, int(numero), riga.articolo());
    }
    return 0;
}
