/*
 * Sends a cellar operation to the wine or oil checks according to the sector stored in the
 * operation itself.
 */
#include "cellar/ValidazioneOperazione.h"

#include "cellar/ValidazioneOlio.h"
#include "cellar/ValidazioneVino.h"

EsitoValidazioneCantina Valida_Operazione_Cantina(const ContestoHost& contesto,
                                                  DatiOperazioneCantina& op) {
    if (op.settore == SettoreCantina::Vino)
        return Cmd_OK_Vino(contesto, op);
    return Cmd_OK_Olio(contesto, op);
}
