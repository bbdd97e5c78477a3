/*
 * Writes barcode aliases of articles and looks a barcode up among those present. The two functions
 * share no state and the insert does not do the lookup itself, so a caller that wants no
 * duplicates asks first.
 */
#include "hostdocs/ScritturaMG_ARTICOLIALIAS.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"

namespace {

const ProfiloTabella& profiloMG_ARTICOLIALIAS() {
    static const ProfiloTabella profilo = ProfiloTabella("MG_ARTICOLIALIAS", 31)
                                              .dalChiamante({"cod_art", "cod_agg"})
                                              .fisse(1, {"prg_art", "prg_alias", "qta_confezione"})
                                              .fisse(QStringLiteral("05"), {"cod_tipo_alias"})
                                              .fisse(QStringLiteral("A"), {"ind_tipo_alias"})
                                              .fisse(0, {"ind_prezzo_peso"});
    return profilo;
}

} // namespace

namespace ImportListini {

EsitoScrittura INSERT_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& Cod_A,
                                       const QString& barcode) {
    RigaHost riga(profiloMG_ARTICOLIALIAS());
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("cod_agg"), barcode);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTICOLIALIAS"),
                              FormaRiporto::Sistema, QStringLiteral("INSERT_MG_ARTICOLIALIAS"));
}

// The search is by barcode alone, so an alias of another article counts as found as well.
qint16 Leggi_ID_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& barcode) {
    const auto letto = contesto.azienda.scalare(
        QStringLiteral("SELECT cod_agg FROM MG_ARTICOLIALIAS WHERE cod_agg = ?"), {barcode});
    if (!letto.ok()) {
        // The error is shown here, unlike that of the insert, which goes back to its caller; on
        // kErroreDb the caller has nothing left to show.
        ValoriHost::riporta(contesto, QStringLiteral("Leggi_ID_MG_ARTICOLIALIAS"), letto.errore);
        return Esito::kErroreDb;
    }
    return letto.valore ? Esito::kTrovato : Esito::kNonTrovato;
}

} // namespace ImportListini
