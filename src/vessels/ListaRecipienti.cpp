/*
 * Prints the list of storage vessels, either one line per vessel with balance, free room and
 * capacity, or the movements of each vessel with a running balance. ESAMINA_Record drives it: it
 * reads the selected vessels, then either scans and prints them one by one, or computes the
 * balances in one call, builds the lines, does the extra work of modes 1 and 2 and prints at the
 * end. Output passes through PagineRecipienti, which counts the rows left on the page and writes
 * the heading made by Prepara_Intestazione. Row 5 of that heading also serves as the rule between
 * blocks. Many failures are reported on the way without ending the list.
 */
#include "vessels/ListaRecipienti.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ElencoRecipienti.h"
#include "suitedb/MovimentiRecipiente.h"
#include "suitedb/TestiSuite.h"
#include "vessels/RipresaSaldi.h"
#include "vessels/SaldoContenitore.h"

#include <QSqlRecord>

#include <algorithm>
#include <vector>

namespace {

const QString kRoutine = QStringLiteral("Esamina_Record");
// Rows kept back on each page besides the margins and the counted heading lines. The rule repeated
// under the heading is not counted there and comes out of this reserve.
constexpr int kRigheDiServizio = 4;

// Value followed by blanks, cut to the width.
QString sinistra(const QString& valore, int larghezza) {
    return valore.leftJustified(larghezza, u' ', true);
}

// Formatta_Decimali with 2 decimals, right-aligned, its last `larghezza` characters.
QString numeroAllineato(double valore, int larghezza = 10) {
    const QString testo = Formatta_Decimali(2, valore);
    return testo.size() > larghezza ? testo.right(larghezza) : testo.rightJustified(larghezza);
}

struct RigaRecipiente {
    QString Cod_Rec;
    QString Des_Rec;
    double Qta_Rec = 0;
    QString Tip_Rec;
    // These columns are optional to keep a null apart from an empty text; passaSelezioni depends
    // on the difference.
    std::optional<QString> NDoc_Rec;
    std::optional<QString> Id_Cantina;
    std::optional<QDate> Obs_Rec;
    QString Ori_Olio_Rec;
};

// A selection left empty lets the vessel through. Any obsolescence date excludes the vessel,
// without a comparison with the print day, unless ancheObsoleti is set. A null cellar fails when a
// cellar is asked for, and the description is searched with regard to case.
bool passaSelezioni(const RigaRecipiente& r, const SelezioniListaRecipienti& s) {
    if (!s.ancheObsoleti && r.Obs_Rec)
        return false;
    // The final asterisk is the mark ESAMINA_Record asks for after a vessel has been written to
    // the upload, so marked vessels drop out of later lists by default.
    if (!s.ancheTrasferiti && r.NDoc_Rec && r.NDoc_Rec->endsWith(u'*'))
        return false;
    if (!s.idCantina.isEmpty() && (!r.Id_Cantina || *r.Id_Cantina != s.idCantina))
        return false;
    return s.descrizione.isEmpty() || r.Des_Rec.contains(s.descrizione);
}

} // namespace

QString Formatta_Decimali(qint16 decimali, double valore) {
    // Fifteen significant digits hide the binary noise of a double. Because the decimals are cut
    // afterwards and not rounded, a stored 0,28999999999999998 must first become 0,29, or it would
    // print as 0,28.
    QString testo = QString::number(valore, 'g', 15);
    testo.replace(u'.', u',');
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola < 0)
        return testo + u',' + QStringLiteral("000").left(decimali);
    // With two decimals 12,345 gives 12,34 and 12,5 gives 12,50. The three zeros limit the
    // padding, so the function serves up to three decimals.
    return testo.left(virgola + 1) +
           (testo.mid(virgola + 1) + QStringLiteral("000")).left(decimali);
}

