#include "exchange/consortium_ddt_import/RigaConsorzio.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The first line of the input is a line of the consortium's file, the next ones are the
// parameter boxes from box 0 (the surcharge) on: the split, the checks that need no lookup,
// both articles and their prices never fail, and keep their forms.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QString testo =
        QString::fromLatin1(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const QStringList righe = testo.split(u'\n');
    Consorzio::BoxConsorzio box{};
    for (qsizetype i = 1; i < righe.size() && i <= Consorzio::kBoxConsorzio; ++i)
        box[std::size_t(i - 1)] = righe[i];

    Consorzio::Campi_Riga campi = Consorzio::divideRiga(righe.first().trimmed());
    if (!campi.Num_DDT.isEmpty() && Consorzio::numeroSeiCifre(campi.Num_DDT).size() != 6)
        std::abort();
    const Consorzio::ControlloRiga controllo = Consorzio::controllaSenzaLetture(campi, 12);
    for (const QString& errore : controllo.errori) {
        if (!errore.startsWith(QStringLiteral("Riga n.   12:")))
            std::abort();
    }
    if (controllo.senzaNumero != campi.Num_DDT.isEmpty())
        std::abort();
    for (const int tipo : {1, 2}) {
        const Consorzio::ArticoloConsorzio a = Consorzio::Forma_Articolo(tipo, campi);
        if (a.descrizione.size() > 60 || a.formato != campi.Formato)
            std::abort();
        QStringList errori;
        const QString prezzo =
            Consorzio::Ricerca_Prezzo_Su_Parametri(a.codice.left(3), a.formato, box, &errori);
        if (prezzo.isEmpty() || prezzo.contains(u'.'))
            std::abort();
    }
    return 0;
}
