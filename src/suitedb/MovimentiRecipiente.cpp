/*
 * Computes the balance of one vessel, or of many, from the stock movements of a period, with the
 * movements themselves and the lot of a load when asked for. One query is built from the request,
 * and a Scansione feeds its rows to an Accumulo per vessel: filter, convert the quantity, add or
 * subtract. The order is prepara, then the rows, then chiudi for the lot, and last the collection
 * of the failures. A row that cannot be converted does not stop the scan, whereas a failed query
 * marks the result with kErroreDb.
 */
#include "suitedb/MovimentiRecipiente.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/Lotti.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

#include <utility>

namespace {

using ValoriHost::taglia;

// The columns of the query, in its order.
enum Colonna {
    // Values are read by position, so this order and that of the SELECT must change together.
    // kLottoRiga exists in the result only when lottoDiOgniRiga is set, which is why it comes
    // last.
    kData,
    kMovimento,
    kRiga,
    kArticolo,
    kUnita,
    kQuantita,
    kCausale,
    kSegno,
    kCliFor,
    kOra,
    kSottogruppo,
    kOrigine,
    kNumeroDoc,
    kSerieDoc,
    kDataDoc,
    kRecipiente,
    kTipoDocumento,
    kDataDocTestata,
    kLotti,
    kLottoRiga
};

QString testo(const QSqlRecord& riga, Colonna colonna) {
    return Db::testo(riga.value(colonna));
}

// The rows of the vessel in the period with their cause's sign, their head's party and time
// and, when a lot is sought, how many lot rows each has.
// molti: the rows of every vessel, vessel by vessel, in place of the rows of r.Cod_Rec.
QString interrogazione(const ContestoHost& contesto, const RichiestaMovimentiRecipiente& r,
                       bool molti) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    const QString giorno = dialetto.dataAnnoMeseGiorno(QStringLiteral("r.dat_movimento"));
    // Only the totals: no head, no document and no article column unless a filter reads it.
    const bool testata =
        !r.soloTotali || !taglia(r.soloCliFor).isEmpty() || r.soloTipoDocumento.has_value();
    // The article is joined even for totals when an origin filter is active, since the filter
    // reads its origin column.
    const bool articolo = !r.soloTotali || r.posizioneOrigine > 0 || r.posizioneCategoria > 0;
    // A column not needed is selected as NULL instead of being left out, so the columns after it
    // keep the positions of Colonna.
    auto se = [](bool serve, const char* colonna) {
        return serve ? QString::fromLatin1(colonna) : QStringLiteral("NULL");
    };
    // The first arg call fills %1 to %7, the second %8 to %14 and the third %15, as each call
    // replaces the lowest numbers left. The cause is joined with LEFT JOIN, so a row whose cause
    // is missing arrives with a null sign and is dropped later in aggiungi.
    QString sql =
        QStringLiteral(
            "SELECT r.dat_movimento, r.prg_movimento, r.prg_movimento_riga, r.Cod_Art, "
            "r.Cod_Um_Doc, r.Qta_Merce, r.Cod_Caumag, c.ind_qta_esistenza, %6, %7, %8, %9, %10, "
            "%11, %12, r.des_campo_libero4, %15%4%1 FROM MG_MOVMAGR r LEFT JOIN "
            "%2 c ON c.Cod_Caumag = r.Cod_Caumag%13%14 "
            "WHERE %3 >= ? AND %3 <= ? AND %5")
            .arg(r.lottoDiOgniRiga
                     ? QStringLiteral(", (SELECT MIN(l.Cod_Lotto) FROM MG_LOTTI_RIG l WHERE "
                                      "l.cod_art = r.Cod_Art AND l.prg_movimento = "
                                      "r.prg_movimento AND l.prg_movimento_riga = "
                                      "r.prg_movimento_riga) AS lotto_riga")
                     : QString(),
                 dialetto.tabellaComune(contesto.nomeDbAzienda, contesto.nomeDbComune,
                                        QStringLiteral("CA_CAUMAG")),
                 giorno,
                 r.cercaLotto
                     ? QStringLiteral("(SELECT COUNT(*) FROM MG_LOTTI_RIG l WHERE l.cod_art = "
                                      "r.Cod_Art AND l.prg_movimento = r.prg_movimento AND "
                                      "l.prg_movimento_riga = r.prg_movimento_riga)")
                     : QStringLiteral("0"),
                 molti ? QStringLiteral("r.des_campo_libero4 IS NOT NULL")
                       : QStringLiteral("r.des_campo_libero4 = ?"),
                 se(testata, "t.cod_clifor_c"), se(testata, "t.ora_movimento"))
            .arg(se(!r.soloTotali, "a.cod_sgrumerc"), se(articolo, "a.des_campo_libero19"),
                 se(testata, "t.Des_Num_Doc"), se(testata, "t.sig_serie_doc"),
                 se(!r.soloTotali, "r.Dat_Doc"),
                 testata ? QStringLiteral(" LEFT JOIN MG_MOVMAGT t ON t.prg_movimento = "
                                          "r.prg_movimento")
                         : QString(),
                 articolo ? QStringLiteral(" LEFT JOIN MG_ARTBASE a ON a.Cod_Art = r.Cod_Art")
                          : QString())
            .arg(testata ? QStringLiteral("t.cod_tipodoc, t.Dat_Doc, ")
                         : QStringLiteral("NULL, NULL, "));
    // The conditions with a placeholder are added in the order in which parametri lists the
    // values: dates, vessel, store, document type. Swapping two of them would bind values to the
    // wrong columns.
    if (r.deposito)
        sql += QStringLiteral(" AND r.cod_dep_mov = ?");
    if (r.soloTipoDocumento)
        sql += QStringLiteral(" AND t.cod_tipodoc = ?");
    const QString verso = r.ordine == OrdineNelGiorno::MovimentoCrescente ? QStringLiteral("")
                                                                          : QStringLiteral(" DESC");
    // Days run from the newest back, and verso sets the order of movements inside a day. With many
    // vessels the vessel code sorts first, because the caller relies on the rows of a vessel being
    // together.
    sql += QStringLiteral(" ORDER BY %3%1 DESC, r.prg_movimento%2, r.prg_movimento_riga%2")
               .arg(giorno, verso, molti ? QStringLiteral("r.des_campo_libero4, ") : QString());
    return sql;
}

