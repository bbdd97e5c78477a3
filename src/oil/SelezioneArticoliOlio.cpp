/*
 * Searches the article table, judges each row against the selections and supplies the widths,
 * heading and lines of a fixed-column list. ricercaArticoli puts at most one condition in the
 * query and leaves the full set of checks to Filtra_Articoli. The code width it returns grows with
 * the longest code kept, so heading and lines must both be made with that returned width or their
 * bars no longer line up. Failures are collected in the result, and an article with an unreadable
 * format does not end the search.
 */
#include "oil/SelezioneArticoliOlio.h"

#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/ValoriHost.h"
#include "oil/TestoOpzionaleOlio.h"
#include "platform/ConversioniNumeriche.h"

#include <QSqlRecord>

#include <algorithm>

using namespace ValoriHost;

namespace Olio {

namespace {

// The code and description columns share these 45 characters: a code width of 10 leaves 35 for the
// description.
constexpr int kLarghezzaLista = 45;
constexpr int kLarghezzaOrigine = 12;
constexpr int kLarghezzaFormato = 6;
const QString kTitoloArticolo = QStringLiteral("|Articolo                  ");
const QString kTitoloDescrizione = QStringLiteral("|Descrizione Articolo                         ");
const QString kTitoliCoda = QStringLiteral("|Origine     |Formato|");

// A selection that the article's value does not meet: Null fails any selection, "" none.
bool scarta(const std::optional<QString>& valore, const QString& selezione) {
    // This test comes first so that a Null value passes when nothing is selected. With the
    // selection "A", a Null or "B" is discarded, while "" and "A" are kept.
    if (selezione.isEmpty())
        return false;
    if (!valore)
        return true;
    return !valore->isEmpty() && *valore != selezione;
}

// An empty mask also gives true, so it filters nothing.
bool soloAsterischi(const QString& maschera) {
    return std::all_of(maschera.cbegin(), maschera.cend(), [](QChar c) { return c == u'*'; });
}

// An asterisk stands for one position, whatever is there or even if the code has ended; the other
// characters must match in place. The mask "A*3" keeps "AB3" and also "AB3X", since what follows
// the mask is not looked at, but discards "AB", which has no third character.
bool fuoriMaschera(const QString& codice, const QString& maschera) {
    if (soloAsterischi(maschera))
        return false;
    for (qsizetype p = 0; p < maschera.size(); ++p) {
        if (maschera[p] == u'*')
            continue;
        if (p >= codice.size() || codice[p] != maschera[p])
            return true;
    }
    return false;
}

// Past a code width of 45 the description shrinks to nothing instead of going negative.
int larghezzaDescrizione(int larghezzaCodice) {
    return std::max(0, kLarghezzaLista - larghezzaCodice);
}

} // namespace

// tenuto stays false until the last check is passed, so each early return rejects the article.
// Origin, container and format are filled in before the checks, because the caller names the
// format in its failure message even for a rejected article.
EsitoFiltro Filtra_Articoli(const ArticoloCandidato& a, const SelezioniArticoli& s) {
    EsitoFiltro esito;
    const auto campo = AttributiOlio::leggiOrigineRecipiente(a.origineRecipiente);
    esito.origine = campo.origine;
    esito.recipiente = campo.recipiente;
    esito.formato = a.formato.value_or(QString());
    // Dereferences the format, so both callers rule out Null first. As it runs only when a numeric
    // check is reached, an unreadable format goes unflagged if an earlier check has already
    // rejected the article or no format check was asked for.
    const auto numeroFormato = [&]() -> std::optional<double> {
        const auto numero = ConversioniNumeriche::numeroDecimale(*a.formato);
        if (!numero)
            esito.formatoNonNumerico = true;
        return numero;
    };
    if (s.senzaOrigine && !esito.origine.isEmpty())
        return esito;
    if (s.senzaFormato) {
        // Null does not count as a zero format here: the article is left out.
        if (!a.formato)
            return esito;
        const auto numero = numeroFormato();
        if (!numero || *numero != 0.0)
            return esito;
    }
    if (!s.origine.isEmpty() && s.origine != esito.origine)
        return esito;
    if (!s.recipiente.isEmpty() && s.recipiente != esito.recipiente)
        return esito;
    if (fuoriMaschera(a.codice, s.maschera))
        return esito;
    if (scarta(a.gruppo, s.gruppo) || scarta(a.sottogruppo, s.sottogruppo) ||
        scarta(a.fornitore, s.fornitore))
        return esito;
    if (!s.formato.isEmpty()) {
        if (!a.formato)
            return esito;
        const auto numero = numeroFormato();
        if (!numero)
            return esito;
        const auto selezione = ConversioniNumeriche::numeroDecimale(s.formato);
        // A stored format of zero meets any format selected. With "0,75" selected, "0,750" and "0"
        // pass and "0,5" does not; if the selection itself is not a number, only zero passes.
        if (*numero != 0.0 && (!selezione || *numero != *selezione))
            return esito;
    }
    esito.tenuto = true;
    return esito;
}

// For a width of 10 the two titles take 11 and 36 characters, 47 in all. The bar of the next title
// is character 48, so the origin starts at 49, and its 12 characters plus a bar put the format at
// 62.
MascheraLista Definisce_Maschera(int larghezza) {
    MascheraLista m;
    m.larghezzaCodice = larghezza;
    m.Larghezza_Descrizione = larghezzaDescrizione(larghezza);
    m.intestazione = kTitoloArticolo.leftJustified(larghezza + 1, u' ', true) +
                     kTitoloDescrizione.leftJustified(m.Larghezza_Descrizione + 1, u' ', true);
    m.Pos_Origine = static_cast<int>(m.intestazione.size()) + 2;
    m.intestazione += kTitoliCoda;
    m.Pos_Formato = m.Pos_Origine + 13;
    return m;
}

// Each column is padded or cut to its width, so a code longer than larghezza loses its end. At
// width 10 the line is 1+10+1+35+1+12+1+6 = 67 characters.
QString lineaArticolo(const RigaArticolo& r, int larghezza) {
    return u'|' + r.codice.leftJustified(larghezza, u' ', true) + u'|' +
           r.descrizione.leftJustified(larghezzaDescrizione(larghezza), u' ', true) + u'|' +
           r.origine.leftJustified(kLarghezzaOrigine, u' ', true) + u'|' +
           r.formato.leftJustified(kLarghezzaFormato, u' ', true);
}

RisultatoRicerca ricercaArticoli(const ContestoHost& contesto, const SelezioniArticoli& s,
                                 int larghezza) {
    RisultatoRicerca risultato;
    risultato.larghezzaCodice = larghezza;
    QString sql = QStringLiteral("SELECT cod_art, des_articolo, cod_grumerc, cod_sgrumerc, "
                                 "cod_fornitore, des_campo_libero4, des_campo_libero19 "
                                 "FROM MG_ARTBASE");
    Parametri parametri;
    // With a supplier selected, the format is left to Filtra_Articoli.
    if (!s.fornitore.isEmpty()) {
        sql += QStringLiteral(" WHERE cod_fornitore = ?");
        parametri << s.fornitore;
    } else if (!s.formato.isEmpty()) {
        sql += QStringLiteral(" WHERE des_campo_libero4 = ?");
        parametri << s.formato;
    }
    sql += QStringLiteral(" ORDER BY cod_art");
    const DbError errore = contesto.azienda.scorri(sql, parametri, [&](const QSqlRecord& r) {
        const ArticoloCandidato a{testoItaliano(r.value(0)),
                                  testoItaliano(r.value(1)),
                                  testoOpzionale(r.value(2)),
                                  testoOpzionale(r.value(3)),
                                  testoOpzionale(r.value(4)),
                                  testoOpzionale(r.value(5)),
                                  r.value(6)};
        const EsitoFiltro filtro = Filtra_Articoli(a, s);
        // The flag comes only with a rejected article, so it must be handled before the return
        // that skips rejected rows.
        if (filtro.formatoNonNumerico) {
            risultato.formatiNonNumerici << a.codice;
            risultato.fallimenti.push_back(
                {QStringLiteral("Filtra_Articoli"),
                 DbError::tipoNonCorrispondente(
                     QStringLiteral("Tipo non corrispondente: formato <") + filtro.formato +
                     QStringLiteral("> dell'articolo <") + a.codice + u'>')});
        }
        if (!filtro.tenuto)
            return true;
        // Only kept articles widen the column: starting from 10, kept codes of 8 and 14 characters
        // give 14.
        risultato.larghezzaCodice =
            std::max(risultato.larghezzaCodice, static_cast<int>(a.codice.size()));
        risultato.righe << RigaArticolo{a.codice, a.descrizione, filtro.origine, filtro.formato};
        return true;
    });
    // Rows gathered before the failure stay in the result; erroreDb tells the caller that the list
    // may be incomplete.
    if (!errore.ok()) {
        risultato.fallimenti.push_back({QStringLiteral("Cmd_Ricerca"), errore});
        risultato.erroreDb = true;
    }
    return risultato;
}

// The position in sottogruppi decides the kind, so its four entries must follow the order of
// kTipi. The comparison is plain equality, so an empty subgroup matches the first empty entry.
TipoProdotto tipoProdotto(const QString& sottogruppo, const std::array<QString, 4>& sottogruppi) {
    constexpr std::array<TipoProdotto, 4> kTipi{TipoProdotto::Sfuso, TipoProdotto::Confezionato,
                                                TipoProdotto::Olive, TipoProdotto::Derivati};
    for (size_t k = 0; k < sottogruppi.size(); ++k)
        if (sottogruppo == sottogruppi[k])
            return kTipi[k];
    return TipoProdotto::Altro;
}

} // namespace Olio
