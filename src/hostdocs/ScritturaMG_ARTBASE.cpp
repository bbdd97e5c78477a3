/*
 * Builds and inserts the base row of a new article in MG_ARTBASE. A shared column profile holds
 * the fixed values, and scriviArticoloBase fills in the columns left to the caller and inserts the
 * row. nuovoArticoloSuUnitaEsistente puts the checks in front of it: first the unit is read, then
 * the VAT code is read or created, and last the row is written. Texts and failures gather in one
 * EsitoScrittura that goes back to the caller, so a row that was written can still carry the
 * failure of a VAT code that was not.
 */
#include "hostdocs/ScritturaMG_ARTBASE.h"

#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaCA_IVA.h"

namespace {

// The master row of an imported article; the columns it leaves out take the host's default.
const ProfiloTabella& profiloMG_ARTBASE() {
    // Built at the first call and shared by later rows. The columns under dalChiamante are the
    // ones scriviArticoloBase sets, so a column added there needs its imposta too.
    static const ProfiloTabella profilo =
        ProfiloTabella("MG_ARTBASE", 136)
            .dalChiamante({"cod_art", "ind_tiporiga", "des_articolo", "cod_um", "cod_iva_ven",
                           "cod_iva_acq", "cod_cpart_ric"})
            .fisse(1, {"flg_stampa_invent", "flg_stampa_schede", "flg_exp_tutti_pv",
                       "flg_som_qta_multid"})
            .fisse(0,
                   {"qta_massa_unit_kg", "flg_gest_lotti",   "flg_gest_matr",   "qta_pes_lordo_kg",
                    "qta_pes_netto_kg",  "qta_min_ordin",    "qta_max_ordin",   "qta_min_ord_for",
                    "flg_prz_sca",       "flg_trasf",        "qta_scorta_min",  "qta_scorta_max",
                    "qta_lotto_riord",   "val_costo_std",    "flg_vis_ecom",    "qta_punto_riord",
                    "flg_gen_mov_cos",   "flg_gen_mov_ric",  "ind_imp_comp_db", "qta_contenitore",
                    "flg_conf_articolo", "flg_collezioni",   "prc_ricar_ven",   "prc_ricarico_car",
                    "flg_art_ritenute",  "flg_gest_commesse"})
            .fisse(QStringLiteral("02"), {"ind_tipoart"})
            .fisse(QStringLiteral("A"), {"ind_valoriz_fis", "ind_acquisizione"})
            .fisse(QStringLiteral("N"), {"ind_categoria_art"})
            .fisse(QStringLiteral("S"), {"ind_trasf_plu", "ind_trasf_bilance"})
            .fisse(QStringLiteral("T"), {"ind_art_st_var_mov"})
            .fisse(QStringLiteral("R"), {"ind_stato_trasf"})
            .fisse(QStringLiteral("B"), {"ind_valorizz_car"})
            .fisse(QStringLiteral("L"), {"ind_tipo_car_val"})
            .senza({"cod_natura", "cod_pactur", "cod_qualita", "cod_servizio", "cod_tipo_merce",
                    "flg_art_cassaprev", "flg_bene_usato", "flg_comm_gest_log",
                    "flg_lotti_gest_log", "flg_matr_gest_log", "flg_no_multidim", "flg_sogg_revcha",
                    "ind_new_art_diban", "ind_sogg_revcham", "ind_tipo_food", "ind_tipo_viaggio_a",
                    "ind_tipo_viaggio_v"});
    return profilo;
}

} // namespace

QString unitaNonCaricata(const QString& um) {
    return QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") + um +
           u'>';
}

// One VAT value fills both the sales and the purchase column; an article with two different codes
// cannot be written through here.
EsitoScrittura scriviArticoloBase(const ContestoHost& contesto, FormaRiporto forma,
                                  const ArticoloBase& articolo) {
    RigaHost riga(profiloMG_ARTBASE());
    riga.imposta(QStringLiteral("cod_art"), articolo.codice)
        .imposta(QStringLiteral("ind_tiporiga"), articolo.tipoRiga)
        .imposta(QStringLiteral("des_articolo"), articolo.descrizione)
        .imposta(QStringLiteral("cod_um"), articolo.um)
        .imposta(QStringLiteral("cod_iva_ven"), articolo.iva)
        .imposta(QStringLiteral("cod_iva_acq"), articolo.iva)
        .imposta(QStringLiteral("cod_cpart_ric"), articolo.contoRicavo);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASE"), forma,
                              QStringLiteral("INSERT_MG_ARTBASE"));
}

bool ivaCreataSeManca(const ContestoHost& contesto, const QString& codice, FormaRiporto forma,
                      EsitoScrittura& esito) {
    const auto letta = Leggi_CA_IVA(contesto, 0, codice, 1);
    // A failed read stops the article, because it does not tell whether the code exists and
    // creating it could duplicate it.
    if (letta.errore()) {
        // The read's failure goes first, before those the row's writers left so far.
        esito.anteponi(letta.fallimento);
        return false;
    }
    if (!letta.trovato()) {
        const EsitoScrittura creata = nuovaIvaDaDefinire(contesto, forma, codice);
        // Msg is replaced, not extended: a text already in esito is lost when a code is created. A
        // refused creation still returns true, so the caller goes on with the article.
        esito.Msg = creata.Msg;
        esito.conFallimenti(creata);
    }
    return true;
}

EsitoScrittura nuovoArticoloSuUnitaEsistente(const ContestoHost& contesto, const QString& C_Iva,
                                             const QString& Cod_A, const QString& Un_M,
                                             const QString& Des_Art, const QString& Con_Pa) {
    EsitoScrittura esito;
    const auto unita = LettureImport::Leggi_CA_UM(contesto, Un_M);
    if (!unita.trovato())
        return {1, unitaNonCaricata(Un_M), fallimentoDi(unita)};
    // An empty code skips the check and the creation, and goes into the row as an empty text.
    if (!C_Iva.isEmpty() && !ivaCreataSeManca(contesto, C_Iva, FormaRiporto::Sistema, esito)) {
        esito.Salta = 1;
        return esito;
    }
    // QString("") is empty but not null. A null QString inside a QVariant would be bound as SQL
    // NULL, hence the swap for both texts.
    const EsitoScrittura scritto = scriviArticoloBase(
        contesto, FormaRiporto::Sistema,
        ArticoloBase{Cod_A, QStringLiteral("A"), Des_Art, Un_M,
                     C_Iva.isNull() ? QString("") : C_Iva, Con_Pa.isNull() ? QString("") : Con_Pa});
    // The text of a refused row takes the place of the one left by the VAT creation; when the row
    // is written, the VAT text stays in Msg.
    if (scritto.Salta != 0) {
        esito.Msg = scritto.Msg;
        esito.Salta = 1;
    }
    return esito.conFallimenti(scritto);
}
