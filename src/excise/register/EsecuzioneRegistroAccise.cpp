#include "excise/register/EsecuzioneRegistroAccise.h"

EsitoRegistroAccise EsecuzioneRegistroAccise::CmdOK(const RichiestaRegistroAccise& richiesta) {
    EsitoRegistroAccise esito;
    static_cast<void>(richiesta);
    return esito;
}
