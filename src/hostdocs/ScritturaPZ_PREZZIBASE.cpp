/*
 * Inserts one row into PZ_PREZZIBASE through a RigaHost built on a fixed column list. The list
 * tells the columns that carry a constant from those that wait for a value; nuovoPrezzoBase fills
 * the latter and hands the row to inserisciInAzienda, whose result goes back to the caller
 * unchanged.
 */
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"

#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

namespace {

const QList<Colonna>& colonnePZ_PREZZIBASE() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A column declared with dalProfilo has its matching imposta in nuovoPrezzoBase;
    // the two must change together.
    static const QList<Colonna> colonne{
        fissa(QStringLiteral("cod_dep"), TipoColonna::Testo, QStringLiteral("000")),
        dalProfilo(QStringLiteral("cod_art"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_listino"), TipoColonna::Testo),
        fissa(QStringLiteral("prg_listino"), TipoColonna::Intero, 1),
        dalProfilo(QStringLiteral("prz_listino"), TipoColonna::Decimale),
        fissa(QStringLiteral("prc_magg1"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("prc_magg2"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("prc_sconto1"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("prc_sconto2"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("prc_sconto3"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("prc_sconto4"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("cod_um"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
    };
    return colonne;
}

} // namespace

EsitoScrittura nuovoPrezzoBase(const ContestoHost& contesto, double prezzo, const QString& Cod_A,
                               const QString& listino) {
    RigaHost riga(colonnePZ_PREZZIBASE());
    riga.imposta(QStringLiteral("cod_art"), Cod_A)
        .imposta(QStringLiteral("cod_listino"), listino)
        .imposta(QStringLiteral("prz_listino"), prezzo);
    // The last argument is the routine name that goes with a failure of this insert.
    return inserisciInAzienda(contesto, riga, QStringLiteral("PZ_PREZZIBASE"),
                              FormaRiporto::Sistema, QStringLiteral("INSERT_PZ_PREZZIBASE"));
}
