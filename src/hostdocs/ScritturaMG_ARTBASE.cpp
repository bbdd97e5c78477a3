#include "hostdocs/ScritturaMG_ARTBASE.h"

#include "core/FiltriTasti.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"

#include <functional>

namespace {

// The master row of an imported article; the columns it leaves out take the host's default.
const ProfiloTabella& profiloMG_ARTBASE() {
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

QString unitaNonCaricata(const QString& um) {
    return QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") + um +
           u'>';
}

// What differs from a caller to another in the article row.
struct Articolo {
    QString codice;
    QString tipoRiga = QStringLiteral("A");
    QString descrizione;
    QString um;
    QVariant iva; // invalid: Null
    QVariant contoRicavo;
};

// Salta 1 and the error report when the row is refused.
EsitoScrittura inserisciArticoloBase(const ContestoHost& contesto, FormaRiporto forma,
                                     const Articolo& articolo) {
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

// A VAT code the host lacks is created by crea, whose message and reports esito takes. false:
// the code could not be read (the lookup has reported it).
bool ivaPresente(const ContestoHost& contesto, const QString& codice, EsitoScrittura& esito,
                 const std::function<EsitoScrittura(const ContestoHost&, const QString&)>& crea) {
    const auto letta = Leggi_CA_IVA(contesto, 0, codice, 1);
    if (letta.errore())
        return false;
    if (!letta.trovato()) {
        const EsitoScrittura creata = crea(contesto, codice);
        esito.Msg = creata.Msg;
        esito.conRiporti(creata);
    }
    return true;
}

} // namespace

namespace ImportArchivio {

EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& Cod_A,
                                 const QString& Un_M, const RigaArticoloArchivio& riga) {
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, Un_M);
    if (unita == Esito::kErroreDb)
        return {1, unitaNonCaricata(Un_M)};
    EsitoScrittura esito;
    if (unita == Esito::kNonTrovato) {
        const EsitoScrittura creata = INSERT_CA_UM(contesto, Un_M);
        esito.conRiporti(creata);
        if (creata.Salta == 1) {
            esito.Salta = 1;
            esito.Msg = unitaNonCaricata(Un_M);
            return esito;
        }
    }

    QString descrizione = riga.descrizione.trimmed();
    Articolo articolo{Cod_A, QStringLiteral("A"), Elimina_Car_Speciali_Tz(descrizione),
                      Un_M,  QVariant(),          QVariant()};

    QString codiceIva = QString::number(riga.codiceIva);
    if (codiceIva.size() == 3) {
        QString tipoOmaggio;
        QString tradotto;
        if (LettureImport::Controllo_C_IVA(contesto, codiceIva, tradotto, tipoOmaggio) ==
            Esito::kErroreDb) {
            esito.Salta = 1;
            return esito;
        }
        codiceIva = tradotto;
    }
    // "0", or a gift type the host lacks: no VAT code.
    if (codiceIva != QStringLiteral("0") && !codiceIva.isEmpty()) {
        if (!ivaPresente(contesto, codiceIva, esito, ImportArchivio::INSERT_CA_IVA)) {
            esito.Salta = 1;
            return esito;
        }
        articolo.iva = codiceIva;
    }

    const EsitoScrittura scritto = inserisciArticoloBase(contesto, FormaRiporto::Import, articolo);
    if (scritto.Salta != 0) {
        esito.Salta = 1;
        esito.Msg = scritto.Msg;
    }
    return esito.conRiporti(scritto);
}

} // namespace ImportArchivio

namespace ImportFatture {

EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const RigaArticoloFattura& riga) {
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, riga.um);
    if (unita == Esito::kErroreDb)
        return {1, unitaNonCaricata(riga.um)};
    if (unita == Esito::kNonTrovato) {
        const EsitoScrittura creata = INSERT_CA_UM(contesto, riga.um);
        if (creata.Salta != 0)
            return EsitoScrittura(1, creata.Msg + QStringLiteral(". ") + unitaNonCaricata(riga.um))
                .conRiporti(creata);
    }
    const QString iva = riga.codiceIva.isNull() ? QStringLiteral("") : riga.codiceIva;
    return inserisciArticoloBase(contesto, FormaRiporto::Import,
                                 Articolo{riga.codiceArticolo, riga.tipoRiga,
                                          riga.descrizione.left(60), riga.um, iva, QVariant()});
}

} // namespace ImportFatture

namespace ImportConsorzio {

EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, const QString& Un_M, const QString& Des_Art,
                                 const QString& Con_Pa) {
    EsitoScrittura esito;
    if (LettureImport::Leggi_CA_UM(contesto, Un_M) != Esito::kTrovato) {
        esito.Msg = unitaNonCaricata(Un_M);
        esito.Salta = 1;
        return esito;
    }
    if (!C_Iva.isEmpty() && !ivaPresente(contesto, C_Iva, esito, INSERT_CA_IVA)) {
        esito.Salta = 1;
        return esito;
    }
    const EsitoScrittura scritto = inserisciArticoloBase(
        contesto, FormaRiporto::Sistema,
        Articolo{Cod_A, QStringLiteral("A"), Des_Art, Un_M, C_Iva.isNull() ? QString("") : C_Iva,
                 Con_Pa.isNull() ? QString("") : Con_Pa});
    if (scritto.Salta != 0) {
        esito.Msg = scritto.Msg;
        esito.Salta = 1;
    }
    return esito.conRiporti(scritto);
}

} // namespace ImportConsorzio

namespace {

// The price-list article: the 136 columns, the later ones at their fixed values.
const ProfiloTabella& profiloMG_ARTBASEListini() {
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

EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& C_Iva,
                                 const QString& Cod_A, QString& Un_M, QString& Des_Art,
                                 CacheLetture* cache) {
    if (Un_M.isEmpty())
        Un_M = QStringLiteral("N.");
    const qint16 unita =
        cache ? cache->Leggi_CA_UM(Un_M) : LettureImport::Leggi_CA_UM(contesto, Un_M);
    if (unita != Esito::kTrovato)
        return {1, QStringLiteral("Non esiste l'unità di misura <") + Un_M + u'>'};
    Des_Art = Des_Art.left(60);
    RigaHost riga(profiloMG_ARTBASEListini());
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

} // namespace ImportListini
