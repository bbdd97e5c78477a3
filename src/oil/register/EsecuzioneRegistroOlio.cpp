#include "oil/register/EsecuzioneRegistroOlio.h"

namespace Olio {

EsitoRegistroOlio EsecuzioneRegistroOlio::CmdOK(const RichiestaRegistroOlio& richiesta) {
    static_cast<void>(richiesta);
    return {};
}

} // namespace Olio