// Fills the heading rows by fixed index: 0 to 4 are the page frame and title, 5 is the rule, 6 and
// 8 the column titles. Row 7 is left empty and is skipped when printing. The column widths here
// must match those of the lines built in Stampa_Lista_Operazioni and ESAMINA_Record.
RigheIntestazione Prepara_Intestazione(const SelezioniListaRecipienti& s, bool suFile) {
    RigheIntestazione t;
    if (s.stampaMov) {
        t[5] = QStringLiteral("|-----|----------|----------|-----|------|--------------------|-|"
                              "--|--------|---------------|---|--------|");
        t[6] = QStringLiteral("|T.Doc|Num.Doc.  |Data Doc. |hh:mm|Cli/Fo|Codice Articolo     "
                              "|S|UM|Quantità|Numero Lotto   |rig|Saldo Pr|");
    } else {
        const QString um = s.vino() ? QStringLiteral("LT") : QStringLiteral("KG");
        t[5] = QStringLiteral("|---------------|----------------------------------|----------|"
                              "----------|----------|----------|");
        t[6] = QStringLiteral("|Cod. Recipente |Descrizione del Recipiente/Vaso   |Giacenza  "
                              "|Disponib. |Capacità  |Articolo  |");
        t[8] = QStringLiteral("|               |                                  |    ") + um +
               QStringLiteral("    |    ") + um + QStringLiteral("    |    ") + um +
               QStringLiteral("    |Ultimo    |");
        // The optional column is added to the three rows together and sits before the category,
        // the same place where ESAMINA_Record inserts the description.
        if (s.stDesArt) {
            t[5] += QStringLiteral("----------------------------------------|");
            t[6] += QStringLiteral("Descrizione dell'articolo               |");
            t[8] += QString(40, u' ') + u'|';
        }
        t[5] += QStringLiteral("----------|--|----------|----------|");
        t[6] += (s.vino() ? QStringLiteral("Cat.Vino  |") : QStringLiteral("Origine   |")) +
                QStringLiteral("TP|Id Cantina|Data Obso.|");
        t[8] += QStringLiteral("Ultima    |  |          |          |");
    }
    // A file gets no page frame, but rows 5 and 6 must be ready: row 6 is its single title line
    // and row 5 the rule around the totals.
    if (suFile)
        return t;
    // Measured only now, with the optional column included, so that the frame is as wide as the
    // table.
    const qsizetype larghezza = t[5].size();
    t[0] = s.intestazioneAggiuntiva;
    t[1] = QString(larghezza, u'=');
    t[3] = t[1];
    // The fixed pieces take 4 and 18 characters, hence the 22: a table of 106 columns gets 84
    // blanks. Stampa_Intestazione overwrites the four zeros, which must stay eight characters from
    // the end.
    t[2] = QStringLiteral("=== ") + QString(larghezza - 22, u' ') +
           QStringLiteral("Foglio n. 0000 ===");
    QString titolo;
    // The mode is tested before stampaMov, so modes 1 and 2 keep their own title even for a
    // movement list. Mode 1 names the last day of the year before esercizio.
    if (s.modo == 1)
        titolo = QStringLiteral("Brogliaccio Recipienti al 31/12/") +
                 QString::number(s.esercizio.trimmed().toInt() - 1) +
                 QStringLiteral(" - Con Ripresa Saldi - Deposito: ");
    else if (s.modo == 2)
        titolo = QStringLiteral("Recipienti su file UpLoad <") + s.nomeFileUpload +
                 QStringLiteral(">. Giacenze al ") + s.dataStampa + QStringLiteral(" - Deposito: ");
    else if (s.stampaMov)
        titolo = QStringLiteral("Lista movimenti per Cisterna dal ") + s.dataDal +
                 QStringLiteral(" al ") + s.dataStampa + QStringLiteral(" - Deposito: ");
    else
        titolo = QStringLiteral("Brogliaccio Recipienti al ") + s.dataStampa +
                 QStringLiteral(" - Deposito: ");
    // 999 stands for no limit on the deposit; movimentiListaOperazioni leaves the deposit unset
    // for the same code.
    titolo += s.deposito == QLatin1String("999") ? QStringLiteral("Tutti") : s.deposito;
    // The customer or supplier is named in mode 0 only, in step with the balance request, which
    // filters by it only in that mode.
    if (s.modo == 0 && !s.cliFor.isEmpty())
        titolo += QStringLiteral(" - Solo Cli/For:") + s.cliFor + QStringLiteral(" - ") +
                  s.ragioneSociale;
    if (!s.categoria.isEmpty())
        titolo += (s.vino() ? QStringLiteral(" Cat.Vino: ") : QStringLiteral(" Origine : ")) +
                  s.categoria + u'-' + s.descrizioneCategoria;
    if (!s.descrizione.isEmpty())
        titolo += QStringLiteral(" Descriz.: ") + s.descrizione;
    if (!s.idCantina.isEmpty())
        titolo += QStringLiteral(" Id.Cantina: ") + s.idCantina;
    t[4] = titolo;
    return t;
}

