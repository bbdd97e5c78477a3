#include "exchange/web_ddt_import/FileDdtWeb.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A line of the web program's file, as UTF-8: its fields, their conversions and the check of
// a line never fail, and what they give keeps the rules the run relies on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QString riga =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const FileDdtWeb::Linea linea = FileDdtWeb::dividiLinea(riga);
    const FileDdtWeb::CampiRiga campi = FileDdtWeb::campiRiga(linea.resto);
    if (campi.descrizione.size() > 50 || campi.descrizione != campi.descrizione.trimmed())
        std::abort();
    if (FileDdtWeb::seiCifre(linea.numero).size() != 6)
        std::abort();
    if (FileDdtWeb::valoreNumero(linea.numero) < 0)
        std::abort();
    const QString difetto = FileDdtWeb::difettoRiga(linea, campi, 1);
    // A line without a fault has a calendar date, an article and plain numbers.
    if (difetto.isEmpty() &&
        (!FileDdtWeb::dataCalendario(linea.data) || campi.articolo.isEmpty() ||
         !FileDdtWeb::numeroSemplice(campi.quantita) || !FileDdtWeb::numeroSemplice(campi.prezzo)))
        std::abort();
    // A plain number reads as one.
    if (FileDdtWeb::numeroSemplice(campi.quantita)) {
        bool ok = false;
        campi.quantita.toDouble(&ok);
        if (!ok)
            std::abort();
    }
    return 0;
}
