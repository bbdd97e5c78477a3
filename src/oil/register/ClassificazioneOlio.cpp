/*
 * Decides whether an article is oil and of which kind, from its group and subgroup read through
 * the cache. Entry 0 of gruppiOlio is the group; entries 1 to 4 are the subgroups, whose position
 * gives St_Olio and the letter. Any other outcome, a failed read included, comes back with No 1.
 */
#include "oil/register/ClassificazioneOlio.h"

#include "hostdb/CacheLetture.h"

namespace Olio {

namespace {

constexpr int kSelettoreGruppo = 7;
constexpr int kSelettoreSottogruppo = 11;
// In step with entries 1 to 4 of gruppiOlio, hence the k - 1 below: a match at entry 3 gives
// St_Olio 3 and "O".
const std::array<QString, 4> kLettereTipo{QStringLiteral("S"), QStringLiteral("C"),
                                          QStringLiteral("O"), QStringLiteral("A")};

ClassificazioneOlio nonOlio(std::optional<Fallimento> fallimento = std::nullopt) {
    ClassificazioneOlio c;
    c.No = 1;
    c.fallimento = std::move(fallimento);
    return c;
}

} // namespace

ClassificazioneOlio Controlla_Appartenenza_Gruppo_Olio(CacheLetture& cache,
                                                       const std::array<QString, 5>& gruppiOlio,
                                                       const QString& codArticolo) {
    const auto gruppo = cache.Leggi_MG_ArtBase(codArticolo, kSelettoreGruppo);
    if (gruppo.errore())
        return nonOlio(gruppo.fallimento);
    if (!gruppo.trovato() || gruppo.valore.toString() != gruppiOlio[0])
        return nonOlio();
    const auto sottogruppo = cache.Leggi_MG_ArtBase(codArticolo, kSelettoreSottogruppo);
    if (sottogruppo.errore())
        return nonOlio(sottogruppo.fallimento);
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