PagineRecipienti::PagineRecipienti(StatoStampa& stato, RigheIntestazione righe)
    : stato_(stato), righe_(std::move(righe)) {}

// Counts the row down before writing it. With 50 rows left after a heading, 50 lines fit and the
// next one brings the count below zero and starts a new page. False means that a write failed and
// has already been reported.
bool PagineRecipienti::Stampa_Riga(const QString& riga) {
    if (--Righe_Residue < 0) {
        if (stato_.dispositivo.Dispositivo_Stampa != Dispositivo::File) {
            if (!Stampa_Intestazione())
                return false;
            // The heading has just set a new count, and the row about to be written has to be
            // taken off it.
            --Righe_Residue;
        } else if (!Intestazione_Stampata) {
            // The count stays negative for a file, so this flag alone keeps the title line from
            // being written again before each row.
            Intestazione_Stampata = true;
            if (!scrivi(righe_[6]))
                return false;
        }
    }
    return scrivi(riga);
}

bool PagineRecipienti::Stampa_Intestazione() {
    ++Num_Pagina;
    QString& foglio = righe_[2];
    // The size test covers a heading prepared for a file, whose row 2 is empty. The number wraps
    // at 10000 to stay within its four columns.
    if (foglio.size() > 7)
        foglio.replace(foglio.size() - 8, 4,
                       QStringLiteral("%1").arg(Num_Pagina % 10000, 4, 10, QChar(u'0')));
    // A page break is needed only on a printer and only from the second heading on; the first one
    // finds the page still blank and just sets the flag.
    if (stato_.dispositivo.Dispositivo_Stampa == Dispositivo::Stampa && Intestazione_Stampata) {
        if (!scrivi(QString()))
            return false;
        if (const auto errore = stato_.stampante().nuovaPagina()) {
            riporta(stato_.dialoghi, Fallimento{kRoutine, DbError::diStampa(*errore)});
            return false;
        }
    } else {
        Intestazione_Stampata = true;
    }
    const ParametriStampante& p = stato_.parametri;
    for (int i = 0; i < p.Margine_Superiore; ++i)
        if (!scrivi(QString()))
            return false;
    int contate = 0;
    for (int i = 0; i <= 8; ++i) {
        if (righe_[static_cast<size_t>(i)].isEmpty())
            continue;
        if (!scrivi(righe_[static_cast<size_t>(i)]))
            return false;
        ++contate;
    }
    // The rule is printed a second time to close the column titles, since the loop has already
    // written it above them.
    if (!scrivi(righe_[5]))
        return false;
    // A page length that is zero or negative falls back to the default. For example 66 rows, less
    // 7 heading lines, margins of 2 and 3 and the 4 reserved rows, leave 50.
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    Righe_Residue =
        lunghezza - contate - p.Margine_Superiore - p.Margine_Inferiore - kRigheDiServizio;
    return true;
}

// Reports a failed write at the place where it happens, so the callers only pass the false on and
// must not report it again.
bool PagineRecipienti::scrivi(const QString& riga) {
    const auto errore = Scrive_Riga_Dispositivo(stato_, riga);
    if (!errore)
        return true;
    riporta(stato_.dialoghi, Fallimento{kRoutine, DbError::diStampa(*errore)});
    return false;
}

// Asks for the vessel's movements from the start of a year and not from s.dataInizio, because the
// rows before that date are needed to add up the previous balance in Stampa_Lista_Operazioni.
ScansioneRecipiente movimentiListaOperazioni(CacheLetture& cache, const SelezioniListaRecipienti& s,
                                             const QString& Cod_Rec) {
    const int anno = s.esercizio.trimmed().toInt();
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = Cod_Rec;
    // State N moves the start to 1 January of the year before. Four digits with leading zeros keep
    // the yyyymmdd form.
    r.dataInizio =
        QStringLiteral("%1").arg(s.statoEsercizio == QLatin1String("N") ? anno - 1 : anno, 4, 10,
                                 QChar(u'0')) +
        QStringLiteral("0101");
    r.dataFine = s.dataFine;
    if (s.deposito != QLatin1String("999"))
        r.deposito = s.deposito;
    r.settore = s.vino() ? 0 : 1;
    r.densitaOlio = s.densitaOlio;
    // Stampa_Lista_Operazioni reverses the whole list, so a change of this order would turn round
    // its order within the day.
    r.ordine = OrdineNelGiorno::MovimentoDecrescente;
    r.sottogruppoSfuso = s.sottogruppoSfuso;
    r.lottoDiOgniRiga = true;
    r.routine = QStringLiteral("Stampa_Lista_Operazioni");
    return scansionaMovimentiRecipiente(cache, r);
}

