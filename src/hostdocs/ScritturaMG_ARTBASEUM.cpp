#include "hostdocs/ScritturaMG_ARTBASEUM.h"

#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

namespace {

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

EsitoScrittura inserisciUmArticolo(const ContestoHost& contesto, FormaRiporto forma,
                                   const QString& articolo, const QString& um) {
    RigaHost riga(colonneMG_ARTBASEUM());
    riga.imposta(QStringLiteral("cod_art"), articolo).imposta(QStringLiteral("cod_um"), um);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASEUM"), forma,
                              QStringLiteral("INSERT_MG_ARTBASEUM"));
}

} // namespace

namespace ImportArchivio {

EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um) {
    return inserisciUmArticolo(contesto, FormaRiporto::Import, Cod_A, Um);
}

} // namespace ImportArchivio

namespace ImportConsorzio {

EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um) {
    return inserisciUmArticolo(contesto, FormaRiporto::Sistema, Cod_A, Um);
}

} // namespace ImportConsorzio

namespace ImportListini {

EsitoScrittura INSERT_MG_ARTBASEUM(const ContestoHost& contesto, const QString& Cod_A,
                                   const QString& Um) {
    static const QList<Colonna> colonne = [] {
        QList<Colonna> c = colonneMG_ARTBASEUM();
        c.removeIf([](const Colonna& x) { return x.nome == QLatin1String("flg_produzione"); });
        return c;
    }();
    RigaHost riga(colonne);
    riga.imposta(QStringLiteral("cod_art"), Cod_A).imposta(QStringLiteral("cod_um"), Um);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_ARTBASEUM"), FormaRiporto::Sistema,
                              QStringLiteral("INSERT_MG_ARTBASEUM"));
}

} // namespace ImportListini
