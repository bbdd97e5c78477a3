/*
 * Writes the row that ties an article to a unit of measure in MG_ARTBASEUM. The column list is
 * built once and holds every value except the article and unit codes, which nuovaUnitaArticolo
 * sets before the insert.
 */
#include "hostdocs/ScritturaMG_ARTBASEUM.h"

const QList<Colonna>& colonneMG_ARTBASEUM() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_art"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_um"), TipoColonna::Testo),
        fissa(QStringLiteral("mlt_unimis"), TipoColonna::Decimale, 1),
        fissa(QStringLiteral("mlt_unimis_div"), TipoColonna::Decimale, 1),
        fissa(QStringLiteral("flg_principale"), TipoColonna::Intero, QStringLiteral("0")),
        fissa(QStringLiteral("flg_produzione"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
    };
    return colonne;
}

EsitoScrittura nuovaUnitaArticolo(const ContestoHost& contesto, FormaRiporto forma,
                                  const QString& Cod_A, const QString& Um) {
    // The two imposta calls cover the two columns marked dalProfilo in the list. A column changed
    // from fissa to dalProfilo needs its own call here, since nothing else gives it a value.
    RigaHost riga(colonneMG_ARTBASEUM());
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("cod_um"), Um);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASEUM"), forma,
                              QStringLiteral("INSERT_MG_ARTBASEUM"));
}
