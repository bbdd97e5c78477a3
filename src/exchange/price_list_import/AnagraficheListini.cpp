/*
 * Writes the article, unit and barcode rows of a price-list import to the company database,
 * updates prices there and looks up barcodes. Each insert fills a RigaHost from a column
 * description and hands it to inserisciInAzienda, while the price goes through a direct UPDATE.
 * The functions do not call one another: the sequence is up to the caller, who gets failures back
 * in the result.
 */
#include "exchange/price_list_import/AnagraficheListini.h"

#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"

namespace {

// Describes a barcode row. prg_art and prg_alias are 1 in each row written through it, whatever
// the article already has, because no next number is read. The static is built at the first call
// and then shared.
const ProfiloTabella& profiloMG_ARTICOLIALIAS() {
    static const ProfiloTabella profilo = ProfiloTabella("MG_ARTICOLIALIAS", 31)
                                              .dalChiamante({"cod_art", "cod_agg"})
                                              .fisse(1, {"prg_art", "prg_alias", "qta_confezione"})
                                              .fisse(QStringLiteral("05"), {"cod_tipo_alias"})
                                              .fisse(QStringLiteral("A"), {"ind_tipo_alias"})
                                              .fisse(0, {"ind_prezzo_peso"});
    return profilo;
}

// The price-list article: the 136 columns, the later ones at their fixed values.
const ProfiloTabella& profiloMG_ARTBASEListini() {
    // The seven columns under dalChiamante are those INSERT_MG_ARTBASE sets with imposta(), so the
    // two lists have to change together.
    static const ProfiloTabella profilo =
        ProfiloTabella("MG_ARTBASE", 136)
            .dalChiamante({"cod_art", "ind_tiporiga", "des_articolo", "cod_um", "cod_iva_ven",
                           "cod_iva_acq", "cod_cpart_ric"})
            .fisse(1, {"flg_stampa_invent", "flg_stampa_schede", "flg_exp_tutti_pv",
                       "flg_som_qta_multid"})
            .fisse(0, {"qta_massa_unit_kg", "flg_gest_lotti",     "flg_gest_matr",
                       "qta_pes_lordo_kg",  "qta_pes_netto_kg",   "qta_min_ordin",
                       "qta_max_ordin",     "qta_min_ord_for",    "flg_prz_sca",
                       "flg_trasf",         "qta_scorta_min",     "qta_scorta_max",
                       "qta_lotto_riord",   "val_costo_std",      "flg_vis_ecom",
                       "qta_punto_riord",   "flg_gen_mov_cos",    "flg_gen_mov_ric",
                       "ind_imp_comp_db",   "qta_contenitore",    "flg_conf_articolo",
                       "flg_collezioni",    "prc_ricar_ven",      "prc_ricarico_car",
                       "flg_art_ritenute",  "flg_gest_commesse",  "flg_bene_usato",
                       "flg_no_multidim",   "flg_art_cassaprev",  "flg_sogg_revcha",
                       "flg_comm_gest_log", "flg_lotti_gest_log", "flg_matr_gest_log"})
            .fisse(QStringLiteral("02"), {"ind_tipoart"})
            .fisse(QStringLiteral("A"), {"ind_valoriz_fis", "ind_acquisizione"})
            .fisse(QStringLiteral("N"), {"ind_categoria_art"})
            .fisse(QStringLiteral("S"), {"ind_trasf_plu", "ind_trasf_bilance", "ind_new_art_diban"})
            .fisse(QStringLiteral("T"), {"ind_art_st_var_mov"})
            .fisse(QStringLiteral("R"), {"ind_stato_trasf"})
            .fisse(QStringLiteral("B"), {"ind_valorizz_car"})
            .fisse(QStringLiteral("L"), {"ind_tipo_car_val"});
    return profilo;
}

} // namespace

