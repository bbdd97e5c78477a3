/*
 * Turns failed reads and writes into values the caller can collect and show later. The insert and
 * the overload taking a routine name both end in the Fallimento overload, which sets the skip
 * flag.
 */
#include "hostdocs/EsitoScrittura.h"

#include <algorithm>

#include "hostdocs/RigaHost.h"

QString valoreTenuto(const Lettura<QString>& letto, std::vector<Fallimento>& fallimenti) {
    if (letto.errore())
        fallimenti.push_back(letto.fallimento);
    return letto.valore;
}

EsitoScrittura scritturaNonRiuscita(FormaRiporto forma, const QString& routine,
                                    const DbError& errore) {
    return scritturaNonRiuscita(Fallimento{routine, errore, forma});
}

EsitoScrittura scritturaNonRiuscita(Fallimento fallimento) {
    // The text must be taken before the failure is moved into the result.
    QString testo = fallimento.testo();
    return {1, std::move(testo), std::move(fallimento)};
}

EsitoScrittura inserisciInAzienda(const ContestoHost& contesto, const RigaHost& riga,
                                  const QString& tabella, FormaRiporto forma,
                                  const QString& routine) {
    if (auto fallimento = riga.inserisci(contesto.azienda, tabella, routine, forma))
        return scritturaNonRiuscita(std::move(*fallimento));
    return {};
}

// A skip with only duplicate-key failures counts as present; any other failure does not. The last
// condition is needed because all_of is true for an empty list: a row skipped without a failure
// was not written.
bool scrittaOPresente(const EsitoScrittura& esito) {
    return std::all_of(esito.Fallimenti.cbegin(), esito.Fallimenti.cend(),
                       [](const Fallimento& f) {
                           return f.errore.tipo == DbError::Tipo::ChiaveDuplicata;
                       }) &&
           (esito.Salta == 0 || !esito.Fallimenti.empty());
}
