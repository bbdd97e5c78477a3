/*
 * Prints the articles of MG_ARTBASE as fixed-width lines under a title that repeats the
 * selections. esegui opens the print, narrows the query by the strongest selection, and passes
 * each row through articoloSelezionato, which applies the remaining ones, before rigaArticoloVino
 * lays it out. A failed write ends the scan, and the print is closed on every path that managed to
 * open it.
 */
#include "wine/master/ListaArticoliVino.h"

#include "core/CampiFissi.h"
#include "core/PagineStampa.h"
#include "core/StatoStampa.h"
#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

#include <QStringList>

namespace {

// Must stay aligned with the title below and with rigaArticoloVino: column widths of 121 plus 15
// separators make the 136 characters of kLarghezzaRigaArticolo. The "Pr.En" column is drawn 5 wide
// because it takes two 2-character fields and the separator between them.
const QString kRegolaListaArticoli =
    QStringLiteral("|---------------|------------------------------|---|------"
                   "---------|-----|-|----------|-----|-----|---|----------|"
                   "----------|----------|");
const QString kTitoliListaArticoli =
    QStringLiteral("|Cod. Articolo  |Descrizione Articolo          |UM |Categ"
                   "oria Vino |Cap. |S|N.Partita |G.Inv|Pr.En| % |N.Certif. "
                   "|Dt.Certif.|N.ro Lotto|");
const QString kChiusura =
    QStringLiteral("<Cap.>=Capacità <S>=Stato Vino <G.Inv>=Giorni Invecch. <Pr.En>=Pratiche "
                   "Enologiche(07=Vite diversa 08=Stessa Vite) <%>=Perc.annata");

QString colonnaArticolo(const QSqlRecord& r, const char* nome) {
    return ValoriHost::testoItaliano(r.value(QString::fromLatin1(nome)));
}

} // namespace

// Adds only the selections that are set. The subgroup is named only together with a group.
QString titoloListaArticoli(const SelezioniListaArticoli& s) {
    QString t = QStringLiteral("Brogliaccio Articoli al ") + s.dataStampa;
    if (!s.gruppo.isEmpty()) {
        t += QStringLiteral(" Gruppo: ") + s.gruppo;
        if (!s.sottogruppo.isEmpty())
            t += QStringLiteral(" SGruppo: ") + s.sottogruppo;
    }
    if (!s.daCodice.isEmpty())
        t += QStringLiteral(" da Art: ") + s.daCodice;
    if (!s.aCodice.isEmpty())
        t += QStringLiteral(" a Art: ") + s.aCodice;
    if (!s.categoria.isEmpty())
        t += QStringLiteral(" Cat.Vino: ") + s.categoria;
    if (s.senzaStato)
        t += QStringLiteral(" Solo Art.senza Stato");
    if (s.conPartita)
        t += QStringLiteral(" Solo Art.con Partita");
    if (s.senzaGruppo)
        t += QStringLiteral(" Solo Art.senza Gruppo M.");
    return t;
}

QString rigaArticoloVino(const QSqlRecord& r, QChar s) {
    // A null format leaves the capacity blank, so it can be told apart from a real zero. Otherwise
    // litres get three decimals and a comma: 0.75 becomes "0,750", which fills the 5-character
    // column.
    const QVariant formato = r.value(QStringLiteral("des_campo_libero4"));
    QString capacita;
    if (!ValoriHost::nullo(formato))
        capacita =
            QString::number(AttributiVino::litriFormato(ValoriHost::testoItaliano(formato)), 'f', 3)
                .replace(u'.', u',');
    // One host column holds two values: characters 1 to 10 are the lot, 11 to 15 the ageing days.
    const QString partita = colonnaArticolo(r, "des_campo_libero6");
    // Three values packed by position: "0708085" splits into "07", "08" and the vintage percentage
    // "085".
    const QString tagli = colonnaArticolo(r, "des_campo_libero21");
    return s + campoFisso(colonnaArticolo(r, "cod_art"), 15) + s +
           campoFisso(colonnaArticolo(r, "Des_Articolo"), 30) + s +
           campoFisso(colonnaArticolo(r, "cod_um"), 3) + s +
           campoFisso(colonnaArticolo(r, "des_campo_libero3"), 15) + s + campoFisso(capacita, 5) +
           s + campoFisso(colonnaArticolo(r, "ind_campo_libero15"), 1) + s +
           campoFisso(ValoriHost::parte(partita, 1, 10), 10) + s +
           campoFisso(ValoriHost::parte(partita, 11, 5), 5) + s +
           campoFisso(ValoriHost::parte(tagli, 1, 2), 2) + s +
           campoFisso(ValoriHost::parte(tagli, 3, 2), 2) + s +
           campoFisso(ValoriHost::parte(tagli, 5, 3), 3) + s +
           campoFisso(colonnaArticolo(r, "des_campo_libero20"), 10) + s +
           campoFisso(ValoriHost::testoData(r.value(QStringLiteral("dat_campo_libero12"))), 10) +
           s + campoFisso(colonnaArticolo(r, "des_campo_libero5"), 10) + s;
}