// Position text of an origin column: its numeric value, 0 when empty or not a number.
int posizione(const QString& testo) {
    return taglia(testo).toInt();
}

// A position of 0 or less switches its filter off; with both active, both must match. With origin
// 2 and category 0, only p.tipo is compared. A code not in the map is tested with a default
// PosizioniOrigine.
bool passaFiltri(const RichiestaMovimentiRecipiente& r, const PosizioniOrigini& origini,
                 const QString& codiceOrigine) {
    if (r.posizioneOrigine <= 0 && r.posizioneCategoria <= 0)
        return true;
    const auto trovata = origini.find(codiceOrigine);
    const PosizioniOrigine p = trovata != origini.end() ? trovata->second : PosizioniOrigine{};
    if (r.posizioneOrigine > 0 && p.tipo != r.posizioneOrigine)
        return false;
    return r.posizioneCategoria <= 0 || p.categoria == r.posizioneCategoria;
}

// Number "12" with series "A" gives "12/A", and with no series just "12".
QString numeroDocumento(const QString& numero, const QString& serie) {
    const QString s = taglia(serie);
    return s.isEmpty() ? taglia(numero) : taglia(numero) + u'/' + s;
}

} // namespace

// Loads the origin table into a map by code. The table is looked for first, since selecting from a
// missing one would be an error: without it the map is empty and no failure is returned.
Lettura<PosizioniOrigini> leggiPosizioniOrigini(const ContestoHost& contesto,
                                                const QString& routine) {
    Lettura<PosizioniOrigini> lettura;
    const auto esiste = contesto.azienda.scalare(contesto.azienda.dialetto().queryTabellaEsiste(),
                                                 {QStringLiteral("XX_TAB_ORIGINE")});
    if (!esiste.ok())
        return Lettura<PosizioniOrigini>::fallita(routine, esiste.errore);
    if (!esiste.valore || esiste.valore->toInt() == 0)
        return lettura;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Ori, Tp_Ori, Ex_Ori FROM XX_TAB_ORIGINE"), {},
        [&](const QSqlRecord& riga) {
            // The key goes through taglia like the code looked up in aggiungi, so the two compare
            // alike. If two rows end up with the same key, the last one read wins.
            lettura.valore[taglia(Db::testo(riga.value(0)))] = PosizioniOrigine{
                posizione(Db::testo(riga.value(1))), posizione(Db::testo(riga.value(2)))};
            return true;
        });
    if (!errore.ok())
        return Lettura<PosizioniOrigini>::fallita(routine, errore);
    return lettura;
}

