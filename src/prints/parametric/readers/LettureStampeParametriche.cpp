/*
 * Reads the lists and lookups of the parametric print window from the company database. The list
 * readers share aggiungiRigheStampeParametriche, which appends to a result that may already hold a
 * heading, lines or an earlier failure. Errors travel in the returned Lettura and are not shown
 * here, so the caller has to check for them even when lines came back.
 */
#include "prints/parametric/readers/LettureStampeParametriche.h"

#include "core/DidascalieCampiLiberi.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>

namespace StampeParametriche {

namespace {

// Appends the lines of a query to righe, each the two columns joined by separatore as stored
// (Null as ""); a failed read appends none and keeps its failure in righe, unless one is kept.
void aggiungiRigheStampeParametriche(const ContestoHost& contesto, const QString& routine,
                                     const QString& sql, const QString& separatore,
                                     Lettura<QStringList>& righe) {
    const auto lette = contesto.azienda.righe(sql);
    if (!lette.ok()) {
        // fallita gets the lines gathered so far, so a failure does not empty the list. With a
        // failure already kept, the new one is dropped.
        if (!righe.errore())
            righe = Lettura<QStringList>::fallita(routine, lette.errore, righe.valore);
        return;
    }
    for (const QSqlRecord& riga : lette.valore)
        righe.valore << Db::testo(riga.value(0)) + separatore + Db::testo(riga.value(1));
}

} // namespace

// Code and type both have to match, so a supplier group asked for as "C" is not found. The bound
// values follow the placeholders, code first, which is the reverse of the function's parameters.
Lettura<bool> Leggi_CO_GRUCLIFOR(const ContestoHost& contesto, const QString& tipo,
                                 const QString& gruppo) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT ind_gruclifor FROM CO_GRUCLIFOR WHERE cod_gruclifor = ? "
                       "AND ind_gruclifor = ?"),
        {gruppo, tipo});
    if (!riga.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_CO_GRUCLIFOR"), riga.errore);
    return riga.valore ? Lettura<bool>{Esito::kTrovato, true}
                       : Lettura<bool>{Esito::kNonTrovato, false};
}

Lettura<QStringList> Leggi_Lista_MG_TIPODOC(const ContestoHost& contesto) {
    const QString routine = QStringLiteral("Leggi_Lista_MG_TIPODOC");
    Lettura<QStringList> righe{Esito::kTrovato, {kTitoloTipiMagazzino}};
    const auto tipi = contesto.azienda.righe(
        QStringLiteral("SELECT cod_tipodoc, Des_tipodoc FROM MG_TIPODOC ORDER BY cod_tipodoc"));
    // A failed read keeps the heading and goes on to the order types, so the result can hold both
    // a failure and lines. A read that works but finds nothing returns at once, before the order
    // types are read.
    if (!tipi.ok())
        righe = Lettura<QStringList>::fallita(routine, tipi.errore, righe.valore);
    else if (tipi.valore.isEmpty())
        return {};
    for (const QSqlRecord& riga : tipi.valore)
        righe.valore << Db::testo(riga.value(0)) + QStringLiteral(" | ") + Db::testo(riga.value(1));
    righe.valore << kTitoloTipiOrdini;
    aggiungiRigheStampeParametriche(
        contesto, routine,
        QStringLiteral("SELECT cod_tipoord, des_tipoord FROM OR_TIPODOC ORDER BY des_tipoord"),
        QStringLiteral(" | "), righe);
    return righe;
}

// The entry for all gifts is put in before the query, so it is there even when the table is empty
// or the read fails.
Lettura<QStringList> Leggi_Lista_Tipi_Omaggi(const ContestoHost& contesto) {
    Lettura<QStringList> righe{Esito::kTrovato, {kTuttiGliOmaggi}};
    aggiungiRigheStampeParametriche(
        contesto, QStringLiteral("Leggi_Lista_Tipi_Omaggi"),
        QStringLiteral("SELECT cod_tipoomag, des_tipoomag FROM MG_TIPOOMAG ORDER BY cod_tipoomag"),
        QStringLiteral(" - "), righe);
    return righe;
}

// The list has no heading, so an empty table gives an empty list.
Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto) {
    Lettura<QStringList> righe;
    aggiungiRigheStampeParametriche(
        contesto, QStringLiteral("Leggi_Lista_MG_DEPOSITI"),
        QStringLiteral("SELECT cod_dep, Des_Dep FROM MG_DEPOSITI ORDER BY cod_dep"),
        QStringLiteral(" - "), righe);
    return righe;
}

// The failure is looked at before the outcome; the other way round, a failed read could pass for a
// field without a caption. It is handed on as received, not renamed after this function.
Lettura<QString> didascaliaCampoLiberoMovimenti(StatoSuite& stato, const QString& campo) {
    const auto letta = Leggi_TS_CAMPILIBERI(stato, QStringLiteral("MG_MOVMAGR"),
                                            DidascalieCampiLiberi::kDidascalia, campo,
                                            DidascalieCampiLiberi::chiaveAzienda(stato));
    if (letta.fallimento)
        return Lettura<QString>::fallita(*letta.fallimento);
    if (letta.esito != DidascalieCampiLiberi::kTrovata)
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, letta.testo};
}

} // namespace StampeParametriche
