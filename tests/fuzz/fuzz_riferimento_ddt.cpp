#include "exchange/reinvoice/FormatoRifatturazione.h"
#include "exchange/reinvoice/RiferimentoDdt.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The first line of the input is the DDT prefix, the second a description row of an invoice:
// a reference read from it has a number without blanks, a ten-character date and its key; the
// same text cut as a number keeps its decimals to the count asked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QString testo =
        QString::fromLatin1(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const QStringList righe = testo.split(u'\n');
    const QString prefisso = righe.first();
    const QString descrizione = righe.size() > 1 ? righe.at(1) : QString();

    if (const auto r =
            Rifatturazione::leggiRiferimentoDdt(QStringLiteral("D"), descrizione, prefisso)) {
        if (r->numero.isEmpty() || r->numero.contains(u' ') || r->data.size() != 10 ||
            r->chiaveData.size() != 8)
            std::abort();
        if (r->chiaveData != r->data.mid(6, 4) + r->data.mid(3, 2) + r->data.left(2))
            std::abort();
    }
    if (Rifatturazione::leggiRiferimentoDdt(QStringLiteral("A"), descrizione, prefisso))
        std::abort();

    const int decimali = int(dimensione % 7);
    const QString uno = Rifatturazione::Formatta_Val_Campo(1, decimali, descrizione);
    const QString zero = Rifatturazione::Formatta_Val_Campo(0, decimali, descrizione);
    if (descrizione.isEmpty() != uno.isEmpty())
        std::abort();
    if (!descrizione.isEmpty() && (uno.size() != zero.size() + 1 || !uno.contains(u',')))
        std::abort();
    return 0;
}