namespace {

// The running scan of one vessel.
struct Accumulo {
    ScansioneRecipiente scansione;
    // True once the search for a lot is over, which includes the case where none was asked for.
    bool lottoCercato = false;
    std::optional<MovimentoRecipiente> caricoConLotto;
};

// The steps shared by the scan of one vessel and that of many. It keeps references to the cache
// and the request, so both must outlive it; the origins and the failures are common to the vessels
// scanned.
class Scansione {
public:
    Scansione(CacheLetture& cache, const RichiestaMovimentiRecipiente& richiesta)
        : cache_(cache), richiesta_(richiesta), soloCliFor_(taglia(richiesta.soloCliFor)) {}

    // false after a failure of the origins' read, kept.
    bool prepara() {
        // The origins are read only when a filter needs them and the caller has not supplied its
        // own map.
        if ((richiesta_.posizioneOrigine > 0 || richiesta_.posizioneCategoria > 0) &&
            !richiesta_.origini) {
            Lettura<PosizioniOrigini> lette =
                leggiPosizioniOrigini(cache_.contesto(), richiesta_.routine);
            if (lette.errore()) {
                fallimenti_.push_back(std::move(lette.fallimento));
                return false;
            }
            origini_ = std::move(lette.valore);
        }
        return true;
    }

    Accumulo nuovo() const {
        Accumulo a;
        // The opening balance is rounded like the later partial sums. When several vessels are
        // scanned, each starts from this same balance.
        a.scansione.totale = ValoriHost::arrotondaDueDecimali(richiesta_.saldoIniziale);
        a.lottoCercato = !richiesta_.cercaLotto;
        return a;
    }

