#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A field as the table keeps it (30 characters) and as the record reader gives it back
// (trailing blanks dropped).
QString comeLettoConsorzio(const QString& campo) {
    QString letto = campo.left(30);
    while (letto.endsWith(u' '))
        letto.chop(1);
    return letto;
}

} // namespace

// The input's lines are the fields 1 to 15 of record "006", then those of record "011": the
// boxes they load into are stored in fields of at most 30 characters that load back into the
// same boxes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QStringList righe =
        QString::fromLatin1(reinterpret_cast<const char*>(dati), qsizetype(dimensione))
            .split(u'\n');
    VettoreParametri record{};
    VettoreParametri note{};
    for (qsizetype i = 0; i < righe.size() && i < 30; ++i)
        (i < 15 ? record : note)[std::size_t(i % 15 + 1)] = comeLettoConsorzio(righe[i]);

    Consorzio::BoxConsorzio box{};
    boxDaRecordImportConsorzio(record, box);
    boxDaRecordNoteConsorzio(note, box);
    VettoreParametri salvato = recordDaBoxImportConsorzio(box);
    VettoreParametri salvatoNote = recordDaBoxNoteConsorzio(box);
    for (int campo = 6; campo <= 14; ++campo) {
        if (salvato[std::size_t(campo)].size() > 30)
            std::abort();
    }
    for (int campo = 1; campo <= 15; ++campo) {
        if (salvatoNote[std::size_t(campo)].size() > 30)
            std::abort();
        salvato[std::size_t(campo)] = comeLettoConsorzio(salvato[std::size_t(campo)]);
        salvatoNote[std::size_t(campo)] = comeLettoConsorzio(salvatoNote[std::size_t(campo)]);
    }
    Consorzio::BoxConsorzio riletto{};
    boxDaRecordImportConsorzio(salvato, riletto);
    boxDaRecordNoteConsorzio(salvatoNote, riletto);
    for (std::size_t i = 0; i < box.size(); ++i) {
        // Boxes 1 to 5 are whole fields, longer than 30 only in a made-up record.
        if (i >= 1 && i <= 5)
            continue;
        // A last grid cell ending in "*" (no key typed gives one) reads as the row's mark.
        if (i >= 20 && i <= 45 && (i - 20) % 5 == 0 && box[i].endsWith(u'*'))
            continue;
        if (riletto[i] != box[i])
            std::abort();
    }
    return 0;
}
