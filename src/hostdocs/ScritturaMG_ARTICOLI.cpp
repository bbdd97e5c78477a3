#include "hostdocs/ScritturaMG_ARTICOLI.h"

#include "core/FiltriTasti.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

namespace {

const QList<Colonna>& colonneMG_ARTICOLI() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_art"), TipoColonna::Testo),
        fissa(QStringLiteral("prg_art"), TipoColonna::Intero, 1),
        dalProfilo(QStringLiteral("des_articolo"), TipoColonna::Testo),
        fissa(QStringLiteral("des_articolo_ex"), TipoColonna::Testo),
        fissa(QStringLiteral("des_scontrino"), TipoColonna::Testo),
        fissa(QStringLiteral("des_articolo_var"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_reparto"), TipoColonna::Testo),
        fissa(QStringLiteral("qta_pes_lordo_kg"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_pes_netto_kg"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("num_gg_approvvig"), TipoColonna::Intero, 0),
        fissa(QStringLiteral("qta_min_ordin"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_max_ordin"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_min_ord_for"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("flg_trasf"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("num_max_mesi_inv"), TipoColonna::Intero, 0),
        fissa(QStringLiteral("val_costo_std"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_scorta_min"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_scorta_max"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("qta_lotto_riord"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("num_colli"), TipoColonna::Intero),
        fissa(QStringLiteral("dim_volume_colli"), TipoColonna::Decimale),
        fissa(QStringLiteral("qta_punto_riord"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("cod_promozione"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero3"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero4"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero5"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero6"), TipoColonna::Testo),
        fissa(QStringLiteral("val_campo_libero7"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero8"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero9"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero10"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero11"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_campo_libero12"), TipoColonna::Data),
        fissa(QStringLiteral("dat_campo_libero13"), TipoColonna::Data),
        fissa(QStringLiteral("ind_campo_libero14"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero15"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero16"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero17"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_campo_libero18"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero19"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero20"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero21"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero22"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_contenitore"), TipoColonna::Testo),
        fissa(QStringLiteral("qta_contenitore"), TipoColonna::Decimale, 1),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        fissa(QStringLiteral("prg_PLU"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_tipovar_seq"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_variante_seq"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_immagine_art"), TipoColonna::Testo),
        fissa(QStringLiteral("prc_ricar_ven"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("num_ult_sostituz"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_gencod_diba"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_valorizz_car"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_listino_car"), TipoColonna::Testo),
        fissa(QStringLiteral("prc_ricarico_car"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("ind_tipo_car_val"), TipoColonna::Testo),
        fissa(QStringLiteral("num_liv_min_db"), TipoColonna::Intero, 0),
    };
    return colonne;
}

qint16 inserisciArticolo(const ContestoHost& contesto, FormaRiporto forma, const QString& articolo,
                         const QString& descrizione) {
    const auto scritto = RigaHost(colonneMG_ARTICOLI())
                             .imposta(QStringLiteral("cod_art"), articolo)
                             .imposta(QStringLiteral("des_articolo"), descrizione)
                             .inserisci(contesto.azienda, QStringLiteral("MG_ARTICOLI"));
    if (!scritto.ok()) {
        riportaScrittura(contesto, forma, QStringLiteral("INSERT_MG_ARTICOLI"), scritto.errore);
        return 1;
    }
    return 0;
}

} // namespace

namespace ImportArchivio {

qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                          const QString& descrizioneRiga) {
    QString descrizione = descrizioneRiga;
    return inserisciArticolo(contesto, FormaRiporto::Import, Cod_A,
                             Elimina_Car_Speciali_Tz(descrizione));
}

} // namespace ImportArchivio

namespace ImportFatture {

qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cd_Art,
                          const QString& Des_Art) {
    return inserisciArticolo(contesto, FormaRiporto::Import, Cd_Art, Des_Art.left(60));
}

} // namespace ImportFatture

namespace ImportConsorzio {

qint16 INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cod_A,
                          const QString& Des_Art) {
    return inserisciArticolo(contesto, FormaRiporto::Sistema, Cod_A, Des_Art);
}

} // namespace ImportConsorzio