namespace ImportListini {

// Un_M and Des_Art are references and come back as they were written: an empty unit as "N.", the
// description cut. If the unit is not found, Un_M may already read "N." while Des_Art is still
// whole.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, QString& Un_M, QString& Des_Art,
                                 CacheLetture* cache) {
    if (Un_M.isEmpty())
        Un_M = QStringLiteral("N.");
    // The cache is optional; without one the unit is read directly through the context.
    const auto unita =
        cache ? cache->Leggi_CA_UM(Un_M) : LettureImport::Leggi_CA_UM(contesto, Un_M);
    // The unit must be found before anything is inserted, and the message names it after the
    // default was applied.
    if (!unita.trovato())
        return {1, QStringLiteral("Non esiste l'unità di misura <") + Un_M + u'>',
                fallimentoDi(unita)};
    // A description of 75 characters keeps its first 60, for the caller as well as for the row.
    Des_Art = Des_Art.left(60);
    RigaHost riga(profiloMG_ARTBASEListini());
    // A null C_Iva goes into both iva columns as a non-null empty text, whereas cod_cpart_ric is
    // given a null value.
    riga.imposta(QStringLiteral("cod_art"), Cod_A)
        .imposta(QStringLiteral("ind_tiporiga"), QStringLiteral("A"))
        .imposta(QStringLiteral("des_articolo"), Des_Art)
        .imposta(QStringLiteral("cod_um"), Un_M)
        .imposta(QStringLiteral("cod_iva_ven"), C_Iva.isNull() ? QStringLiteral("") : C_Iva)
        .imposta(QStringLiteral("cod_iva_acq"), C_Iva.isNull() ? QStringLiteral("") : C_Iva)
        .imposta(QStringLiteral("cod_cpart_ric"), QVariant());
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASE"), FormaRiporto::Sistema,
                              QStringLiteral("INSERT_MG_ARTBASE"));
}

// Takes Um as it is, with neither the "N." default nor the CA_UM check; passing the Un_M that
// INSERT_MG_ARTBASE has handed back gives both.
EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um) {
    static const QList<Colonna> colonne = [] {
        // Works on a copy, so the list that colonneMG_ARTBASEUM() gives to others keeps
        // flg_produzione. The removal runs once, at the first call.
        QList<Colonna> c = colonneMG_ARTBASEUM();
        c.removeIf([](const Colonna& x) { return x.nome == QLatin1String("flg_produzione"); });
        return c;
    }();
    RigaHost riga(colonne);
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("cod_um"), Um);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASEUM"), FormaRiporto::Sistema,
                              QStringLiteral("INSERT_MG_ARTBASEUM"));
}

// Changes an existing price and does not create one: the row must already be there for depot '000'
// and prg_listino 1.
EsitoScrittura AGGIORNA_PZ_PREZZIBASE(const ContestoHost& contesto, double prezzo,
                                      const QString& Cod_A, const QString& listino) {
    const QString routine = QStringLiteral("AGGIORNA_PZ_PREZZIBASE");
    const auto aggiornate = contesto.azienda.esegui(
        QStringLiteral("UPDATE PZ_PREZZIBASE SET prz_listino = ? WHERE cod_dep = '000' AND "
                       "cod_art = ? AND cod_listino = ? AND prg_listino = 1"),
        {prezzo, Cod_A, listino});
    // Tested before the count, so that a database error is returned as itself and not as a row not
    // found.
    if (!aggiornate.ok())
        return scritturaNonRiuscita(FormaRiporto::Sistema, routine, aggiornate.errore);
    // An UPDATE that matches no row succeeds in SQL; here it becomes a failure, so the caller
    // learns that the price was not stored.
    if (aggiornate.valore == 0)
        return scritturaNonRiuscita(
            FormaRiporto::Sistema, routine,
            DbError::proprio(QStringLiteral("riga di PZ_PREZZIBASE non trovata")));
    return {};
}

// Does not look for the barcode first; Leggi_ID_MG_ARTICOLIALIAS answers that question beforehand.
EsitoScrittura INSERT_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& Cod_A,
                                       const QString& barcode) {
    RigaHost riga(profiloMG_ARTICOLIALIAS());
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("cod_agg"), barcode);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTICOLIALIAS"),
                              FormaRiporto::Sistema, QStringLiteral("INSERT_MG_ARTICOLIALIAS"));
}

// Compares the barcode alone, so an alias of any article counts as found.
Lettura<bool> Leggi_ID_MG_ARTICOLIALIAS(const ContestoHost& contesto, const QString& barcode) {
    const auto letto = contesto.azienda.scalare(
        QStringLiteral("SELECT cod_agg FROM MG_ARTICOLIALIAS WHERE cod_agg = ?"), {barcode});
    if (!letto.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_ID_MG_ARTICOLIALIAS"), letto.errore);
    // Found and not found are both successful reads, carrying true and false. A failed query has
    // already returned above, so the caller can tell it from a free barcode.
    return {letto.valore ? Esito::kTrovato : Esito::kNonTrovato, letto.valore.has_value()};
}

} // namespace ImportListini
