#include "prints/parametric/readers/LettureStampeParametriche.h"

#include "core/DidascalieCampiLiberi.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

namespace StampeParametriche {

namespace {

// The lines of a query, each the two columns joined by separatore as stored (Null as "").
bool aggiungiRigheStampeParametriche(const ContestoHost& contesto, const QString& routine,
                                     const QString& sql, const QString& separatore,
                                     QStringList& righe) {
    const auto lette = contesto.azienda.righe(sql);
    if (!lette.ok()) {
        ValoriHost::riporta(contesto, routine, lette.errore);
        return false;
    }
    for (const QSqlRecord& riga : lette.valore)
        righe << Db::testo(riga.value(0)) + separatore + Db::testo(riga.value(1));
    return !lette.valore.isEmpty();
}

} // namespace

qint16 Leggi_CO_GRUCLIFOR(const ContestoHost& contesto, const QString& tipo,
                          const QString& gruppo) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT ind_gruclifor FROM CO_GRUCLIFOR WHERE cod_gruclifor = ? "
                       "AND ind_gruclifor = ?"),
        {gruppo, tipo});
    if (!riga.ok())
        return ValoriHost::riporta(contesto, QStringLiteral("Leggi_CO_GRUCLIFOR"), riga.errore);
    return riga.valore ? Esito::kTrovato : Esito::kNonTrovato;
}

QStringList Leggi_Lista_MG_TIPODOC(const ContestoHost& contesto) {
    const QString routine = QStringLiteral("Leggi_Lista_MG_TIPODOC");
    QStringList righe{kTitoloTipiMagazzino};
    const auto tipi = contesto.azienda.righe(
        QStringLiteral("SELECT cod_tipodoc, Des_tipodoc FROM MG_TIPODOC ORDER BY cod_tipodoc"));
    if (!tipi.ok())
        ValoriHost::riporta(contesto, routine, tipi.errore);
    else if (tipi.valore.isEmpty())
        return {};
    for (const QSqlRecord& riga : tipi.valore)
        righe << Db::testo(riga.value(0)) + QStringLiteral(" | ") + Db::testo(riga.value(1));
    righe << kTitoloTipiOrdini;
    aggiungiRigheStampeParametriche(
        contesto, routine,
        QStringLiteral("SELECT cod_tipoord, des_tipoord FROM OR_TIPODOC ORDER BY des_tipoord"),
        QStringLiteral(" | "), righe);
    return righe;
}

QStringList Leggi_Lista_Tipi_Omaggi(const ContestoHost& contesto) {
    QStringList righe{kTuttiGliOmaggi};
    aggiungiRigheStampeParametriche(
        contesto, QStringLiteral("Leggi_Lista_Tipi_Omaggi"),
        QStringLiteral("SELECT cod_tipoomag, des_tipoomag FROM MG_TIPOOMAG ORDER BY cod_tipoomag"),
        QStringLiteral(" - "), righe);
    return righe;
}

QStringList Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto) {
    QStringList righe;
    aggiungiRigheStampeParametriche(
        contesto, QStringLiteral("Leggi_Lista_MG_DEPOSITI"),
        QStringLiteral("SELECT cod_dep, Des_Dep FROM MG_DEPOSITI ORDER BY cod_dep"),
        QStringLiteral(" - "), righe);
    return righe;
}

QString didascaliaCampoLiberoMovimenti(StatoSuite& stato, const QString& campo) {
    const auto letta = Leggi_TS_CAMPILIBERI(stato, QStringLiteral("MG_MOVMAGR"),
                                            DidascalieCampiLiberi::kDidascalia, campo,
                                            DidascalieCampiLiberi::chiaveAzienda(stato));
    return letta.esito == DidascalieCampiLiberi::kTrovata ? letta.testo : QString();
}

} // namespace StampeParametriche
