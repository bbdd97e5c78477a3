#include "prints/parametric/engine/FiltriArticoli.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/engine/ContestoStampa.h"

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

qint16 filtroErrore(ContestoStampa& c) {
    c.dialoghi().erroreSub(QStringLiteral("Filtra_Articoli"),
                           DbError::di(DbError::Tipo::Altro,
                                       QString::number(kErroreTipoNonCorrispondente),
                                       kDescrizioneTipoNonCorrispondente));
    return kFiltroSalta;
}

// The empty format of the article stored as "0"; the failure unreported.
DbError scriviFormatoZeroArticolo(Db& azienda, const QString& codice) {
    return azienda
        .esegui(QStringLiteral("UPDATE MG_ARTBASE SET des_campo_libero4 = ? WHERE cod_art = ?"),
                {QStringLiteral("0"), codice})
        .errore;
}

} // namespace

qint16 Filtra_Articoli(ContestoStampa& c, QSqlRecord& articolo) {
    const SelezioniRun& s = c.sel;
    const ColonneDellaStampa& colonne = c.colonne;
    const QString codice = Db::testo(colonne.Cod_Art.valore(articolo));
    if (codice.contains(u'\'')) {
        c.stato.Art_Scartati += u'|' + codice;
        return kFiltroSalta;
    }
    if (filtroMascheraRespinge(s.Sel_Su_Cod_Art, codice))
        return kFiltroSalta;

    const QVariant categoria = colonne.des_campo_libero3.valore(articolo);
    const QVariant origine = colonne.des_campo_libero19.valore(articolo);
    const QVariant formato = colonne.des_campo_libero4.valore(articolo);
    if (s.Solo_Art_Con_CatVino && Db::testo(categoria).isEmpty())
        return kFiltroSalta;
    if (s.Solo_Art_Con_Origine && Db::testo(origine).isEmpty())
        return kFiltroSalta;
    if (s.St_solo_Art_Con_Formato) {
        if (ValoriHost::nullo(formato))
            return kFiltroSalta;
        const auto v = filtroMisura(formato.toString());
        if (!v)
            return filtroErrore(c);
        if (v->zero())
            return kFiltroSalta;
    }
    if (!s.St_Art_Obso && !Db::testo(colonne.dat_obsoleto.valore(articolo)).isEmpty())
        return kFiltroSalta;

    if (!s.Gruppo.trimmed().isEmpty()) {
        const QVariant gruppo = colonne.cod_grumerc.valore(articolo);
        if (ValoriHost::nullo(gruppo))
            return kFiltroSalta;
        const QString g = gruppo.toString();
        if (!g.isEmpty() && (s.Gruppo_Escluso ? g == s.Gruppo : g != s.Gruppo))
            return kFiltroSalta;
        if (filtroCodiceRespinge(colonne.cod_sgrumerc.valore(articolo), s.S_Gruppo, false))
            return kFiltroSalta;
    }
    if (filtroCodiceRespinge(colonne.cod_cpart_ric.valore(articolo), s.N_Rec[2], false))
        return kFiltroSalta;

    if (!s.N_Rec[3].trimmed().isEmpty()) {
        const Lettura<QString> prezzo = c.prezzoListino(codice, s.N_Rec[3], 3);
        if (prezzo.errore())
            return kFiltroSalta;
        if (prezzo.trovato() == s.Listino_Escluso)
            return kFiltroSalta;
    }
    if (filtroCodiceRespinge(categoria, s.Cat_Vino, false))
        return kFiltroSalta;
    if (filtroCodiceRespinge(origine, s.Cat_Olio, true))
        return kFiltroSalta;

    if (ValoriHost::nullo(formato))
        return s.Dim_Pezzatura.isEmpty() ? kFiltroPassa : kFiltroSalta;
    if (s.Dim_Pezzatura.isEmpty())
        return kFiltroPassa;
    if (formato.toString().isEmpty()) {
        if (const DbError errore = scriviFormatoZeroArticolo(c.host.azienda, codice)) {
            ValoriHost::riporta(c.host, QStringLiteral("Filtra_Articoli"), errore);
            return kFiltroSalta;
        }
        articolo.setValue(colonne.des_campo_libero4.indice(articolo), QStringLiteral("0"));
    }
    const auto v = filtroMisura(colonne.des_campo_libero4.valore(articolo).toString());
    const auto d = filtroMisura(s.Dim_Pezzatura);
    if (!v || !d)
        return filtroErrore(c);
    if (!v->zero() && (s.Formato_Escluso ? *v == *d : *v != *d))
        return kFiltroSalta;
    return kFiltroPassa;
}

qint16 Filtra_ConArt(const ContestoStampa& c, const std::optional<QSqlRecord>& conart) {
    if (!c.sel.Escludi_Art_Es_0)
        return kFiltroPassa;
    if (!conart)
        return kFiltroSalta;
    const QVariant esistenza = c.colonne.qta_esistenza.valore(*conart);
    if (ValoriHost::nullo(esistenza) || esistenza.toDouble() == 0)
        return kFiltroSalta;
    return kFiltroPassa;
}

} // namespace StampeParametriche
