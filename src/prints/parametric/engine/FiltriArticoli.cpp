/*
 * Decides whether an article, or its stock row, belongs in the print. Filtra_Articoli runs a chain
 * of tests on the MG_ARTBASE row, cheap ones on the row itself mostly ahead of the price read, and
 * returns at the first that fails. The outcome carries a skip flag, and a failed read or an
 * unreadable size sets the same flag together with the failure, so such an article stays out.
 * Filtra_ConArt is a separate test on the stock row and touches no database.
 */
#include "prints/parametric/engine/FiltriArticoli.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QVariant>

namespace StampeParametriche {

namespace {

constexpr qint16 kFiltroPassa = 0;
constexpr qint16 kFiltroSalta = 1;

bool filtroSoloAsterischi(const QString& maschera) {
    for (const QChar ch : maschera)
        if (ch != u'*')
            return false;
    return true;
}

// An asterisk accepts any character at its place, even a missing one. With the mask A**3, the code
// AB73 passes and AB7 fails, having no fourth character. Characters beyond the mask are not looked
// at, so AB739 passes. An empty mask accepts every code.
bool filtroMascheraRespinge(const QString& maschera, const QString& codice) {
    if (filtroSoloAsterischi(maschera))
        return false;
    for (qsizetype i = 0; i < maschera.size(); ++i) {
        if (maschera.at(i) == u'*')
            continue;
        if (i >= codice.size() || codice.at(i) != maschera.at(i))
            return true;
    }
    return false;
}

// A column against a chosen code: Null fails whenever a code is chosen, "" always passes.
bool filtroCodiceRespinge(const QVariant& colonna, const QString& scelto, bool senzaSpazi) {
    // With no code chosen, a Null column passes.
    if (ValoriHost::nullo(colonna))
        return !scelto.isEmpty();
    const QString valore = senzaSpazi ? colonna.toString().trimmed() : colonna.toString();
    return !scelto.isEmpty() && !valore.isEmpty() && valore != scelto;
}

// A size with decimal comma; "" counts as 0.
std::optional<Decimale> filtroMisura(const QString& testo) {
    if (testo.trimmed().isEmpty())
        return Decimale{};
    return Decimale::daTesto(testo);
}

const QString kRoutineFiltro = QStringLiteral("Filtra_Articoli");

// Passing and skipping are both successful outcomes; the caller tells them apart by the value, not
// by the esito.
Lettura<qint16> filtro(qint16 salta) {
    return {Esito::kTrovato, salta};
}

// A size that is no number: the article is left out with the failure.
Lettura<qint16> filtroErrore() {
    return Lettura<qint16>::fallita(kRoutineFiltro, DbError::tipoNonCorrispondente(), kFiltroSalta);
}

// The empty format of the article stored as "0"; the failure unreported.
DbError scriviFormatoZeroArticolo(Db& azienda, const QString& codice) {
    return azienda
        .esegui(QStringLiteral("UPDATE MG_ARTBASE SET des_campo_libero4 = ? WHERE cod_art = ?"),
                {QStringLiteral("0"), codice})
        .errore;
}

} // namespace

Lettura<qint16> Filtra_Articoli(ContestoStampa& c, QSqlRecord& articolo) {
    const SelezioniRun& s = c.sel;
    const ColonneDellaStampa& colonne = c.colonne;
    const QString codice = Db::testo(colonne.Cod_Art.valore(articolo));
    // The code is noted for the message at the end of the run, then skipped before any other test
    // or query uses it.
    if (codice.contains(u'\'')) {
        c.stato.Art_Scartati += u'|' + codice;
        return filtro(kFiltroSalta);
    }
    if (filtroMascheraRespinge(s.Sel_Su_Cod_Art, codice))
        return filtro(kFiltroSalta);

    const QVariant categoria = colonne.des_campo_libero3.valore(articolo);
    const QVariant origine = colonne.des_campo_libero19.valore(articolo);
    const QVariant formato = colonne.des_campo_libero4.valore(articolo);
    if (s.Solo_Art_Con_CatVino && Db::testo(categoria).isEmpty())
        return filtro(kFiltroSalta);
    if (s.Solo_Art_Con_Origine && Db::testo(origine).isEmpty())
        return filtro(kFiltroSalta);
    if (s.St_solo_Art_Con_Formato) {
        // Null is tested before the conversion: a missing format is an ordinary skip, whereas text
        // that is no number is a failure.
        if (ValoriHost::nullo(formato))
            return filtro(kFiltroSalta);
        const auto v = filtroMisura(formato.toString());
        if (!v)
            return filtroErrore();
        if (v->zero())
            return filtro(kFiltroSalta);
    }
    // Any text in the obsolescence column counts as obsolete; the date is not compared with the
    // period.
    if (!s.St_Art_Obso && !Db::testo(colonne.dat_obsoleto.valore(articolo)).isEmpty())
        return filtro(kFiltroSalta);

    if (!s.Gruppo.trimmed().isEmpty()) {
        const QVariant gruppo = colonne.cod_grumerc.valore(articolo);
        if (ValoriHost::nullo(gruppo))
            return filtro(kFiltroSalta);
        const QString g = gruppo.toString();
        // An empty group passes in both senses. With group 10 chosen, an article of group 20 is
        // skipped, or kept when Gruppo_Escluso is set.
        if (!g.isEmpty() && (s.Gruppo_Escluso ? g == s.Gruppo : g != s.Gruppo))
            return filtro(kFiltroSalta);
        // The subgroup counts only within a chosen group, since this test sits inside that block.
        if (filtroCodiceRespinge(colonne.cod_sgrumerc.valore(articolo), s.S_Gruppo, false))
            return filtro(kFiltroSalta);
    }
    if (filtroCodiceRespinge(colonne.cod_cpart_ric.valore(articolo), s.N_Rec[2], false))
        return filtro(kFiltroSalta);

    if (!s.N_Rec[3].trimmed().isEmpty()) {
        const Lettura<QString> prezzo = c.prezzoListino(codice, s.N_Rec[3], 3);
        // Tested before trovato(), so that a failed read is not taken for an article without a
        // price.
        if (prezzo.errore())
            return prezzo.fallitaCome<qint16>(kFiltroSalta);
        // Equal flags mean a skip: a price found while the list is excluded, or none found while
        // it is required.
        if (prezzo.trovato() == s.Listino_Escluso)
            return filtro(kFiltroSalta);
    }
    if (filtroCodiceRespinge(categoria, s.Cat_Vino, false))
        return filtro(kFiltroSalta);
    if (filtroCodiceRespinge(origine, s.Cat_Olio, true))
        return filtro(kFiltroSalta);

    // A Null format can match no size, so the article passes only when no size is chosen.
    if (ValoriHost::nullo(formato))
        return s.Dim_Pezzatura.isEmpty() ? filtro(kFiltroPassa) : filtro(kFiltroSalta);
    if (s.Dim_Pezzatura.isEmpty())
        return filtro(kFiltroPassa);
    if (formato.toString().isEmpty()) {
        if (const DbError errore = scriviFormatoZeroArticolo(c.host.azienda, codice))
            return Lettura<qint16>::fallita(kRoutineFiltro, errore, kFiltroSalta);
        // The row follows the host table, and the column is read again below because formato still
        // holds the old empty text.
        articolo.setValue(colonne.des_campo_libero4.indice(articolo), QStringLiteral("0"));
    }
    const auto v = filtroMisura(colonne.des_campo_libero4.valore(articolo).toString());
    const auto d = filtroMisura(s.Dim_Pezzatura);
    if (!v || !d)
        return filtroErrore();
    // A format of zero passes whatever size is chosen. With 0,75 chosen, a format of 1,5 is
    // skipped, or kept when Formato_Escluso is set, which then drops 0,75.
    if (!v->zero() && (s.Formato_Escluso ? *v == *d : *v != *d))
        return filtro(kFiltroSalta);
    return filtro(kFiltroPassa);
}

qint16 Filtra_ConArt(const ContestoStampa& c, const std::optional<QSqlRecord>& conart) {
    if (!c.sel.Escludi_Art_Es_0)
        return kFiltroPassa;
    // A missing stock row is treated as zero stock, but only after the selection above has been
    // found on.
    if (!conart)
        return kFiltroSalta;
    const QVariant esistenza = c.colonne.qta_esistenza.valore(*conart);
    if (ValoriHost::nullo(esistenza) || esistenza.toDouble() == 0)
        return kFiltroSalta;
    return kFiltroPassa;
}

} // namespace StampeParametriche
