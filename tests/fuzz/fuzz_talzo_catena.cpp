/*
 * Builds two small archives in memory, hands them to seguiCatena through two reader callbacks, and
 * checks the outcome against the archives and a count of the reads. A list of rows and a refusal
 * each have their own checks, and any other outcome aborts.
 */
#include "RecordFuzz.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

#include <QHash>
#include <QSet>

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

using namespace ArchivioTalzo;

// A MOVBOL and a CLIBRB of a few records whose links point mostly inside the file, followed
// from a first row: the follower ends, and what it returns agrees with the records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    FuzzedDataProvider fdp(dati, dimensione);
    const int righe = fdp.ConsumeIntegralInRange<int>(0, 24);
    // At most as many as the rows, so some rows can lack a CLIBRB record, a case the follower has
    // to accept.
    const int datiRiga = fdp.ConsumeIntegralInRange<int>(0, righe);
    // Reaches below 1 and past the last row, so that starting at 0, at a negative number and
    // outside the file are all tried.
    const auto primaRiga = fdp.ConsumeIntegralInRange<qint16>(-2, qint16(righe + 2));
    std::vector<QByteArray> movbol;
    for (int i = 0; i < righe; ++i) {
        const auto grezzo = fdp.ConsumeBytes<char>(fdp.ConsumeIntegralInRange<int>(0, 100));
        QByteArray record(grezzo.data(), qsizetype(grezzo.size()));
        record.append(QByteArray(kLunghezzaMovbol - record.size(), ' '));
        const auto successiva = fdp.ConsumeBool()
                                    ? fdp.ConsumeIntegralInRange<qint16>(0, qint16(righe + 1))
                                    : fdp.ConsumeIntegral<qint16>();
        // The link to the next row is a 16-bit number with its low byte first: 258 (0x0102) is
        // stored as 02 at offset 78 and 01 at offset 79.
        record[78] = char(quint16(successiva) & 0xff);
        record[79] = char(quint16(successiva) >> 8);
        // Makes type "A" frequent, since such rows are read for their link but must not appear in
        // the result.
        record[80] = fdp.ConsumeBool() ? 'A' : record[80];
        movbol.push_back(record);
    }
    std::vector<QByteArray> clibrb;
    for (int i = 0; i < datiRiga; ++i)
        clibrb.push_back(recordFuzz(dati, dimensione, kLunghezzaClibrb));

    QHash<qint32, int> lettureMovbol;
    const LettoreRecord leggiMovbol = [&](qint32 n) -> std::optional<QByteArray> {
        // Counted before the range check, so requests for records outside the file are recorded as
        // well.
        ++lettureMovbol[n];
        if (n < 1 || n > qint32(movbol.size()))
            return std::nullopt;
        return movbol[std::size_t(n - 1)];
    };
    const LettoreRecord leggiClibrb = [&](qint32 n) -> std::optional<QByteArray> {
        if (n < 1 || n > qint32(clibrb.size()))
            return std::nullopt;
        return clibrb[std::size_t(n - 1)];
    };
    const EsitoCatena esito = seguiCatena(primaRiga, leggiMovbol, leggiClibrb);
    // No record number may be asked for twice: links that form a loop, such as 1 to 2 and back to
    // 1, have to be noticed before record 1 is read again.
    for (const int volte : lettureMovbol)
        richiedi(volte == 1);

    if (const auto* lette = std::get_if<QList<RigaCatena>>(&esito)) {
        // Rows in chain order, each linked from the one read before it (rows "A" between).
        QSet<qint32> viste;
        for (const RigaCatena& r : *lette) {
            richiedi(r.record >= 1 && r.record <= qint32(movbol.size()));
            richiedi(!viste.contains(r.record));
            viste.insert(r.record);
            richiedi(r.riga.tipoRiga != QStringLiteral("A"));
            // The text is empty exactly when the row has no CLIBRB record; a decoded one is 30
            // characters long even if all are blanks.
            richiedi((r.record <= qint32(clibrb.size())) == !r.dati.testoLibero1.isEmpty());
        }
        richiedi(lette->isEmpty() || lettureMovbol.contains(lette->front().record));
        if (primaRiga == 0)
            richiedi(lette->isEmpty() && lettureMovbol.isEmpty());
    } else if (const auto* rifiuto = std::get_if<CatenaRifiutata>(&esito)) {
        // The reason and the record must agree: FuoriArchivio goes only with a number outside the
        // file, and any other reason only with a record inside it. Number 0 is never refused, as
        // it means there is no row to follow.
        const bool fuori = rifiuto->record < 1 || rifiuto->record > qint32(movbol.size());
        richiedi(fuori == (rifiuto->motivo == CatenaRifiutata::Motivo::FuoriArchivio));
        richiedi(rifiuto->record != 0);
    } else {
        std::abort(); // no file behind the readers: no file error
    }
    return 0;
}