    void aggiungi(Accumulo& a, const QSqlRecord& riga) {
        const RichiestaMovimentiRecipiente& richiesta = richiesta_;
        const PosizioniOrigini& posizioni = richiesta.origini ? *richiesta.origini : origini_;
        MovimentoRecipiente m;
        m.segno = taglia(testo(riga, kSegno));
        // A row without a sign moves no stock: it enters neither the total nor the list, and no
        // failure is noted.
        if (m.segno.isEmpty())
            return;
        m.cod_clifor_c = taglia(testo(riga, kCliFor));
        if (!soloCliFor_.isEmpty() && m.cod_clifor_c != soloCliFor_)
            return;
        // Only the first 15 characters of the article's field are taken as the origin code.
        if (!passaFiltri(richiesta, posizioni, taglia(testo(riga, kOrigine).left(15))))
            return;
        m.prg_movimento = riga.value(kMovimento).toInt();
        m.prg_movimento_riga = static_cast<qint16>(riga.value(kRiga).toInt());
        m.Cod_Art = testo(riga, kArticolo);
        if (!richiesta.soloTotali) {
            m.dat_movimento = Db::data(riga.value(kData));
            m.Cod_Caumag = testo(riga, kCausale);
            m.ora_movimento = taglia(testo(riga, kOra));
            m.numeroDocumento = numeroDocumento(testo(riga, kNumeroDoc), testo(riga, kSerieDoc));
            m.Dat_Doc = Db::data(riga.value(kDataDoc));
            m.cod_tipodoc = taglia(testo(riga, kTipoDocumento));
            m.dataDocumentoTestata = Db::data(riga.value(kDataDocTestata));
        }
        // Only marks the row. A movement outside the bulk subgroup still counts in the total.
        if (richiesta.sottogruppoSfuso)
            m.fuoriSfuso = taglia(testo(riga, kSottogruppo)) != *richiesta.sottogruppoSfuso;
        if (richiesta.lottoDiOgniRiga)
            m.Cod_Lotto = taglia(testo(riga, kLottoRiga));
        const RigaMovimento daConvertire{m.Cod_Art, testo(riga, kUnita),
                                         riga.value(kQuantita).toDouble(), m.prg_movimento,
                                         m.prg_movimento_riga};
        Lettura<double> quantita =
            Calcola_QTA(cache_, richiesta.settore, daConvertire, richiesta.densitaOlio);
        if (quantita.errore())
            fallimenti_.push_back(std::move(quantita.fallimento));
        // A conversion that finds nothing, without an error, also lands here: the quantity is 0
        // and no failure is added, so convertita is what tells it from a true zero.
        m.convertita = quantita.trovato();
        m.quantita = m.convertita ? quantita.valore : 0.0;
        ScansioneRecipiente& s = a.scansione;
        if (!m.convertita) {
            // left out of the total, its failure kept
        } else if (m.carico()) {
            s.caricoTrovato = true;
            // Rounded at each step, so the total is the sum of rounded partials: from 100, a load
            // of 25.5 gives 125.5 and an unload of 20 then gives 105.5. Rounding once at the end
            // could give another result.
            s.totale = ValoriHost::arrotondaDueDecimali(s.totale + m.quantita);
            // The first load with lot rows wins. As days run backwards, it belongs to the latest
            // day that has one.
            if (!a.lottoCercato && riga.value(kLotti).toInt() > 0) {
                a.lottoCercato = true;
                // Copied, because m is moved into the list of movements below.
                a.caricoConLotto = m;
            }
        } else {
            s.totale = ValoriHost::arrotondaDueDecimali(s.totale - m.quantita);
        }
        if (!richiesta.soloTotali)
            s.movimenti.push_back(std::move(m));
    }

    // The lot row of the load found, read after the scan.
    void chiudi(Accumulo& a) {
        if (!a.caricoConLotto)
            return;
        const MovimentoRecipiente& carico = *a.caricoConLotto;
        LottoRecipiente lotto;
        const auto letto = Leggi_MG_LOTTI_RIG(cache_.contesto(), carico.Cod_Art,
                                              carico.prg_movimento, carico.prg_movimento_riga);
        lotto.Cod_Lotto = letto.valore.codiceLotto;
        const QVariant& valore = letto.valore.valoreUnitario;
        // A lot row not found leaves the result without a lot and is no failure. An error marks
        // the vessel with kErroreDb but leaves its total and movements in place.
        if (letto.trovato()) {
            if (valore.isValid() && !valore.isNull())
                lotto.valoreUnitario = valore.toDouble();
            lotto.prg_movimento = carico.prg_movimento;
            lotto.prg_movimento_riga = carico.prg_movimento_riga;
            a.scansione.lotto = lotto;
        } else if (letto.errore()) {
            a.scansione.esito = Esito::kErroreDb;
            fallimenti_.push_back(letto.fallimento);
        }
    }

    // A failed read of the period's rows, under the request's routine.
    void fallita(const DbError& errore) {
        fallimenti_.push_back(Fallimento{richiesta_.routine, errore});
    }

    // The failures kept so far, in the order they happened.
    std::vector<Fallimento> fallimenti() { return std::exchange(fallimenti_, {}); }

    // The values for the placeholders of interrogazione, in the same order. molti must be the same
    // in both calls, or the vessel code is one value too many or too few.
    Parametri parametri(bool molti) const {
        Parametri p{richiesta_.dataInizio, richiesta_.dataFine};
        if (!molti)
            p << richiesta_.Cod_Rec;
        if (richiesta_.deposito)
            p << *richiesta_.deposito;
        if (richiesta_.soloTipoDocumento)
            p << *richiesta_.soloTipoDocumento;
        return p;
    }

private:
    CacheLetture& cache_;
    const RichiestaMovimentiRecipiente& richiesta_;
    QString soloCliFor_;
    PosizioniOrigini origini_;
    std::vector<Fallimento> fallimenti_;
};

} // namespace

