#include "exchange/price_list_import/StruttureListino.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The first byte picks the structure, the rest is a line as UTF-8: the cuts, the code and the
// price never fail, the code keeps its bounds and a price read back reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione < 1)
        return 0;
    const int numero = dati[0] % StruttureListino::kNumeroStrutture;
    const QString riga =
        QString::fromUtf8(reinterpret_cast<const char*>(dati + 1), qsizetype(dimensione - 1));
    const auto valori = StruttureListino::tagliaRiga(numero, riga);
    if (!StruttureListino::struttura(numero).unitaDalFile && valori.unita != QLatin1String("N."))
        std::abort();
    const QString codice = StruttureListino::codiceArticolo(valori.codice, QStringLiteral("AG"));
    if (codice.size() > 27 || (!codice.isEmpty() && !codice.startsWith(QLatin1String("AG"))))
        std::abort();
    const auto prezzo = StruttureListino::prezzoItaliano(valori.prezzo);
    if (prezzo) {
        const auto ancora = StruttureListino::prezzoItaliano(*prezzo);
        if (!ancora || *ancora != *prezzo)
            std::abort();
        bool ok = false;
        StruttureListino::prezzoConPunto(*prezzo).toDouble(&ok);
        if (!ok)
            std::abort();
    }
    return 0;
}
