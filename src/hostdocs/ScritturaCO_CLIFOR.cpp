#include "hostdocs/ScritturaCO_CLIFOR.h"

#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

namespace {

const QString kRoutineCliFor = QStringLiteral("INSERT_CO_CLIFOR");

// The customer or supplier row; the columns it leaves out take the host's default.
const ProfiloTabella& profiloCO_CLIFOR() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CO_CLIFOR", 113)
            .dalChiamante({"ind_clifor", "cod_clifor", "cod_iva", "cod_listino", "cod_pag",
                           "cod_banca1", "cod_agenzia1", "prc_sco1", "cod_agenzia_azi", "prc_sco2",
                           "cod_agente", "flg_riep_bolle", "flg_gest_ultprezzi", "dat_utente_cre",
                           "dat_utente_mod", "ind_tipo_diciva"})
            .fisse(0, {"flg_evas_completa",  "num_gio_chiusura",  "flg_addebito_bollo",
                       "flg_stp_prz_bolla",  "val_fido",          "flg_scad_sosp",
                       "flg_scrp_fin_fat",   "flg_trasf_coge",    "flg_stampa_scontr",
                       "flg_prop_ultprezzi", "ind_liv_fat",       "val_campo_libero7",
                       "val_campo_libero8",  "val_campo_libero9", "val_campo_libero10",
                       "val_campo_libero11", "flg_fittizio_ecom", "ind_fido_impegni",
                       "ind_bloccato",       "ind_fido_doc_evas", "flg_corrispettivi",
                       "flg_parc_proforma",  "prc_magg_onorari",  "flg_riep_proforma",
                       "flg_cliente_cassa",  "flg_blocco_soll",   "ind_ragg_bolle",
                       "num_gg_trasporto"})
            .fisse(1, {"flg_addebito_spese", "flg_allegato", "flg_gest_part", "flg_riep_ordini",
                       "flg_rivalsa_inps", "flg_stpicf_dt", "flg_exp_tutti_pv"})
            .fisse(QStringLiteral("uxem"), {"cod_utente_cre", "cod_utente_mod"})
            .fisse(100, {"num_priorita_evas"})
            .fisse(QStringLiteral("A"), {"ind_stampa_parc"})
            .fisse(999, {"num_max_liv_soll"})
            .fisse(QStringLiteral("R"), {"ind_stato_trasf"})
            .senza({"cod_ipa", "ind_gest_splitp", "cod_idest"});
    return profilo;
}

// Its account.
const ProfiloTabella& profiloCO_CLIFOR_PIACONT() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CO_CLIFOR_PIACONT", 5)
            .dalChiamante({"ind_clifor", "cod_clifor", "cod_piacont"})
            .fisse(1, {"flg_default"});
    return profilo;
}

} // namespace

EsitoScrittura cliForRifiutato(const DbError& errore) {
    return scritturaNonRiuscita(FormaRiporto::Import, kRoutineCliFor, errore);
}

EsitoScrittura nuovoCliFor(const ContestoHost& contesto, const DatiCliFor& c) {
    const auto scritto = RigaHost(profiloCO_CLIFOR())
                             .imposta(QStringLiteral("ind_clifor"), c.tipo)
                             .imposta(QStringLiteral("cod_clifor"), c.codice)
                             .imposta(QStringLiteral("cod_iva"), c.iva)
                             .imposta(QStringLiteral("cod_listino"), c.listino)
                             .imposta(QStringLiteral("cod_pag"), c.pagamento)
                             .imposta(QStringLiteral("cod_banca1"), c.banca)
                             .imposta(QStringLiteral("cod_agenzia1"), c.agenzia)
                             .imposta(QStringLiteral("prc_sco1"), c.sconto1)
                             .imposta(QStringLiteral("cod_agenzia_azi"), c.bancaAzienda)
                             .imposta(QStringLiteral("prc_sco2"), c.sconto2)
                             .imposta(QStringLiteral("cod_agente"), c.agente)
                             .imposta(QStringLiteral("flg_riep_bolle"), c.riepilogoBolle)
                             .imposta(QStringLiteral("flg_gest_ultprezzi"), c.ultimiPrezzi)
                             .imposta(QStringLiteral("dat_utente_cre"), c.data)
                             .imposta(QStringLiteral("dat_utente_mod"), c.data)
                             .imposta(QStringLiteral("ind_tipo_diciva"), c.dichiarazione)
                             .inserisci(contesto.azienda, QStringLiteral("CO_CLIFOR"),
                                        kRoutineCliFor, FormaRiporto::Import);
    if (scritto)
        return scritturaNonRiuscita(*scritto);
    const auto conto = RigaHost(profiloCO_CLIFOR_PIACONT())
                           .imposta(QStringLiteral("ind_clifor"), c.tipo)
                           .imposta(QStringLiteral("cod_clifor"), c.codice)
                           .imposta(QStringLiteral("cod_piacont"), c.conto)
                           .inserisci(contesto.azienda, QStringLiteral("CO_CLIFOR_PIACONT"),
                                      kRoutineCliFor, FormaRiporto::Import);
    if (conto) // the customer is written all the same
        return {0, QString(), *conto};
    return {};
}
