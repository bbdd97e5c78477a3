#include "exchange/terminals/DocumentiTerminale.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes read into documents: rows numbered from 1 in order, a document with a footer has
// its head, every number field either a number or refused, a valid date read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray bytes(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const auto file = DocumentiTerminale::leggi(bytes);
    for (const auto& d : file.documenti) {
        if (d.tipo < 0 || d.tipo > 9)
            std::abort();
        if (d.piede && !d.conTestata)
            std::abort();
        if (!d.annullato && !d.malformato() && !d.piede)
            std::abort();
        if (d.data.isValid() &&
            d.data.toString(QStringLiteral("yyyy-MM-dd")) !=
                d.testoData.left(4) + u'-' + d.testoData.mid(5, 2) + u'-' + d.testoData.mid(8, 2))
            std::abort();
        qint16 atteso = 0;
        for (const auto& r : d.righe) {
            if (r.numero != ++atteso)
                std::abort();
            for (const QString* n : {&r.quantita, &r.prezzo, &r.importo, &r.valoreMerce}) {
                // A lone sign leaves nothing, which is no number.
                if (n->isEmpty() && DocumentiTerminale::centesimi(*n))
                    std::abort();
                const auto c = DocumentiTerminale::centesimi(*n);
                if (c.has_value() != DocumentiTerminale::decimale(*n).has_value())
                    std::abort();
            }
        }
    }
    const QString campo = QString::fromLatin1(bytes.left(20));
    const QString n = DocumentiTerminale::Controlla_Campo_Num(campo);
    if (n.startsWith(u' ') || n.endsWith(u' '))
        std::abort();
    if (campo.contains(u',') && n.count(u',') != campo.count(u',') - 1)
        std::abort();
    return 0;
}