// Takes the scan by value because it reverses the rows in place. The value returned tells whether
// at least one movement line was handed to the page, and it is meaningful next to a failure too.
Lettura<bool> Stampa_Lista_Operazioni(CacheLetture& cache, PagineRecipienti& pagine,
                                      const SelezioniListaRecipienti& s, const QString& Cod_Rec,
                                      const QString& titolo, ScansioneRecipiente scansione) {
    // Oldest first: by day, movement and row.
    std::reverse(scansione.movimenti.begin(), scansione.movimenti.end());

    const QString um = s.vino() ? QStringLiteral("LT") : QStringLiteral("KG");
    const qint16 selettore = s.vino() ? 1 : 9;
    const QString& regola = pagine.righe()[5];
    Dialoghi& dialoghi = cache.contesto().dialoghi;
    double precedente = 0;
    double netto = 0;
    int righe = 0;
    for (const MovimentoRecipiente& m : scansione.movimenti) {
        // The warning comes before the filters, so it also appears for rows that the list then
        // leaves out.
        if (m.fuoriSfuso)
            dialoghi.messaggio(QStringLiteral("Attenzione!! L'Articolo <%1> su doc. n. %2 del %3 "
                                              "è stato associato per errore al Contenitore <%4>. "
                                              "Controllare!!")
                                   .arg(m.Cod_Art, m.numeroDocumento,
                                        m.Dat_Doc.toString(QStringLiteral("dd/MM/yyyy")), Cod_Rec),
                               titolo, Dialoghi::Icona::Informazione);
        // Rows dropped by this filter or by the category count neither in the previous balance nor
        // in the net, so the balances shown are those of the selection.
        if (!s.cliFor.isEmpty() && m.cod_clifor_c != s.cliFor)
            continue;
        if (!s.categoria.isEmpty()) {
            const Lettura<QVariant> attributo = cache.Leggi_MG_ArtBase(m.Cod_Art, selettore);
            // Without the attribute the row cannot be judged, so the vessel's list stops here,
            // with no total, and still says whether lines were printed.
            if (attributo.errore())
                return attributo.fallitaCome<bool>(righe > 0);
            if (attributo.valore.toString() != s.categoria)
                continue;
        }
        // A row that cannot be converted (its failure shown with the scan's) ends the list.
        if (!m.convertita)
            return {Esito::kTrovato, righe > 0};
        const double q = m.carico() ? m.quantita : -m.quantita;
        // The date of the document header decides, compared as yyyymmdd text. Earlier rows only
        // feed the previous balance and are not printed.
        if (m.dataDocumentoTestata.toString(QStringLiteral("yyyyMMdd")) < s.dataInizio) {
            precedente = ValoriHost::arrotondaDueDecimali(precedente + q);
            continue;
        }
        // Rounding at each step keeps the errors of binary fractions from piling up over many
        // rows.
        netto = ValoriHost::arrotondaDueDecimali(netto + q);
        const QString linea =
            u'|' + sinistra(m.cod_tipodoc, 5) + u'|' + sinistra(m.numeroDocumento, 10) + u'|' +
            sinistra(m.dataDocumentoTestata.toString(QStringLiteral("dd/MM/yyyy")), 10) + u'|' +
            sinistra(m.ora_movimento, 5) + u'|' + sinistra(m.cod_clifor_c, 6) + u'|' +
            sinistra(m.Cod_Art, 20) + u'|' + sinistra(m.segno, 1) + u'|' +
            (m.fuoriSfuso ? QStringLiteral("**") : um) + u'|' + numeroAllineato(m.quantita, 8) +
            u'|' + sinistra(m.Cod_Lotto, 15) + u'|' +
            QString::number(m.prg_movimento_riga).rightJustified(3).right(3) + u'|' +
            numeroAllineato(ValoriHost::arrotondaDueDecimali(precedente + netto), 8) + u'|';
        // The vessel's heading waits for the first line to print, so a vessel without movements in
        // the period leaves no trace on the page.
        if (++righe == 1) {
            pagine.Stampa_Riga(
                QStringLiteral("CONTENITORE : ") + Cod_Rec + QString(regola.size() - 43, u' ') +
                QStringLiteral("Saldo Precedente ") + numeroAllineato(precedente, 8) + u'|');
            pagine.Stampa_Riga(regola);
        }
        pagine.Stampa_Riga(linea);
    }
    // After a scan that failed the rows may be incomplete, so no total is printed.
    if (scansione.errore())
        return {Esito::kTrovato, righe > 0};
    // The net of the period decides, not the balance: loads and unloads that cancel out give no
    // total line. With 100 before the period, 50 in and 20 out, the total reads 130.
    if (netto != 0) {
        pagine.Stampa_Riga(regola);
        pagine.Stampa_Riga(
            QStringLiteral("|     |TOTALE    |") + sinistra(Cod_Rec, 46) + u'|' + um + u'|' +
            numeroAllineato(ValoriHost::arrotondaDueDecimali(precedente + netto), 8) + u'|' +
            QString(15, u' ') + QStringLiteral("|   |        |"));
        pagine.Stampa_Riga(regola);
    }
    return {Esito::kTrovato, righe > 0};
}

