/*
 * Turns the sign columns of a stock or order cause into the flag text that maps them to field
 * codes. Both public readers go through leggiFlagCausale, passing their own table, key, length and
 * column map; the order reader then overwrites a fixed stretch of the result.
 */
#include "prints/parametric/readers/LettureCausali.h"

#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QVariant>

#include <utility>

namespace StampeParametriche {

namespace {

// posizione is 1-based and equals the field code, so {84, "ind_qta_scar_cli"} fills index 83 of
// the text.
struct ColonnaFlagCausale {
    int posizione;
    const char* colonna;
};

constexpr ColonnaFlagCausale kColonneCausaleMagazzino[] = {
    {74, "ind_qta_giaciniz"},   {75, "ind_val_giaciniz"},   {76, "ind_qta_carichifor"},
    {77, "ind_val_carichifor"}, {78, "ind_qta_carichiint"}, {79, "ind_val_carichiint"},
    {80, "ind_qta_car_rett"},   {81, "ind_val_car_rett"},   {82, "ind_qta_altricar"},
    {83, "ind_val_altricar"},   {84, "ind_qta_scar_cli"},   {85, "ind_val_scar_cli"},
    {86, "ind_qta_scar_int"},   {87, "ind_val_scar_int"},   {88, "ind_qta_scar_rett"},
    {89, "ind_val_scar_rett"},  {90, "ind_qta_altriscar"},  {91, "ind_val_altriscar"},
    {92, "ind_qta_esistenza"},  {93, "ind_funz_caumag"},
};

constexpr ColonnaFlagCausale kColonneCausaleOrdini[] = {
    {60, "ind_qta_fabbprod"},  {61, "ind_qta_daprodurre"}, {62, "ind_qta_inlavoraz"},
    {63, "ind_qta_impproduz"}, {64, "ind_val_impproduz"},  {65, "ind_qta_impegnata"},
    {66, "ind_val_impegnato"}, {67, "ind_qta_ordinata"},   {68, "ind_val_ordinato"},
};

// The text starts as all "0" and keeps that form for an unknown cause or a failed read, so callers
// get the full length in each case. lunghezza has to reach the highest posizione of the map. Table
// and key names go into the SQL as text and come from the two callers below; the cause is bound as
// a parameter.
template <size_t N>
Lettura<QString> leggiFlagCausale(const ContestoHost& host, const QString& routine,
                                  const QString& tabella, const QString& chiave,
                                  const QString& causale, int lunghezza,
                                  const ColonnaFlagCausale (&colonne)[N]) {
    Lettura<QString> flag{Esito::kTrovato, QString(lunghezza, u'0')};
    const auto r = host.archiviComuni().primaRiga(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(host.tabellaComune(tabella), chiave),
        {causale});
    if (!r.ok())
        return Lettura<QString>::fallita(routine, r.errore, flag.valore);
    if (!r.valore)
        return {Esito::kNonTrovato, flag.valore};
    for (const ColonnaFlagCausale& c : colonne) {
        const QString valore = Db::testo(r.valore->value(QString::fromLatin1(c.colonna)));
        // Just the first character counts; a Null or empty column leaves its "0".
        if (!valore.isEmpty())
            flag.valore[c.posizione - 1] = valore.at(0);
    }
    return flag;
}

} // namespace

Lettura<QString> Leggi_CA_CAUMAG(const ContestoHost& host, const QString& causale) {
    return leggiFlagCausale(host, QStringLiteral("Leggi_CA_CAUMAG"), QStringLiteral("CA_CAUMAG"),
                            QStringLiteral("cod_caumag"), causale, kLunghezzaFlagMagazzino,
                            kColonneCausaleMagazzino);
}

Lettura<QString> Leggi_OR_CAUMAG(const ContestoHost& host, const QString& causale) {
    auto flag = leggiFlagCausale(host, QStringLiteral("Leggi_OR_CAUMAG"),
                                 QStringLiteral("CA_CAUORD"), QStringLiteral("cod_cauord"), causale,
                                 kLunghezzaFlagOrdini, kColonneCausaleOrdini);
    // Index 43 for 6 characters is positions 44 to 49, and the length stays the same. An unknown
    // cause is left out, so its flags remain "0" throughout.
    if (flag.trovato())
        flag.valore.replace(43, 6, QStringLiteral("++++++"));
    return flag;
}

} // namespace StampeParametriche
