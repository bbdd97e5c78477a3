/*
 * Asks for a free variable through the modal window opener and turns every outcome without a
 * usable reply into the answer of a dialog closed unanswered.
 */
#include "prints/templates/engine/ScambioInput_Va.h"

#include "core/ApriFinestre.h"

RispostaInput_Va rispostaNonData(const RichiestaInput_Va& richiesta) {
    RispostaInput_Va r;
    r.testo = richiesta.prompt;
    r.Modo_Scambio = richiesta.lente() ? 0 : richiesta.Modo_Scambio;
    r.Non_Richiedere_Scambio = richiesta.Non_Richiedere_Scambio;
    r.Copie_Scambio = richiesta.Copie_Scambio;
    return r;
}

RispostaInput_Va chiediInput_Va(ApriFinestre& finestre, const RichiestaInput_Va& richiesta,
                                QWidget* padre) {
    Apertura apertura;
    apertura.richiesta = QVariant::fromValue(richiesta);
    const auto risposta = finestre.apriModale(kFinestraInput_Va, apertura, padre);
    // A reply of another type counts as no reply, so the value() below does not pass off a
    // default-built answer as a real one.
    if (!risposta || !risposta->canConvert<RispostaInput_Va>())
        return rispostaNonData(richiesta);
    return risposta->value<RispostaInput_Va>();
}