namespace {

// The vessels of the work mode that pass the selections, in code order; with a failure, those
// read before it.
Lettura<std::vector<RigaRecipiente>> recipientiSelezionati(const ContestoHost& host,
                                                           const SelezioniListaRecipienti& s) {
    // The vessels of the work mode; an empty code box sets no bound.
    QString sql = QStringLiteral("SELECT * FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ?");
    Parametri parametri{s.tipoLavoro};
    if (!s.daCodice.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Cod_Rec >= ?");
        parametri << s.daCodice.trimmed();
    }
    if (!s.aCodice.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Cod_Rec <= ?");
        parametri << s.aCodice.trimmed();
    }
    sql += QStringLiteral(" ORDER BY Cod_Rec");
    std::vector<RigaRecipiente> recipienti;
    const DbError errore = host.azienda.scorri(sql, parametri, [&](const QSqlRecord& riga) {
        RigaRecipiente r;
        r.Cod_Rec = Db::testo(riga.value(QStringLiteral("Cod_Rec")));
        r.Des_Rec = Db::testo(riga.value(QStringLiteral("Des_Rec")));
        r.Qta_Rec = riga.value(QStringLiteral("Qta_Rec")).toDouble();
        r.Tip_Rec = Db::testo(riga.value(QStringLiteral("Tip_Rec")));
        r.NDoc_Rec = testoSeNonNullo(riga, QStringLiteral("NDoc_Rec"));
        r.Id_Cantina = testoSeNonNullo(riga, QStringLiteral("Id_Cantina"));
        r.Ori_Olio_Rec = testoSeNonNullo(riga, QStringLiteral("Ori_Olio_Rec")).value_or(QString());
        // The null test comes first because passaSelezioni takes any value set here as a sign that
        // the vessel is obsolete.
        if (testoSeNonNullo(riga, QStringLiteral("Obs_Rec")))
            r.Obs_Rec = Db::data(riga.value(QStringLiteral("Obs_Rec")));
        // The selections that are not in the SQL text are applied here, row by row.
        if (passaSelezioni(r, s))
            recipienti.push_back(std::move(r));
        return true;
    });
    // The vessels read so far travel with the failure, and ESAMINA_Record lists them after
    // reporting it.
    if (!errore.ok())
        return Lettura<std::vector<RigaRecipiente>>::fallita(Fallimento{kRoutine, errore},
                                                             std::move(recipienti));
    return {Esito::kTrovato, std::move(recipienti)};
}

} // namespace

