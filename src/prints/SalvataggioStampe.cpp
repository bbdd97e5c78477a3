/*
 * Saves a print definition, asking before it replaces one with the same family and des_sta. The
 * definition is looked up first, and the outcome chooses between an insertion and a confirmed
 * overwriting.
 */
#include "prints/SalvataggioStampe.h"

#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>

namespace SalvataggioStampe {

EsitoSalvataggio salvaDefinizione(ContestoSuite& suite, const QString& famiglia,
                                  const DefinizioneStampa& definizione) {
    // A failed reading ends here: without knowing whether the definition exists, neither way of
    // writing can be chosen.
    const auto esistente = leggiDefinizioneStampa(suite, famiglia, definizione.des_sta);
    if (esistente.errore()) {
        riporta(suite, esistente.fallimento);
        return EsitoSalvataggio::NonSalvata;
    }
    const QString scrittura = QStringLiteral("Scrive_su_XX_PAR_STAMPE");
    if (esistente.esito == Esito::kNonTrovato) {
        // The 0 asks for an insertion, the 1 further down for an overwriting. A DbError that tests
        // true means the writing failed.
        if (const DbError errore =
                Scrive_su_XX_PAR_STAMPE(suite.azienda, 0, famiglia, definizione)) {
            riporta(suite.dialoghi, Fallimento{scrittura, errore});
            return EsitoSalvataggio::NonSalvata;
        }
        return EsitoSalvataggio::Inserita;
    }
    QApplication::beep();
    // A refusal returns NonSalvata just as an error does; only the errors are reported to the
    // user.
    if (!suite.dialoghi.domandaSiNo(QStringLiteral("La Stampa <") + definizione.des_sta +
                                        QStringLiteral("> già esiste in archivio.") + kACapo +
                                        QStringLiteral("Vuoi Sovrascriverla ?"),
                                    QStringLiteral("Salva Stampa"), Dialoghi::Icona::Domanda,
                                    Dialoghi::Risposta::No))
        return EsitoSalvataggio::NonSalvata;
    if (const DbError errore = Scrive_su_XX_PAR_STAMPE(suite.azienda, 1, famiglia, definizione)) {
        riporta(suite.dialoghi, Fallimento{scrittura, errore});
        return EsitoSalvataggio::NonSalvata;
    }
    return EsitoSalvataggio::Sovrascritta;
}

} // namespace SalvataggioStampe
