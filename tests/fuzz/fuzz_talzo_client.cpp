/*
 * Checks that decodificaCliente accepts only the exact record length and that each text it returns
 * fills its column.
 */
#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

using namespace ArchivioTalzo;

// A CLIENT record: the customer's fields at their widths.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray grezzo(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    richiedi(decodificaCliente(grezzo).has_value() == (dimensione == kLunghezzaRecordClienti));

    // The raw input rarely has the right length, so the field checks use a record brought to that
    // length, whose decoding may not fail.
    const auto k = decodificaCliente(recordFuzz(dati, dimensione, kLunghezzaRecordClienti));
    richiedi(k.has_value());
    // The sizes are exact, not upper limits: blank padding must survive the decoding.
    richiedi(k->ragioneSociale.size() == 40 && k->indirizzo.size() == 27 &&
             k->localita.size() == 21 && k->provincia.size() == 2 && k->cap.size() == 5 &&
             k->codiceFiscale.size() == 16 && k->partitaIva.size() == 16 &&
             k->telefono.size() == 14 && k->fax.size() == 18 && k->contatto.size() == 35 &&
             k->riepilogoBolle.size() == 1 && k->personaFisica.size() == 1 &&
             k->ultimiPrezzi.size() == 1);
    return 0;
}
