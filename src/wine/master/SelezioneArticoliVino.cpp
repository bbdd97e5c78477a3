/*
 * Turns the selections into a database query, judges the rows read one by one, and returns the
 * kept articles with the column width they need. The query narrows by one selection at most, so
 * the filter checks every row against all of them. Heading and lines are built separately from the
 * same width and must be given the same one to stay aligned. Two further functions normalise what
 * was typed in the cut and percentage fields. Nothing is kept between calls: results and failures
 * travel in the returned structures.
 */
#include "wine/master/SelezioneArticoliVino.h"

#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QSqlRecord>

namespace {

constexpr int kLarghezzaPredefinita = 10;
constexpr int kLarghezzaMassima = 25;
// Code and description columns share this total, so widening one narrows the other and the columns
// after them stay put.
constexpr int kLarghezzaLista = 45;
// Longer codes are still listed, but are also reported in codiciLunghi.
constexpr qsizetype kCodiceMipaaf = 20;
const QString kTitoloArticolo = QStringLiteral("|Articolo                  ");
const QString kTitoloDescrizione = QStringLiteral("|Descrizione Articolo                         ");
const QString kTitoliCoda = QStringLiteral("|Cat.Vino    |Formato|");

// A selection that the article's value does not meet: Null fails any selection, "" none.
bool scartaSelezione(const std::optional<QString>& valore, const QString& selezione) {
    if (!valore)
        return !selezione.isEmpty();
    return !valore->isEmpty() && !selezione.isEmpty() && *valore != selezione;
}

bool soloAsterischi(const QString& maschera) {
    return std::all_of(maschera.cbegin(), maschera.cend(), [](QChar c) { return c == u'*'; });
}

// Keeps Null apart from empty text, because the filter treats the two differently.
std::optional<QString> testoOpzionale(const QVariant& valore) {
    if (ValoriHost::nullo(valore))
        return std::nullopt;
    return ValoriHost::testoItaliano(valore);
}

} // namespace

EsitoFiltro Filtra_Articoli(const ArticoloCandidato& a, const SelezioniArticoliVino& s) {
    EsitoFiltro esito;
    // An empty mask counts as all asterisks and selects everything.
    if (!soloAsterischi(s.maschera)) {
        for (qsizetype p = 0; p < s.maschera.size(); ++p) {
            if (s.maschera[p] == u'*')
                continue;
            // The mask is matched by position and binds no further than its own length: "A*3"
            // keeps "AB3" and "AB37" but drops "A3", which has no third character.
            if (p >= a.codice.size() || a.codice[p] != s.maschera[p])
                return esito;
        }
    }
    if (s.senzaCategoria && a.categoria && !a.categoria->isEmpty())
        return esito;
    // Unlike the category check above, an empty but non-Null state is enough to leave the article
    // out.
    if (s.senzaStato && a.stato)
        return esito;
    if (s.senzaFormato && a.formato && AttributiVino::litriFormato(*a.formato) != 0.0)
        return esito;
    if (scartaSelezione(a.gruppo, s.gruppo) || scartaSelezione(a.sottogruppo, s.sottogruppo) ||
        scartaSelezione(a.fornitore, s.fornitore) || scartaSelezione(a.categoria, s.categoria))
        return esito;
    if (!s.formato.isEmpty()) {
        if (!a.formato)
            return esito;
        const auto litri = ConversioniNumeriche::numeroDecimale(*a.formato);
        if (!litri) {
            esito.formatoNonNumerico = true;
            return esito;
        }
        // The comparison is between numbers, not texts, and an article whose format is 0 passes
        // whatever format was selected.
        if (*litri != 0.0 && *litri != AttributiVino::litriFormato(s.formato))
            return esito;
    }
    esito.tenuto = true;
    return esito;
}

int larghezzaCodice(const QString& testo) {
    const double valore = ValoriHost::numeroIniziale(testo);
    // A width over the maximum is not clamped: 26 gives 10, not 25.
    if (valore == 0 || valore > kLarghezzaMassima)
        return kLarghezzaPredefinita;
    return static_cast<int>(valore);
}

MascheraLista Definisce_Maschera(int larghezza) {
    MascheraLista m;
    m.larghezzaCodice = larghezza;
    m.Lung_Des_Art = kLarghezzaLista - larghezza;
    m.intestazione =
        kTitoloArticolo.left(larghezza + 1) + kTitoloDescrizione.left(m.Lung_Des_Art + 1);
    // Width 10 gives 11 + 36 = 47 heading characters; the next separator is the 48th, so the
    // category starts at 49, counting from 1. The 13 added below are its 12 characters plus a
    // separator, giving 62.
    m.Pos_Cat_Vino = static_cast<int>(m.intestazione.size()) + 2;
    m.intestazione += kTitoliCoda;
    m.Pos_Formato = m.Pos_Cat_Vino + 13;
    return m;
}

