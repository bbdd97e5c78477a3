#include "wine/bottling/LogicaParRImb.h"

EsitoOkParRImb verificaOkParRImb(const ValoriOkParRImb& valori) {
    EsitoOkParRImb e;
    if (valori.tipoScaricoBotte.isEmpty() || valori.tipoImbottigliamento.isEmpty())
        e.promemoria = kPromemoriaParRImb;
    if (valori.sommaPerFormato && !valori.stampaTuttiDepositi) {
        e.rifiuto.messaggio = QStringLiteral(
            "La scelta <Raggruppa i depositi per Formato> è ammessa solo congiuntamente con la "
            "<Stampa unica per tutti i depositi>");
        e.rifiuto.fuoco = QStringLiteral("Somma_Per_Formato");
        return e;
    }
    for (int i = 0; i < ParametriRegistroImbottigliamento::kTestiLayout; i += 2) {
        const QString& campi = valori.layout.at(static_cast<size_t>(i));
        const QString& lunghezze = valori.layout.at(static_cast<size_t>(i + 1));
        if (campi.isEmpty() || campi.size() != lunghezze.size()) {
            e.rifiuto.messaggio = QStringLiteral(
                "I campi non possono essere lasciati in bianco e devono essere della stessa "
                "lunghezza per ciascun tipo di stampa");
            e.rifiuto.fuoco = QStringLiteral("Par_Stampa_%1").arg(i);
            return e;
        }
    }
    return e;
}
