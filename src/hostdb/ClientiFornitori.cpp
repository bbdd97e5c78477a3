/*
 * Reads a party's row by code and kind, then hands out its fields by selector number. One query
 * fetches the columns of all selectors, and the row object keeps the record with its outcome, so
 * later field requests need no database access. The single-field function goes through the same
 * object, which keeps both routes in agreement. The ledger account has a query of its own.
 */
#include "hostdb/ClientiFornitori.h"

#include "hostdb/ValoriHost.h"

#include <iterator>

using namespace ValoriHost;

namespace {

// The order is the selector numbering: Cod_Pag, at index 9 here, is selector 10. An insertion in
// the middle would renumber what follows and also misplace kObsoleto.
const char* const kColonneClientiFornitori[] = {
    "cod_listino",       "cod_zona",          "cod_szona",       "cod_banca1",
    "cod_agenzia1",      "sig_ccbanc1",       "Cod_agenzia_azi", "flg_gest_ultprezzi",
    "flg_riep_bolle",    "Cod_Pag",           "cod_esterno",     "cod_titolo",
    "des_campo_libero1", "des_campo_libero2", "cod_gruclifor",   "dat_obsoleto",
    "flg_scad_sosp",     "ind_bloccato",      "Cod_Iva",         "flg_addebito_spese",
    "cod_ipa",           "ind_gest_splitp",   "ind_tipo_diciva", "cod_idest"};
constexpr qint16 kSelettori = static_cast<qint16>(std::size(kColonneClientiFornitori));
constexpr qint16 kObsoleto = 16;

// Leading with cod_clifor takes up record position 0, so a selector serves directly as the
// record's index.
QString elencoColonne() {
    QStringList nomi{QStringLiteral("cod_clifor")};
    for (const char* nome : kColonneClientiFornitori)
        nomi.append(QLatin1String(nome));
    return nomi.join(QStringLiteral(", "));
}

} // namespace

Lettura<QString> Leggi_CO_CLIFOR(const ContestoHost& contesto, const QString& codice,
                                 qint16 selettore, const QString& tipo) {
    return RigaCO_CLIFOR::leggi(contesto, codice, tipo).campo(selettore);
}

RigaCO_CLIFOR RigaCO_CLIFOR::leggi(const ContestoHost& contesto, const QString& codice,
                                   const QString& tipo) {
    static const QString sql = QStringLiteral("SELECT ") + elencoColonne() +
                               QStringLiteral(" FROM CO_CLIFOR WHERE cod_clifor = ? "
                                              "AND ind_clifor = ?");
    // Starts as kNonTrovato, so a query without a row needs no branch below.
    RigaCO_CLIFOR letta;
    const auto riga = contesto.azienda.primaRiga(sql, {codice, tipo});
    if (!riga.ok()) {
        letta.esito_ = Esito::kErroreDb;
        letta.fallimento_ = {QStringLiteral("Leggi_CO_CLIFOR"), riga.errore};
        return letta;
    }
    if (riga.valore) {
        letta.esito_ = Esito::kTrovato;
        letta.riga_ = *riga.valore;
    }
    return letta;
}

Lettura<QString> RigaCO_CLIFOR::campo(qint16 selettore) const {
    // Failure and missing row leave with the stored outcome before riga_ is touched; on a found
    // row, selector 0 or 25 returns kTrovato and "".
    Lettura<QString> r{esito_, QStringLiteral(""), fallimento_};
    if (esito_ != Esito::kTrovato || selettore < 1 || selettore > kSelettori)
        return r;
    // The columns stand after cod_clifor in the order of the selectors.
    const QVariant colonna = riga_.value(selettore);
    // A filled date turns a found row into kNonTrovato, so selector 16 alone cannot tell an
    // obsolete party from a missing one.
    if (selettore == kObsoleto) {
        if (!nullo(colonna))
            r.esito = Esito::kNonTrovato;
        return r;
    }
    r.valore = taglia(testoItaliano(colonna));
    return r;
}

Lettura<QString> Leggi_CO_CLIFOR_PIACONT(const ContestoHost& contesto, const QString& codice,
                                         const QString& tipo) {
    const auto riga =
        contesto.azienda.primaRiga(QStringLiteral("SELECT cod_piacont FROM CO_CLIFOR_PIACONT "
                                                  "WHERE cod_clifor = ? AND ind_clifor = ?"),
                                   {codice, tipo});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CO_CLIFOR_PIACONT"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return {Esito::kNonTrovato, QStringLiteral("")};
    return {Esito::kTrovato, testoItaliano(riga.valore->value(0))};
}
