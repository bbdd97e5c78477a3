/*
 * Writes the built-in article prints through the same saving routine the other definitions of the
 * family use, one after another, whatever the outcome of each.
 */
#include "prints/parametric/windows/StampePredefinite.h"

#include "platform/Dialoghi.h"

namespace StampePredefinite {

EsitoSalvataggio salvaDefinizione(ContestoSuite& suite, const DefinizioneStampa& definizione) {
    return SalvataggioStampe::salvaDefinizione(suite, kFamigliaStampeArticoli, definizione);
}

void Inserisci_Stampa_Predefinita(ContestoSuite& suite, const Predefinita& stampa,
                                  const QString& titolo) {
    const DefinizioneStampa d = definizione(stampa);
    // Only a new insertion is announced here; any other outcome, an overwrite included, adds no
    // message at this point.
    if (salvaDefinizione(suite, d) == EsitoSalvataggio::Inserita)
        suite.dialoghi.informazione(QStringLiteral("Inserita la stampa <") + d.des_sta +
                                        QStringLiteral("> nella lista."),
                                    titolo);
}

void Leggi_Par_Stampa(ContestoSuite& suite, const QString& titolo) {
    for (const Predefinita& stampa : kStampe)
        Inserisci_Stampa_Predefinita(suite, stampa, titolo);
}

} // namespace StampePredefinite