// Texts are padded or cut to their column, so the positions computed by Definisce_Maschera hold
// for each line of the same width.
QString lineaArticolo(const RigaArticoloVino& r, int larghezza) {
    const int descrizione = kLarghezzaLista - larghezza;
    return u'|' + r.codice.leftJustified(larghezza, u' ', true) + u'|' +
           r.descrizione.leftJustified(descrizione, u' ', true) + u'|' +
           r.categoria.leftJustified(12, u' ', true) + u'|' +
           r.formato.leftJustified(6, u' ', true);
}

RisultatoRicerca ricercaArticoliVino(const ContestoHost& contesto, const SelezioniArticoliVino& s,
                                     int larghezza) {
    RisultatoRicerca risultato;
    risultato.larghezzaCodice = larghezza;
    QString sql =
        QStringLiteral("SELECT cod_art, des_articolo, cod_grumerc, cod_sgrumerc, cod_fornitore, "
                       "des_campo_libero3, des_campo_libero4, ind_campo_libero15 FROM MG_ARTBASE");
    Parametri parametri;
    if (!s.fornitore.isEmpty()) {
        sql += QStringLiteral(" WHERE cod_fornitore = ?");
        // This condition does more than reduce the rows: an article with an empty category would
        // pass the filter, but does not satisfy this equality. With a supplier also selected, the
        // category is left to the filter alone.
        parametri << s.fornitore;
    } else if (!s.categoria.isEmpty()) {
        sql += QStringLiteral(" WHERE des_campo_libero3 = ?");
        parametri << s.categoria;
    }
    sql += QStringLiteral(" ORDER BY cod_art");
    QList<ArticoloCandidato> articoli;
    const DbError errore = contesto.azienda.scorri(sql, parametri, [&](const QSqlRecord& r) {
        // The values follow both the column order of the SELECT and the member order of
        // ArticoloCandidato; change all three together.
        articoli << ArticoloCandidato{ValoriHost::testoItaliano(r.value(0)),
                                      ValoriHost::testoItaliano(r.value(1)),
                                      testoOpzionale(r.value(2)),
                                      testoOpzionale(r.value(3)),
                                      testoOpzionale(r.value(4)),
                                      testoOpzionale(r.value(5)),
                                      testoOpzionale(r.value(6)),
                                      testoOpzionale(r.value(7))};
        return true;
    });
    if (!errore.ok())
        risultato.fallimento = Fallimento{QStringLiteral("Cmd_Ricerca"), errore};
    bool daCapo = true;
    // Each restart strictly widens the column, up to the longest kept code at most, so the loop
    // ends. The rows are rebuilt from scratch, while codiciLunghi and erroreFormato carry over.
    while (daCapo) {
        daCapo = false;
        risultato.righe.clear();
        for (const ArticoloCandidato& a : articoli) {
            const EsitoFiltro filtro = Filtra_Articoli(a, s);
            risultato.erroreFormato = risultato.erroreFormato || filtro.formatoNonNumerico;
            if (!filtro.tenuto)
                continue;
            // Recorded before the width check, so a code that forces a restart is met again: from
            // width 10, kept codes of 12 and then 22 characters take three passes and report the
            // second one twice.
            if (a.codice.size() > kCodiceMipaaf)
                risultato.codiciLunghi << a.codice;
            if (a.codice.size() > risultato.larghezzaCodice) {
                risultato.larghezzaCodice = static_cast<int>(a.codice.size());
                daCapo = true;
                break;
            }
            risultato.righe << RigaArticoloVino{a.codice, a.descrizione,
                                                a.categoria.value_or(QString()),
                                                a.formato.value_or(QString())};
        }
    }
    return risultato;
}

EsitoTagli controllaTaglio(int indice, const QString& taglio0, const QString& taglio1) {
    EsitoTagli e{taglio0.trimmed(), taglio1.trimmed()};
    // A reference into the result, so the edits below change the returned field directly.
    QString& campo = indice == 0 ? e.taglio0 : e.taglio1;
    const double valore = ValoriHost::numeroIniziale(campo);
    if (valore == 7 || valore == 8) {
        // Brings the code to two digits, "7" and "07" both becoming "07", so that the equality
        // test below can compare texts.
        campo = (QStringLiteral("0") + campo).right(2);
    } else if (valore != 0) {
        campo.clear();
        e.fuocoIndietro = true;
    } else {
        campo.clear();
    }
    // On a duplicate the second field is the one emptied, whichever was just left.
    if (!campo.isEmpty() && e.taglio0 == e.taglio1)
        e.taglio1.clear();
    // Keeps the first field filled before the second: leaving field 1 with "8" while field 0 is
    // empty returns "08" and "".
    if (e.taglio0.isEmpty() && !e.taglio1.isEmpty()) {
        e.taglio0 = e.taglio1;
        e.taglio1.clear();
    }
    e.percentualeAperta = !(e.taglio0.isEmpty() && e.taglio1.isEmpty());
    return e;
}

QString percentualeAnnata(const QString& testo) {
    const double valore = ValoriHost::numeroIniziale(testo);
    if (valore == 0 || valore > 99)
        return QString();
    // The accepted text comes back as typed, merely trimmed, not rebuilt from the number.
    return testo.trimmed();
}