// Repeats the code and group tests even when the query has made them, since esegui puts only one
// kind of selection in the WHERE clause. The category is not tested here and depends on the query
// alone.
bool articoloSelezionato(const QSqlRecord& r, const SelezioniListaArticoli& s) {
    const QString codice = colonnaArticolo(r, "cod_art");
    // Both bounds are compared with as many leading characters of the code as the bound has, so
    // with an upper bound "AB" this check lets "AB999" through.
    if (!s.daCodice.isEmpty() && codice.left(s.daCodice.size()) < s.daCodice)
        return false;
    if (!s.aCodice.isEmpty() && codice.left(s.aCodice.size()) > s.aCodice)
        return false;
    // Any obsolescence date excludes the article; the date is not compared with today.
    if (!s.ancheObsoleti && !ValoriHost::nullo(r.value(QStringLiteral("dat_obsoleto"))))
        return false;
    if (s.senzaStato && !ValoriHost::nullo(r.value(QStringLiteral("ind_campo_libero15"))))
        return false;
    // Only the lot part counts: ageing days alone, in characters 11 to 15, do not make an article
    // "con partita".
    if (s.conPartita &&
        ValoriHost::taglia(ValoriHost::parte(colonnaArticolo(r, "des_campo_libero6"), 1, 10))
            .isEmpty())
        return false;
    if (s.certificati && ValoriHost::taglia(colonnaArticolo(r, "des_campo_libero20")).isEmpty())
        return false;
    const QVariant gruppo = r.value(QStringLiteral("cod_grumerc"));
    if (s.senzaGruppo && !ValoriHost::nullo(gruppo))
        return false;
    // A null group is tested first and never matches a requested one.
    if (!s.gruppo.isEmpty() &&
        (ValoriHost::nullo(gruppo) || ValoriHost::testoItaliano(gruppo) != s.gruppo))
        return false;
    const QVariant sottogruppo = r.value(QStringLiteral("cod_sgrumerc"));
    if (!s.sottogruppo.isEmpty() &&
        (ValoriHost::nullo(sottogruppo) || ValoriHost::testoItaliano(sottogruppo) != s.sottogruppo))
        return false;
    return true;
}

EsitoListaArticoli ListaArticoliVino::esegui(const ContestoHost& contesto,
                                             const SelezioniListaArticoli& s) {
    EsitoListaArticoli esito;
    PagineStampa pagine(stato_);
    // When the device does not open, the default outcome goes back: aperta false, no articles and
    // no error flag.
    if (!pagine.apri({kNomeFile, kLarghezzaRigaArticolo, titoloListaArticoli(s),
                      kRegolaListaArticoli, kTitoliListaArticoli},
                     s.dispositivo))
        return esito;
    esito.aperta = true;

    QString sql = QStringLiteral("SELECT * FROM MG_ARTBASE");
    Parametri valori;
    // Category wins over group, and group over the code range; only the winner reaches the WHERE
    // clause. With category and group both set, the query reads the category and
    // articoloSelezionato drops the other groups.
    if (!s.categoria.isEmpty()) {
        sql += QStringLiteral(" WHERE des_campo_libero3 = ?");
        valori << s.categoria;
    } else if (!s.gruppo.isEmpty()) {
        sql += QStringLiteral(" WHERE cod_grumerc = ?");
        valori << s.gruppo;
    } else {
        QStringList limiti;
        if (!s.daCodice.isEmpty()) {
            limiti << QStringLiteral("cod_art >= ?");
            valori << s.daCodice;
        }
        if (!s.aCodice.isEmpty()) {
            limiti << QStringLiteral("cod_art <= ?");
            valori << s.aCodice;
        }
        if (!limiti.isEmpty())
            sql += QStringLiteral(" WHERE ") + limiti.join(QStringLiteral(" AND "));
    }
    sql += QStringLiteral(" ORDER BY cod_art");
    bool scritte = true;
    // Returning true moves on to the next row, also for a row that was skipped. A failed write
    // returns false to stop the scan and leaves scritte false for the checks below.
    const DbError errore = contesto.azienda.scorri(sql, valori, [&](const QSqlRecord& r) {
        if (!articoloSelezionato(r, s))
            return true;
        ++esito.articoli;
        scritte = pagine.scriviRiga(rigaArticoloVino(r, s.separatore));
        return scritte;
    });
    if (!errore.ok()) {
        riporta(contesto, Fallimento{QStringLiteral("Esamina_Record"), errore});
        esito.errore = true;
    }
    // The legend of abbreviations is printed only under at least one article, and not after a
    // failed write.
    if (scritte && esito.articoli > 0)
        scritte = pagine.scriviRiga(kChiusura);
    esito.errore = esito.errore || !scritte;
    // Closing comes last and can fail on its own, so its result is added to the errors found
    // before.
    if (!pagine.chiudi())
        esito.errore = true;
    return esito;
}
