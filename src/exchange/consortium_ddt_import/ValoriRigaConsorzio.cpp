#include "exchange/consortium_ddt_import/ValoriRigaConsorzio.h"

#include "hostdb/ColonneHost.h"
#include "platform/ConversioniNumeriche.h"

#include <algorithm>

namespace Consorzio {

QString valoreRifiutato(const Campi_Riga& c, const BoxConsorzio& box, const QString& file,
                        int numeroRiga) {
    // The format is compared as a number with the grid's, the vintage gives the code its year.
    const QString nonNumero = QStringLiteral("non è un numero");
    if (!c.Formato.isEmpty() && !ConversioniNumeriche::numeroItaliano(c.Formato))
        return ColonneHost::valoreRifiutato(file, numeroRiga, QStringLiteral("Formato"), c.Formato,
                                            nonNumero);
    if (!c.Annata.isEmpty() && !std::all_of(c.Annata.cbegin(), c.Annata.cend(),
                                            [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return ColonneHost::valoreRifiutato(file, numeroRiga, QStringLiteral("Annata"), c.Annata,
                                            nonNumero);
    QList<ColonneHost::CampoVerso> campi{{QStringLiteral("Numero DDT"), u"MG_MOVMAGT",
                                          u"Des_Num_Doc", c.Num_DDT, numeroSeiCifre(c.Num_DDT)}};
    // The column reads a number without thousands marks.
    const auto quantita = ConversioniNumeriche::numeroItaliano(c.Quantita_Letta);
    if (quantita)
        campi.append({QStringLiteral("Quantità"), u"MG_MOVMAGR", u"Qta_Merce", c.Quantita_Letta,
                      QString(c.Quantita_Letta).remove(u'.')});
    // The seal's article and the fee's, as their rows and new articles take them, and the value
    // of their rows at the grid's price.
    for (const int tipo : {1, 2}) {
        const ArticoloConsorzio a = Forma_Articolo(tipo, c);
        const auto prezzo = ConversioniNumeriche::numeroItaliano(
            Ricerca_Prezzo_Su_Parametri(a.codice.left(3), a.formato, box));
        if (quantita && prezzo) {
            const double valoreRiga = *quantita * *prezzo;
            campi.append({QStringLiteral("Valore della riga"), u"MG_MOVMAGR", u"val_merce",
                          QString::number(valoreRiga, 'g', 15), valoreRiga});
        }
        for (const QStringView tabella : {u"MG_ARTBASE", u"MG_MOVMAGR"})
            campi.append({QStringLiteral("Articolo"), tabella, u"Cod_Art", a.codice, a.codice});
        campi.append({QStringLiteral("Descrizione"), u"MG_ARTBASE", u"Des_Articolo", a.descrizione,
                      a.descrizione});
        campi.append({QStringLiteral("Descrizione"), u"MG_MOVMAGR", u"Des_articolo_riga",
                      a.descrizione, a.descrizione});
    }
    return ColonneHost::primoRifiutato(file, numeroRiga, campi);
}

} // namespace Consorzio
