/*
 * Checks that decodificaRiga accepts only the exact record length, then derives the article code
 * and the revenue class from the decoded row.
 */
#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

using namespace ArchivioTalzo;

// A MOVBOL record: decoded whole, its article code and revenue class.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray grezzo(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    richiedi(decodificaRiga(grezzo).has_value() == (dimensione == kLunghezzaMovbol));

    const auto riga = decodificaRiga(recordFuzz(dati, dimensione, kLunghezzaMovbol));
    richiedi(riga.has_value());
    richiedi(riga->articolo.size() == 15 && riga->descrizione.size() == 30 &&
             riga->unitaMisura.size() == 2 && riga->tipoRiga.size() == 1);
    // The field has 15 characters but the code at most 13, with no blanks at either end; it may be
    // empty.
    const QString codice = codiceArticolo(*riga);
    richiedi(codice.size() <= 13 && codice == codice.trimmed());
    const int classe = classeRicavo(*riga);
    // The class must be a single digit whatever bytes the record holds.
    richiedi(classe >= 0 && classe <= 9);
    return 0;
}