// Scans a single vessel. When the origins cannot be read, no movement is read either and the total
// is just the opening balance.
ScansioneRecipiente scansionaMovimentiRecipiente(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta) {
    const ContestoHost& contesto = cache.contesto();
    Scansione scansione(cache, richiesta);
    Accumulo a = scansione.nuovo();
    if (!scansione.prepara()) {
        a.scansione.esito = Esito::kErroreDb;
        a.scansione.fallimenti = scansione.fallimenti();
        return a.scansione;
    }
    const DbError errore =
        contesto.azienda.scorri(interrogazione(contesto, richiesta, false),
                                scansione.parametri(false), [&](const QSqlRecord& riga) {
                                    scansione.aggiungi(a, riga);
                                    return true;
                                });
    // After a failed query the rows already added stay in the result, so the esito has to be
    // tested before the total is used. The lot is not looked up in that case.
    if (!errore.ok()) {
        a.scansione.esito = Esito::kErroreDb;
        scansione.fallita(errore);
    } else {
        scansione.chiudi(a);
    }
    // Collected last, since chiudi can still add a failure.
    a.scansione.fallimenti = scansione.fallimenti();
    return a.scansione;
}

// Scans many vessels with one query over the rows of all vessels in the period, dropping those not
// in codici. Codes are compared exactly as stored.
ScansioneRecipienti scansionaMovimentiRecipienti(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta,
                                                 const QStringList& codici) {
    const ContestoHost& contesto = cache.contesto();
    Scansione scansione(cache, richiesta);
    std::map<QString, Accumulo> accumuli;
    // Each code gets its entry before the query, so a vessel without movements is still returned,
    // with its opening balance. A code given twice makes one entry.
    for (const QString& codice : codici)
        accumuli.emplace(codice, scansione.nuovo());
    auto tutti = [&](qint16 esito) {
        ScansioneRecipienti risultato;
        for (auto& [codice, a] : accumuli) {
            // kErroreDb is forced on every vessel, as a broken scan cannot tell which ones were
            // complete. Otherwise each keeps its own esito, which chiudi may have set.
            a.scansione.esito = esito == Esito::kErroreDb ? esito : a.scansione.esito;
            risultato.recipienti.emplace(codice, std::move(a.scansione));
        }
        risultato.fallimenti = scansione.fallimenti();
        return risultato;
    };
    if (!scansione.prepara())
        return tutti(Esito::kErroreDb);
    Accumulo* corrente = nullptr;
    QString codiceCorrente;
    const DbError errore =
        contesto.azienda.scorri(interrogazione(contesto, richiesta, true),
                                scansione.parametri(true), [&](const QSqlRecord& riga) {
                                    const QString codice = testo(riga, kRecipiente);
                                    // The map is searched when the vessel changes, not at each
                                    // row. For a vessel not asked for, corrente stays null and its
                                    // rows are skipped one by one. The pointer holds because
                                    // nothing is added to the map during the scan.
                                    if (!corrente || codice != codiceCorrente) {
                                        codiceCorrente = codice;
                                        const auto trovato = accumuli.find(codice);
                                        corrente =
                                            trovato != accumuli.end() ? &trovato->second : nullptr;
                                        if (!corrente)
                                            return true;
                                    }
                                    scansione.aggiungi(*corrente, riga);
                                    return true;
                                });
    if (!errore.ok()) {
        scansione.fallita(errore);
        return tutti(Esito::kErroreDb);
    }
    // Run after the query has ended, vessel by vessel in code order, so failures of the lot reads
    // follow those of the conversions.
    for (auto& [codice, a] : accumuli)
        scansione.chiudi(a);
    return tutti(Esito::kTrovato);
}
