#include "hostdocs/ScritturaCA_UM.h"

#include "hostdb/ArchiviComuniPrima.h"
#include "hostdocs/RigaHost.h"

namespace {

const QList<Colonna>& colonneCA_UM() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_um"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_um"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_default"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("flg_agg_release"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_tipo_um"), TipoColonna::Testo, QStringLiteral("01")),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
    };
    return colonne;
}

} // namespace

EsitoScrittura nuovaUnitaMisura(const ContestoHost& contesto, const QString& Un_M) {
    ArchiviComuniPrima::annota(contesto, [Un_M](const ContestoHost& c) {
        return scrittaOPresente(nuovaUnitaMisura(c, Un_M));
    });
    const auto scritto =
        RigaHost(colonneCA_UM())
            .imposta(QStringLiteral("cod_um"), Un_M)
            .imposta(QStringLiteral("des_um"), Un_M)
            .inserisci(contesto.archiviComuni(), contesto.tabellaComune(QStringLiteral("CA_UM")),
                       QStringLiteral("INSERT_CA_UM"), FormaRiporto::Import);
    if (!scritto)
        return {};
    return scritturaNonRiuscita(*scritto);
}
