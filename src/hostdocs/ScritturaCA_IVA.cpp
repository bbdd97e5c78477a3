#include "hostdocs/ScritturaCA_IVA.h"

#include "hostdb/ArchiviComuniPrima.h"
#include "hostdocs/RigaHost.h"

namespace {

const QList<Colonna>& colonneCA_IVA() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_iva"), TipoColonna::Testo),
        fissa(QStringLiteral("des_iva"), TipoColonna::Testo, QStringLiteral("IVA da definire")),
        fissa(QStringLiteral("prc_iva"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("des_iva_reg"), TipoColonna::Testo, QStringLiteral("IVA ????")),
        fissa(QStringLiteral("prc_indetraibile"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("des_iva_agg"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_iva_esente"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_plafond"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_iva_vent"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_iva_detr"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_74ter"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_allegato"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("flg_agricola"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_agricola_ven"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_agricola_acq"), TipoColonna::Intero),
        fissa(QStringLiteral("prc_agricola_comp"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("flg_agg_release"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_dich_per"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("flg_vol_affari"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_tipo_iva"), TipoColonna::Testo, QStringLiteral("I")),
        fissa(QStringLiteral("ind_operazione_rsm"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_tipo_merce_rsm"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_rimbors_rsm"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("val_imp_fissa_rsm"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("prc_scorp_autom"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("ind_agvia"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_regspec_agv"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_regnor_agv"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_sogg_rit"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("prc_forf_agr_con"), TipoColonna::Decimale, 0),
    };
    return colonne;
}

const QString kRoutineIva = QStringLiteral("INSERT_CA_IVA");

bool scrittaOGiaPresente(const std::optional<Fallimento>& scritta) {
    return !scritta || scritta->errore.tipo == DbError::Tipo::ChiaveDuplicata;
}

std::optional<Fallimento> scriviRigaIva(const ContestoHost& contesto, FormaRiporto forma,
                                        const QString& C_Iva) {
    ArchiviComuniPrima::annota(contesto, [forma, C_Iva](const ContestoHost& c) {
        return scrittaOGiaPresente(scriviRigaIva(c, forma, C_Iva));
    });
    return RigaHost(colonneCA_IVA())
        .imposta(QStringLiteral("cod_iva"), C_Iva)
        .inserisci(contesto.archiviComuni(), contesto.tabellaComune(QStringLiteral("CA_IVA")),
                   kRoutineIva, forma);
}

} // namespace

EsitoScrittura nuovaIvaDaDefinire(const ContestoHost& contesto, FormaRiporto forma,
                                  const QString& C_Iva) {
    auto scritto = scriviRigaIva(contesto, forma, C_Iva);
    if (!scritto)
        return {};
    EsitoScrittura esito = scritturaNonRiuscita(std::move(*scritto));
    esito.Salta = 0;
    return esito;
}

EsitoScrittura creaCodiceIvaDellaRiga(const ContestoHost& contesto, FormaRiporto forma,
                                      const QString& C_Iva) {
    auto scritto = scriviRigaIva(contesto, forma, C_Iva);
    if (scrittaOGiaPresente(scritto))
        return {};
    return scritturaNonRiuscita(std::move(*scritto));
}
