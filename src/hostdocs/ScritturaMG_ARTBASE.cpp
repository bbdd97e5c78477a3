#include "hostdocs/ScritturaMG_ARTBASE.h"

#include "core/FiltriTasti.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"

#include <functional>

namespace {

const QList<Colonna>& colonneMG_ARTBASE() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_art"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("ind_tiporiga"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_articolo"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_um"), TipoColonna::Testo),
        fissa(QStringLiteral("des_articolo_ex"), TipoColonna::Testo),
        fissa(QStringLiteral("des_ubicazione"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_reparto"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_catprovvi"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_tipoomag_ven"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_iva_ven"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_tipoomag_acq"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_iva_acq"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_linea"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_gruppostat"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_catomo"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_grumerc"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_sgrumerc"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_nomen_comb"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_stampa_invent"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("flg_stampa_schede"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("sig_prov_origine"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_naz_origine"), TipoColonna::Testo),
        fissa(QStringLiteral("qta_massa_unit_kg"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("ind_tipoart"), TipoColonna::Testo, QStringLiteral("02")),
        fissa(QStringLiteral("flg_gest_lotti"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_gest_matr"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("qta_pes_lordo_kg"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_pes_netto_kg"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_inizio_lotti"), TipoColonna::Data),
        fissa(QStringLiteral("num_gg_approvvig"), TipoColonna::Intero),
        fissa(QStringLiteral("qta_min_ordin"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_max_ordin"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_min_ord_for"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("num_max_mesi_inv"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_fornitore"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_fornitore"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_promozione"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero3"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero4"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero5"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero6"), TipoColonna::Testo),
        fissa(QStringLiteral("val_campo_libero7"), TipoColonna::Decimale),
        fissa(QStringLiteral("val_campo_libero8"), TipoColonna::Decimale),
        fissa(QStringLiteral("val_campo_libero9"), TipoColonna::Decimale),
        fissa(QStringLiteral("val_campo_libero10"), TipoColonna::Decimale),
        fissa(QStringLiteral("val_campo_libero11"), TipoColonna::Decimale),
        fissa(QStringLiteral("dat_campo_libero12"), TipoColonna::Data),
        fissa(QStringLiteral("dat_campo_libero13"), TipoColonna::Data),
        fissa(QStringLiteral("ind_valoriz_fis"), TipoColonna::Testo, QStringLiteral("A")),
        fissa(QStringLiteral("flg_prz_sca"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("des_scontrino"), TipoColonna::Testo),
        fissa(QStringLiteral("num_obsol_prz"), TipoColonna::Intero),
        fissa(QStringLiteral("flg_trasf"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("qta_scorta_min"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_scorta_max"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_lotto_riord"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("cod_cpart_cos"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        dalProfilo(QStringLiteral("cod_cpart_ric"), TipoColonna::Testo),
        fissa(QStringLiteral("val_costo_std"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("flg_vis_ecom"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_immagine"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_immagine_small"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_immagine_large"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_categ_produz"), TipoColonna::Testo),
        fissa(QStringLiteral("num_colli"), TipoColonna::Intero),
        fissa(QStringLiteral("dim_volume_colli"), TipoColonna::Decimale),
        fissa(QStringLiteral("cod_dep_mov"), TipoColonna::Testo),
        fissa(QStringLiteral("qta_punto_riord"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("cod_vocecr_cos"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_centrocr_cos"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_vocecr_ric"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_centrocr_ric"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_gen_mov_cos"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_gen_mov_ric"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_campo_libero14"), TipoColonna::Intero),
        fissa(QStringLiteral("ind_campo_libero15"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero16"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero17"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero18"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero19"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero20"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero21"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero22"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_imp_comp_db"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_contenitore"), TipoColonna::Testo),
        fissa(QStringLiteral("qta_contenitore"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("cod_gencod_lotti"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_gencod_matri"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_auto_lotti"), TipoColonna::Intero),
        fissa(QStringLiteral("ind_auto_matricole"), TipoColonna::Intero),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_art_tessuto"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_art_modello"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_categoria_art"), TipoColonna::Testo, QStringLiteral("N")),
        fissa(QStringLiteral("flg_conf_articolo"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_collezioni"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_immagine_art"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_trasf_plu"), TipoColonna::Testo, QStringLiteral("S")),
        fissa(QStringLiteral("ind_trasf_bilance"), TipoColonna::Testo, QStringLiteral("S")),
        fissa(QStringLiteral("prc_ricar_ven"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("ind_art_st_var_mov"), TipoColonna::Testo, QStringLiteral("T")),
        fissa(QStringLiteral("flg_exp_tutti_pv"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_stato_trasf"), TipoColonna::Testo, QStringLiteral("R")),
        fissa(QStringLiteral("cod_gencod_diba"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_valorizz_car"), TipoColonna::Testo, QStringLiteral("B")),
        fissa(QStringLiteral("cod_listino_car"), TipoColonna::Testo),
        fissa(QStringLiteral("prc_ricarico_car"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("ind_tipo_car_val"), TipoColonna::Testo, QStringLiteral("L")),
        fissa(QStringLiteral("flg_som_qta_multid"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_acquisizione"), TipoColonna::Testo, QStringLiteral("A")),
        fissa(QStringLiteral("flg_art_ritenute"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_gest_commesse"), TipoColonna::Testo, QStringLiteral("0")),
    };
    return colonne;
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

// The error report of the refused row, "" when it was written.
QString inserisciArticoloBase(const ContestoHost& contesto, FormaRiporto forma,
                              const Articolo& articolo) {
    const auto scritto = RigaHost(colonneMG_ARTBASE())
                             .imposta(QStringLiteral("cod_art"), articolo.codice)
                             .imposta(QStringLiteral("ind_tiporiga"), articolo.tipoRiga)
                             .imposta(QStringLiteral("des_articolo"), articolo.descrizione)
                             .imposta(QStringLiteral("cod_um"), articolo.um)
                             .imposta(QStringLiteral("cod_iva_ven"), articolo.iva)
                             .imposta(QStringLiteral("cod_iva_acq"), articolo.iva)
                             .imposta(QStringLiteral("cod_cpart_ric"), articolo.contoRicavo)
                             .inserisci(contesto.azienda, QStringLiteral("MG_ARTBASE"));
    if (!scritto.ok())
        return riportaScrittura(contesto, forma, QStringLiteral("INSERT_MG_ARTBASE"),
                                scritto.errore);
    return QStringLiteral("");
}

// A VAT code the host lacks is created by crea, which gives its message. false: the code
// could not be read (the lookup has reported it).
bool ivaPresente(const ContestoHost& contesto, const QString& codice, QString& Msg,
                 const std::function<EsitoScrittura(const ContestoHost&, const QString&)>& crea) {
    const auto letta = Leggi_CA_IVA(contesto, 0, codice, 1);
    if (letta.errore())
        return false;
    if (!letta.trovato())
        Msg = crea(contesto, codice).Msg;
    return true;
}

} // namespace

namespace ImportArchivio {

qint16 INSERT_MG_ARTBASE(const ContestoHost& contesto, const QString& Cod_A, QString& Msg,
                         const QString& Un_M, const RigaArticoloArchivio& riga) {
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, Un_M);
    if (unita == Esito::kErroreDb) {
        Msg = unitaNonCaricata(Un_M);
        return 1;
    }
    if (unita == Esito::kNonTrovato) {
        const EsitoScrittura creata = INSERT_CA_UM(contesto, Un_M);
        Msg = creata.Msg;
        if (creata.Salta == 1) {
            Msg = unitaNonCaricata(Un_M);
            return 1;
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
            Esito::kErroreDb)
            return 1;
        codiceIva = tradotto;
    }
    // "0", or a gift type the host lacks: no VAT code.
    if (codiceIva != QStringLiteral("0") && !codiceIva.isEmpty()) {
        if (!ivaPresente(contesto, codiceIva, Msg, ImportArchivio::INSERT_CA_IVA))
            return 1;
        articolo.iva = codiceIva;
    }

    const QString rifiuto = inserisciArticoloBase(contesto, FormaRiporto::Import, articolo);
    if (rifiuto.isEmpty())
        return 0;
    Msg = rifiuto;
    return 1;
}

} // namespace ImportArchivio

namespace ImportFatture {

QString INSERT_MG_ARTBASE(const ContestoHost& contesto, const RigaArticoloFattura& riga) {
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, riga.um);
    if (unita == Esito::kErroreDb)
        return unitaNonCaricata(riga.um);
    if (unita == Esito::kNonTrovato) {
        const QString creata = INSERT_CA_UM(contesto, riga.um);
        if (!creata.isEmpty())
            return creata + QStringLiteral(". ") + unitaNonCaricata(riga.um);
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
    if (!C_Iva.isEmpty() && !ivaPresente(contesto, C_Iva, esito.Msg, INSERT_CA_IVA)) {
        esito.Salta = 1;
        return esito;
    }
    const QString rifiuto = inserisciArticoloBase(
        contesto, FormaRiporto::Sistema,
        Articolo{Cod_A, QStringLiteral("A"), Des_Art, Un_M, C_Iva.isNull() ? QString("") : C_Iva,
                 Con_Pa.isNull() ? QString("") : Con_Pa});
    if (!rifiuto.isEmpty()) {
        esito.Msg = rifiuto;
        esito.Salta = 1;
    }
    return esito;
}

} // namespace ImportConsorzio
