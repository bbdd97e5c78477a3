/*
 * Writes the variant row of a new article in MG_ARTICOLI: nuovaVarianteArticolo puts the article
 * code and description on a shared profile of fixed values and inserts the row.
 */
#include "hostdocs/ScritturaMG_ARTICOLI.h"

#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

namespace {

// The article row of the imports.
const ProfiloTabella& profiloMG_ARTICOLI() {
    static const ProfiloTabella profilo =
        ProfiloTabella("MG_ARTICOLI", 65)
            .dalChiamante({"cod_art", "des_articolo"})
            .fisse(1, {"prg_art", "qta_contenitore"})
            .fisse(0, {"qta_pes_lordo_kg",  "qta_pes_netto_kg",   "num_gg_approvvig",
                       "qta_min_ordin",     "qta_max_ordin",      "qta_min_ord_for",
                       "flg_trasf",         "num_max_mesi_inv",   "val_costo_std",
                       "qta_scorta_min",    "qta_scorta_max",     "qta_lotto_riord",
                       "qta_punto_riord",   "val_campo_libero7",  "val_campo_libero8",
                       "val_campo_libero9", "val_campo_libero10", "val_campo_libero11",
                       "prc_ricar_ven",     "prc_ricarico_car",   "num_liv_min_db"});
    return profilo;
}

} // namespace

EsitoScrittura nuovaVarianteArticolo(const ContestoHost& contesto, FormaRiporto forma,
                                     const QString& Cod_A, const QString& Des_Art) {
    // prg_art is fixed at 1 in the profile, so this function cannot write a second variant of an
    // article; for that the column would have to come from the caller. The description is passed
    // on unchanged, with no trimming or cleaning.
    RigaHost riga(profiloMG_ARTICOLI());
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("des_articolo"), Des_Art);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTICOLI"), forma,
                              QStringLiteral("INSERT_MG_ARTICOLI"));
}
