#include "oil/register/ClassificazioneOlio.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"

namespace Olio {

namespace {

constexpr int kSelettoreGruppo = 7;
constexpr int kSelettoreSottogruppo = 11;
const std::array<QString, 4> kLettereTipo{QStringLiteral("S"), QStringLiteral("C"),
                                          QStringLiteral("O"), QStringLiteral("A")};

ClassificazioneOlio nonOlio(bool erroreDb = false) {
    ClassificazioneOlio c;
    c.No = 1;
    c.erroreDb = erroreDb;
    return c;
}

} // namespace

ClassificazioneOlio Controlla_Appartenenza_Gruppo_Olio(CacheLetture& cache,
                                                       const std::array<QString, 5>& gruppiOlio,
                                                       const QString& codArticolo) {
    const auto gruppo = cache.Leggi_MG_ArtBase(codArticolo, kSelettoreGruppo);
    if (gruppo.errore()) {
        ValoriHost::riporta(cache.contesto(), gruppo.fallimento);
        return nonOlio(true);
    }
    if (!gruppo.trovato() || gruppo.valore.toString() != gruppiOlio[0])
        return nonOlio();
    const auto sottogruppo = cache.Leggi_MG_ArtBase(codArticolo, kSelettoreSottogruppo);
    if (sottogruppo.errore()) {
        ValoriHost::riporta(cache.contesto(), sottogruppo.fallimento);
        return nonOlio(true);
    }
    const QString codice = sottogruppo.trovato() ? sottogruppo.valore.toString() : QString();
    for (size_t k = 1; k < gruppiOlio.size(); ++k) {
        if (gruppiOlio[k] == codice) {
            ClassificazioneOlio c;
            c.St_Olio = static_cast<int>(k);
            c.Tipo_Su_L = kLettereTipo[k - 1];
            return c;
        }
    }
    return nonOlio();
}

} // namespace Olio
