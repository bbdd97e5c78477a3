/*
 * Walks the articles a query selects, filters each one, asks for confirmation where wanted and has
 * its lines built. The data come from the stock and order balances of a year, from the movements
 * and orders of a period, or from the article alone. An article takes one pass for the chosen year
 * and, on request, a second for the year before. Everything travels in ContestoStampa: the walk
 * sets the current article row there, the passes add the stock and order rows or the summed
 * values, and the line builder reads them. The article row must therefore be in place before the
 * filter or a pass runs.
 */
#include "prints/parametric/engine/ScansioniArticoli.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/engine/CostoStandard.h"
#include "prints/parametric/engine/FiltriArticoli.h"
#include "prints/parametric/engine/PreparaStampaRiga.h"
#include "prints/parametric/engine/ScansioniPeriodo.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QSqlRecord>

namespace StampeParametriche {

namespace {

// Avanti moves on to the next article, also after one that was filtered out or refused.
// FineScansione leaves the loop, but the closing totals of a detail print still follow.
enum class EsitoArticolo { Avanti, FineScansione };

void stampaRegolaArticoli(ContestoStampa& c) {
    // The rule is printed from a local copy, so whatever Stampa_Riga does to its argument leaves
    // the heading in Intesta unchanged.
    QString regola = c.stato.Intesta[kRigaRegole];
    Stampa_Riga(c, regola);
}

// One instance serves both year passes of an article. nienteDati reaches the line builder as
// Ok_Ord, and ordiniLetti lets the order row be looked up at most once per article.
struct PassataArticolo {
    qint16 nienteDati = 0;
    bool ordiniLetti = false;
    qint16 Segnalato = 0;
};

// Period mode of one pass; false when no line was built.
bool passataPeriodo(ContestoStampa& c, ScansioniPeriodo& periodo, PassataArticolo& p,
                    const QString& anno, bool perFornitore) {
    StatoFrmZqQXSTAR& s = c.stato;
    // The period scans only add to Valori, so without this the sums of the previous article or
    // year would run into this pass.
    s.Valori.azzera();
    qint16 movimenti = 0;
    qint16 ordini = 0;
    if (s.Con_Dati_Mag == 1)
        periodo.Esamina_MG_MOVMAGR(movimenti, p.Segnalato, p.nienteDati, anno);
    if (s.Con_Dati_Ord == 1)
        periodo.Esamina_OR_ORDINIR(ordini, p.Segnalato, p.nienteDati, anno);
    // In a detail print the scans have already printed a line for each row counted, so no summary
    // line is built here.
    if (c.sel.Stampa_Mov_Mag)
        return false;
    // True when at least one source is on and each source that is on read no rows. With movements
    // on and orders off, movimenti 1 is enough; with both on, movimenti 1 and ordini 0 gives
    // false. Rows that were read but all dropped by the filters leave the flag at 0 and go to the
    // tests below.
    const bool niente = (s.Con_Dati_Mag != 1 || movimenti == 1) &&
                        (s.Con_Dati_Ord != 1 || ordini == 1) &&
                        (s.Con_Dati_Mag == 1 || s.Con_Dati_Ord == 1);
    if (niente) {
        if (c.sel.Escludi_Art_Es_0)
            return false;
    } else {
        // Choosing a party also turns on the test for articles that did not move, since most
        // articles would have nothing from that party.
        const bool filtro = c.sel.Escludi_Art_Es_0 || !c.sel.Codice_CF.isEmpty();
        bool escluso = false;
        // When assigned quantities are printed, the main scan judges the article by the sum of
        // columns 44, 46 and 48. The supplier walk uses the movement test instead.
        if (!perFornitore && s.Con_Assegnati == 1)
            escluso = filtro && (s.Valori[44] + s.Valori[46] + s.Valori[48]).zero();
        else
            escluso = filtro && Verifica_Art_Movimentato(s) == 0;
        if (escluso)
            return false;
    }
    Prepara_Stampa_Riga(c, p.Segnalato, p.nienteDati, anno);
    return true;
}

// The article's stock rows of the year and depot, by prg_conart.
Risultato<QList<QSqlRecord>> righeConart(ContestoStampa& c, const QString& codice,
                                         const QString& anno) {
    // An empty optional means the balances held in memory cannot answer, and only then is the
    // table queried. An empty list is an answer and leads to no query.
    if (auto della = c.saldi.conart(codice, anno, c.stato.CodDepSel))
        return {std::move(*della), {}};
    return c.host.azienda.righe(
        QStringLiteral("SELECT * FROM MG_CONART WHERE cod_art = ? AND num_esercizio = ? AND "
                       "cod_dep = ? ORDER BY prg_conart"),
        {codice, anno, c.stato.CodDepSel});
}

// The article's first order row of the depot by prg_art.
Risultato<std::optional<QSqlRecord>> primaRigaOrConart(ContestoStampa& c, const QString& codice) {
    // An empty list here means the article has no order row in the depot, which is returned as
    // nullopt without asking the database again.
    if (const auto della = c.saldi.orConart(codice, c.stato.CodDepSel))
        return {della->isEmpty() ? std::nullopt : std::optional(della->first()), {}};
    return c.host.azienda.primaRiga(
        QStringLiteral("SELECT * FROM OR_CONART WHERE cod_art = ? AND cod_dep = ? ORDER BY "
                       "prg_art"),
        {codice, c.stato.CodDepSel});
}

// Year mode of one pass: one line per stock row of the year and depot; FineScansione when
// the scan is to end (the line builder's stop request, main scan only).
EsitoArticolo passataEsercizio(ContestoStampa& c, PassataArticolo& p, const QString& anno,
                               bool perFornitore, const QString& routine) {
    StatoFrmZqQXSTAR& s = c.stato;
    const QString codice = Db::testo(c.articolo(c.colonne.Cod_Art));
    const auto conart = righeConart(c, codice, anno);
    // After a failed read the pass ends without any line, not even the one for an article with no
    // stock rows, and the walk goes on.
    if (!conart.ok()) {
        riporta(c.host, Fallimento{routine, conart.errore});
        return EsitoArticolo::Avanti;
    }
    if (conart.valore.isEmpty())
        p.nienteDati = 1;
    for (const QSqlRecord& riga : conart.valore) {
        c.righe.conart = riga;
        if (Filtra_ConArt(c, c.righe.conart) == 1)
            continue;
        // The order row is read only once a stock row has passed its filter, and then stays for
        // the other stock rows of this pass.
        if (s.Con_Dati_Ord == 1 && !p.ordiniLetti) {
            p.ordiniLetti = true;
            const auto ordini = primaRigaOrConart(c, codice);
            if (!ordini.ok())
                riporta(c.host, Fallimento{routine, ordini.errore});
            else if (ordini.valore)
                c.righe.orConart = *ordini.valore;
            else
                p.nienteDati = 1;
        }
        Prepara_Stampa_Riga(c, p.Segnalato, p.nienteDati, anno);
        // The supplier walk does not stop at a cancel: it goes on with the next stock row.
        if (!perFornitore && p.Segnalato == 99) {
            p.Segnalato = 0;
            c.righe.conart.reset();
            c.righe.orConart.reset();
            return EsitoArticolo::FineScansione;
        }
    }
    // Both rows are emptied so that the line below, and the next article, cannot show balances
    // left over from this one.
    c.righe.conart.reset();
    c.righe.orConart.reset();
    // An article without stock rows still gets a line, built with both balance rows empty, unless
    // zero articles are excluded.
    if (!c.sel.Escludi_Art_Es_0 && p.nienteDati == 1)
        Prepara_Stampa_Riga(c, p.Segnalato, p.nienteDati, anno);
    return EsitoArticolo::Avanti;
}

// Takes one article from filter to separator rule. c.righe.articolo must hold a row, because it is
// dereferenced at once.
EsitoArticolo trattaArticolo(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta,
                             bool perFornitore, const QString& routine) {
    StatoFrmZqQXSTAR& s = c.stato;
    QSqlRecord& articolo = *c.righe.articolo;
    // A failing filter is reported, yet its answer still decides: only 1 skips the article.
    const Lettura<qint16> filtro = Filtra_Articoli(c, articolo);
    if (filtro.errore())
        riporta(c.host, filtro.fallimento);
    salta = filtro.valore;
    if (salta == 1)
        return EsitoArticolo::Avanti;
    const QString codice = Db::testo(c.colonne.Cod_Art.valore(articolo));
    const QString descrizione = Db::testo(c.colonne.Des_Articolo.valore(articolo));
    c.pannello = QStringLiteral("Esame Articolo <") + codice + QStringLiteral("> - ") + descrizione;
    // Operation 8 never asks. No skips this article alone, while Annulla ends the whole walk.
    if (c.sel.St_a_Scelta && s.Lav_Scelta != 8) {
        const Dialoghi::Risposta r = c.confermaArticolo(codice, descrizione);
        if (r == Dialoghi::Risposta::No)
            return EsitoArticolo::Avanti;
        if (r == Dialoghi::Risposta::Annulla)
            return EsitoArticolo::FineScansione;
    }
    PassataArticolo p;
    QString anno = c.sel.Anno_Sel;
    // Runs at most twice. With Anno_Sel 2024 and Ok_Es_Pre on, the first turn uses 2024 and the
    // second 2023, which no longer equals Anno_Sel and so leaves the loop.
    for (;;) {
        Funzioni_Speciali_Su_Articoli(c);
        if (s.Con_Dati_Mag != 1 && s.Con_Dati_Ord != 1) {
            Prepara_Stampa_Riga(c, p.Segnalato, p.nienteDati, anno);
        } else if (c.sel.Saldi_Da_Mov) {
            // In the supplier walk a period pass that built no line ends the article here: neither
            // the year before nor the separator rule follows. The main scan carries on with both
            // steps.
            if (!passataPeriodo(c, periodo, p, anno, perFornitore) && perFornitore) {
                s.Riga_Stampata = 0;
                return EsitoArticolo::Avanti;
            }
        } else if (passataEsercizio(c, p, anno, perFornitore, routine) ==
                   EsitoArticolo::FineScansione) {
            return EsitoArticolo::FineScansione;
        }
        if (c.sel.Ok_Es_Pre && anno == c.sel.Anno_Sel) {
            anno = QString::number(c.sel.Anno_Sel.toInt() - 1);
            continue;
        }
        break;
    }
    // The main scan in period mode prints no rule here. In a detail print its rules come with the
    // change of article and at the end of the walk.
    if (s.Riga_Stampata == 1 && s.Riga_Sep == 1 && (perFornitore || !c.sel.Saldi_Da_Mov))
        stampaRegolaArticoli(c);
    s.Riga_Stampata = 0;
    return EsitoArticolo::Avanti;
}

// While the walk lasts its reads take all its articles at once.
class LettureDellaScansione {
public:
    // Gives the article set to the context and to the period scans; the destructor takes it back
    // in reverse order on every way out. Both objects must outlive this one.
    LettureDellaScansione(ContestoStampa& c, ScansioniPeriodo& periodo,
                          const ArticoliScansione& articoli)
        : c_(c), periodo_(periodo) {
        c_.articoliDellaScansione(articoli);
        periodo_.inizioArticoli(articoli);
    }
    ~LettureDellaScansione() {
        periodo_.fineArticoli();
        c_.articoliDellaScansione(std::nullopt);
    }
    // A copy would withdraw the article set when destroyed, while the walk still needs it.
    LettureDellaScansione(const LettureDellaScansione&) = delete;
    LettureDellaScansione& operator=(const LettureDellaScansione&) = delete;

private:
    ContestoStampa& c_;
    ScansioniPeriodo& periodo_;
};

// The articles of sql, which selects them as articoli does.
void scansioneArticoli(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta,
                       const QString& sql, const ArticoliScansione& articoli, bool perFornitore) {
    const QString routine = perFornitore ? QStringLiteral("Esamina_MG_ARTBASE_FOR")
                                         : QStringLiteral("Esamina_MG_ARTBASE");
    Prepara_Intestazione(c);
    const auto letti = c.host.azienda.righe(sql, articoli.valori);
    if (!letti.ok()) {
        riporta(c.host, Fallimento{routine, letti.errore});
        return;
    }
    // Declared before the loop and kept to the end of the function, so the grouped reads cover
    // every article and the closing totals too.
    const LettureDellaScansione letture(c, periodo, articoli);
    for (const QSqlRecord& articolo : letti.valore) {
        c.righe.articolo = articolo;
        if (trattaArticolo(c, periodo, salta, perFornitore, routine) ==
            EsitoArticolo::FineScansione)
            break;
    }
    // A detail print closes an article when the next one arrives, so the last one has to be closed
    // here. An empty Ult_Art means there is nothing to close.
    if (c.sel.Stampa_Mov_Mag && !c.stato.Ult_Art.isEmpty()) {
        if (c.stato.Riga_Sep == 1)
            stampaRegolaArticoli(c);
        Stampa_Totali(c, 0);
    }
}

} // namespace

void Esamina_MG_ARTBASE_FOR(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta) {
    // The query and the article condition each have one placeholder for the same supplier. The
    // condition uses the alias a because the grouped reads add it to their own queries.
    scansioneArticoli(c, periodo, salta,
                      QStringLiteral("SELECT a.* FROM MG_ARTBASE_FOR f JOIN MG_ARTBASE a ON "
                                     "a.cod_art = f.cod_art WHERE f.cod_fornitore = ? AND "
                                     "f.ind_fornitore = 'F' ORDER BY f.cod_art"),
                      {QStringLiteral("a.cod_art IN (SELECT f.cod_art FROM MG_ARTBASE_FOR f WHERE "
                                      "f.cod_fornitore = ? AND f.ind_fornitore = 'F')"),
                       {c.sel.Fornitore}},
                      true);
}

void Esamina_MG_ARTBASE(ContestoStampa& c, ScansioniPeriodo& periodo, qint16& salta) {
    const SelezioniRun& s = c.sel;
    ArticoliScansione articoli;
    // Only the first criterion present counts: wine category, then oil origin, then code range.
    // Both ends of the range are included, and with no criterion the condition stays empty and all
    // articles are taken.
    if (!s.Cat_Vino.isEmpty()) {
        articoli = {QStringLiteral("a.des_campo_libero3 = ?"), {s.Cat_Vino}};
    } else if (!s.Cat_Olio.isEmpty()) {
        articoli = {QStringLiteral("a.des_campo_libero19 = ?"), {s.Cat_Olio}};
    } else if (!s.N_Rec[0].isEmpty() || !s.N_Rec[1].isEmpty()) {
        articoli = {QStringLiteral("a.cod_art >= ? AND a.cod_art <= ?"), {s.N_Rec[0], s.N_Rec[1]}};
    }
    QString sql = QStringLiteral("SELECT a.* FROM MG_ARTBASE a");
    if (!articoli.condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + articoli.condizione;
    sql += s.Ord_x_Desc ? QStringLiteral(" ORDER BY a.des_articolo")
                        : QStringLiteral(" ORDER BY a.cod_art");
    scansioneArticoli(c, periodo, salta, sql, articoli, false);
}

} // namespace StampeParametriche
