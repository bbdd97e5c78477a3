#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

using namespace ArchivioTalzo;

// A DATBOL record: decoded whole, its key, dates, payment and price list, and the selection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray grezzo(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    richiedi(decodificaTestata(grezzo).has_value() == (dimensione == kLunghezzaDatbol));

    const auto testata = decodificaTestata(recordFuzz(dati, dimensione, kLunghezzaDatbol));
    richiedi(testata.has_value());
    const QString chiave = chiaveTestata(*testata);
    richiedi(chiave.size() >= 6 && chiave.startsWith(testata->serieDdt.trimmed()));
    const DateTestata date = dateTestata(testata->dataDdt);
    if (testata->dataDdt >= 1000000)
        richiedi(date.italiana.size() == 10 && date.sql.size() == 10 &&
                 date.ordinabile.size() == 8 && date.anno.size() == 4);
    if (const auto numero = numeroTestata(*testata); numero && *numero >= 0)
        richiedi(double(*numero) == double(testata->numDdt) &&
                 chiave.endsWith(QString::number(*numero % 1000000).rightJustified(6, u'0')));
    richiedi(pagamentoTestata(*testata).toInt() == testata->codPagamento);
    richiedi(listinoTestata(*testata).size() == 3);

    // No period and no range: only the flags choose.
    Selezione tutto;
    tutto.ancheFatturati = true;
    richiedi(testataSelezionata(*testata, tutto) == (testata->flagEscluso != QStringLiteral("S")));
    // The head's own day and key as period and range select it unless excluded or invoiced.
    Selezione propria;
    propria.dataIniziale = propria.dataFinale = date.ordinabile;
    const QString serie = testata->serieDdt.trimmed();
    propria.serieIniziale = propria.serieFinale = serie;
    propria.numeroIniziale = propria.numeroFinale = chiave.mid(serie.size());
    const bool atteso = testata->flagEscluso != QStringLiteral("S") &&
                        testata->flagFatturato != QStringLiteral("S");
    richiedi(testataSelezionata(*testata, propria) == atteso);
    return 0;
}