// Runs the whole list and returns what the caller has still to act on: the counts, the upload and
// carry-forward outcomes, and the marks in marche, which are only collected here and not written
// to the vessels.
EsitoEsame ESAMINA_Record(CacheLetture& cache, PagineRecipienti& pagine,
                          const SelezioniListaRecipienti& s, const QString& titolo) {
    EsitoEsame esito;
    const ContestoHost& host = cache.contesto();
    ContestoSuite suite = contestoSuite(host);
    Dialoghi& dialoghi = host.dialoghi;
    const QChar sep = s.separatore;

    // The vessels as far as they were read when the scan failed.
    const Lettura<std::vector<RigaRecipiente>> letti = recipientiSelezionati(host, s);
    if (letti.errore())
        riporta(suite, letti.fallimento);
    const std::vector<RigaRecipiente>& recipienti = letti.valore;

    // The movement list returns from this branch, so the carry-forward of mode 1 and the upload of
    // mode 2 do not take place with it.
    if (s.stampaMov) {
        int conMovimenti = 0;
        for (const RigaRecipiente& r : recipienti) {
            ++esito.Contenitori_Esaminati;
            ScansioneRecipiente movimenti = movimentiListaOperazioni(cache, s, r.Cod_Rec);
            riporta(cache.contesto(), movimenti.fallimenti);
            const Lettura<bool> stampata =
                Stampa_Lista_Operazioni(cache, pagine, s, r.Cod_Rec, titolo, std::move(movimenti));
            if (stampata.errore())
                riporta(cache.contesto(), stampata.fallimento);
            // Checked even after a failure, because lines printed before it still count as
            // movements found.
            if (stampata.valore)
                ++conMovimenti;
        }
        if (conMovimenti == 0)
            dialoghi.messaggio(kNessunMovimento, titolo, Dialoghi::Icona::Informazione);
        return esito;
    }

    QStringList codici;
    for (const RigaRecipiente& r : recipienti)
        codici << r.Cod_Rec;
    RichiestaSaldoContenitore richiesta;
    richiesta.dataInizio = s.dataInizio;
    richiesta.dataFine = s.dataFine;
    richiesta.deposito = s.deposito;
    // In modes 1 and 2 the balances must cover the whole vessel, so the customer filter is left
    // out.
    if (s.modo == 0)
        richiesta.cliFor = s.cliFor;
    if (s.soloApertura)
        richiesta.soloTipoDocumento = s.tipoDocApertura;
    richiesta.sottogruppoSfuso = s.sottogruppoSfuso;
    richiesta.settore = s.modo == 1 ? qint16(99) : (s.vino() ? qint16(0) : qint16(1));
    richiesta.densitaOlio = s.densitaOlio;
    // Mode 1 needs balances for the single bulk articles, which the loop below looks up in
    // saldiArticoli.
    if (s.modo == 1)
        richiesta.articoliSfusi = s.articoliSfusi;
    const SaldiContenitori saldi = Calcola_Saldo_Contenitori(cache, richiesta, codici);
    riporta(cache.contesto(), saldi.fallimenti);

    // Selects the article attribute that is compared with s.categoria and printed under the wine
    // category or origin title. Stampa_Lista_Operazioni uses the same pair, and the two must stay
    // alike.
    const qint16 selettore = s.vino() ? 1 : 9;
    double totSaldo = 0;
    double totDisponibile = 0;
    double totCapacita = 0;
    QStringList linee;
    std::vector<SaldoDaRiprendere> daRiprendere;
    for (const RigaRecipiente& r : recipienti) {
        // Counted before the category filter, so the number includes vessels that do not appear in
        // the list.
        ++esito.Contenitori_Esaminati;
        // at() has no fallback and throws for a missing key, so the balances must hold an entry
        // for each code passed in codici.
        const SaldoContenitore& saldo = saldi.saldi.at(r.Cod_Rec);
        for (const QString& avviso : saldo.avvisi)
            dialoghi.messaggio(avviso, titolo, Dialoghi::Icona::Informazione);
        QString categoria;
        if (!saldo.ultimoArticolo.isEmpty()) {
            const Lettura<QVariant> letta = cache.Leggi_MG_ArtBase(saldo.ultimoArticolo, selettore);
            if (letta.errore())
                riporta(cache.contesto(), letta.fallimento);
            if (letta.trovato())
                categoria = letta.valore.toString();
        }
        // A vessel skipped here also stays out of the totals, the carry-forward and the upload.
        // One without a last article has an empty category and fails any category asked for.
        if (!s.categoria.isEmpty() && s.categoria != categoria)
            continue;
        QString riga = sep + sinistra(r.Cod_Rec, 15) + sep + sinistra(r.Des_Rec, 34) + sep +
                       numeroAllineato(saldo.saldo) + sep +
                       numeroAllineato(r.Qta_Rec - saldo.saldo) + sep + numeroAllineato(r.Qta_Rec) +
                       sep + sinistra(saldo.ultimoArticolo, 10) + sep;
        if (s.stDesArt) {
            QString descrizione;
            if (!saldo.ultimoArticolo.isEmpty()) {
                const Lettura<QVariant> letta = cache.Leggi_MG_ArtBase(saldo.ultimoArticolo, 0);
                if (letta.errore())
                    riporta(cache.contesto(), letta.fallimento);
                if (letta.trovato())
                    descrizione = letta.valore.toString();
            }
            riga += sinistra(descrizione, 40) + sep;
        }
        riga += sinistra(categoria, 10) + sep + sinistra(r.Tip_Rec, 2) + sep +
                sinistra(r.Id_Cantina.value_or(QString()), 10) + sep +
                sinistra(r.Obs_Rec ? r.Obs_Rec->toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                         10) +
                sep;
        totSaldo = ValoriHost::arrotondaDueDecimali(totSaldo + saldo.saldo);
        totDisponibile = ValoriHost::arrotondaDueDecimali(totDisponibile + r.Qta_Rec - saldo.saldo);
        totCapacita = ValoriHost::arrotondaDueDecimali(totCapacita + r.Qta_Rec);
        if (s.modo == 1)
            for (const QString& articolo : s.articoliSfusi) {
                const auto trovato = saldo.saldiArticoli.find(articolo);
                // Articles that are missing or have a zero balance have nothing to carry forward.
                if (trovato != saldo.saldiArticoli.end() && trovato->second != 0)
                    daRiprendere.push_back({r.Cod_Rec, articolo, trovato->second});
            }
        if (s.modo == 2 && s.inviaRecipiente) {
            const EsitoInvioRecipiente invio =
                s.inviaRecipiente({r.Cod_Rec, r.Qta_Rec, r.Tip_Rec, r.Ori_Olio_Rec}, saldo.saldo,
                                  esito.Contenitori_Esaminati);
            esito.Errori_UpLoad = esito.Errori_UpLoad || invio.errori;
            // An interrupted upload returns at once: the lines gathered so far are not printed,
            // but the marks of the vessels already written stay in the result.
            if (invio.interrotta) {
                esito.uploadInterrotto = true;
                return esito;
            }
            if (invio.scritta) {
                QString ndoc = r.NDoc_Rec.value_or(QString());
                // The asterisk is added once: 12 becomes 12* and 12* stays as it is.
                if (!ndoc.endsWith(u'*'))
                    ndoc += u'*';
                esito.marche.push_back({r.Cod_Rec, ndoc});
            }
        }
        linee << riga;
    }
    // Runs once, after the loop has collected the balances of the listed vessels. If it fails the
    // list is still printed, and ripresaFallita tells the caller.
    if (s.modo == 1 && !daRiprendere.empty()) {
        const auto fallimento =
            Riprendi_Saldi(host, {s.esercizio.trimmed(), s.deposito, s.tipoDocApertura},
                           daRiprendere, s.avanzamento);
        if (fallimento)
            riporta(host, *fallimento); // its transaction has ended
        esito.ripresaFallita = fallimento.has_value();
    }
    for (const QString& riga : linee)
        pagine.Stampa_Riga(riga);
    // Dividing by 100 turns litres into hectolitres and kilograms into quintals, as the label
    // says: 12345,67 litres print as 123,45, the rest being cut.
    const QString totali = sep +
                           sinistra(QStringLiteral("TOTALI IN ") +
                                        (s.vino() ? QStringLiteral("HL") : QStringLiteral("QL")),
                                    15) +
                           sep + QString(34, u' ') + sep + numeroAllineato(totSaldo / 100) + sep +
                           numeroAllineato(totDisponibile / 100) + sep +
                           numeroAllineato(totCapacita / 100) + sep + QString(10, u' ') + sep +
                           QString(10, u' ') + sep + QString(2, u' ') + sep + QString(10, u' ') +
                           sep + QString(10, u' ') + sep;
    // The chain stops at the first failed write, so the lines after it are not tried and the user
    // does not get a message for each.
    if (pagine.Stampa_Riga(pagine.righe()[5]) && pagine.Stampa_Riga(totali))
        pagine.Stampa_Riga(pagine.righe()[5]);
    return esito;
}
