/*
 * Selects the vessels of a sector, works out how much each one holds and turns the result into
 * pages and tile labels. The scan reads the vessel rows, applies the filters, asks for the totals
 * of the remaining codes in one call and adds a saved balance where the request wants it. Saving
 * balances uses the same row reader and totals but ignores the filters, and writes only after the
 * totals have been read. Paginazione holds the paging state between scans, while the tile
 * functions work only on their arguments.
 */
#include "vessels/VistaRecipienti.h"

#include "core/DateVuote.h"
#include "core/Formattazione.h"
#include "core/RichiestaQ_TB_REC.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TotaleLitri.h"
#include "vessels/RegoleRecipiente.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// Field of record "009" that keeps the date of the saved balances and the density.
constexpr int kCampoDataSaldi = 4;

const QString kRoutineScansione = QStringLiteral("ESAMINA_Recipienti");

// Keeps a database null distinct from an empty text; the supplier filter treats the two
// differently.
std::optional<QString> testoONullo(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return Db::testo(v);
}

// On an error the list may hold the rows read so far, so callers test ok() before using it.
Risultato<std::vector<RecipienteVista>> leggiRecipienti(const ContestoHost& c,
                                                        const QString& settore) {
    Risultato<std::vector<RecipienteVista>> r;
    r.errore = c.azienda.scorri(
        QStringLiteral("SELECT Cod_Rec, Qta_Rec, Tip_Rec, For_Rec, Id_Cantina, Obs_Rec, Clib2_Rec "
                       "FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ? ORDER BY Cod_Rec"),
        {settore}, [&](const QSqlRecord& riga) {
            RecipienteVista v;
            // The trimmed code is the key for the totals, the mask and the later update, so it has
            // to be the same form everywhere.
            v.Cod_Rec = Db::testo(riga.value(0)).trimmed();
            v.Qta_Rec = riga.value(1).toDouble();
            v.Tip_Rec = Db::testo(riga.value(2));
            v.For_Rec = testoONullo(riga.value(3));
            v.Id_Cantina = testoONullo(riga.value(4));
            v.obsoleto = !riga.value(5).isNull() && !Db::testo(riga.value(5)).trimmed().isEmpty();
            // A null balance stays unset, so the scan then shows the movements alone instead of
            // adding to a stored value.
            if (!riga.value(6).isNull())
                v.Clib2_Rec = riga.value(6).toDouble();
            r.valore.push_back(std::move(v));
            return true;
        });
    return r;
}

// The origins are borrowed, not copied: they must outlive the totals call. Both callers leave the
// single vessel code empty and pass their list of codes separately.
RichiestaTotLitri totaleDi(const RichiestaVista& r, const QString& codice,
                           const PosizioniOrigini* origini) {
    RichiestaTotLitri t;
    t.deposito = r.deposito.trimmed();
    t.posizioneOrigine = r.posizioneOrigine;
    t.posizioneCategoria = r.posizioneCategoria;
    t.recipiente = codice;
    t.dataDa = r.dataDa;
    t.dataA = r.dataA;
    t.cercaLotto = r.mostraLotti;
    t.settore = r.settore == QLatin1String("00") ? 0 : 1;
    t.densitaOlio = r.densitaOlio;
    t.origini = origini;
    return t;
}

// Short texts are padded on the left to eight characters: "123,5" gets three spaces in front.
QString testoEtichetta(const QString& testo) {
    return testo.size() >= 8 ? testo : testo.rightJustified(8, u' ');
}

QString numeroArrotondato(double valore) {
    return ValoriHost::testoNumero(Arrotonda_Due_Decimali(valore));
}

} // namespace

bool passaFiltriContenitori(const RecipienteVista& r, const FiltriContenitori& f) {
    if (!f.Id_Cantina.isEmpty() && (!r.Id_Cantina || *r.Id_Cantina != f.Id_Cantina))
        return false;
    // Only the first two characters of the chosen item count: "03 x" tests for "03", and the blank
    // item tests nothing.
    const QString tipo = f.tipo.left(2).trimmed();
    if (!tipo.isEmpty() && r.Tip_Rec.trimmed() != tipo)
        return false;
    if (!f.capacita.trimmed().isEmpty()) {
        // A capacity that cannot be read as a number excludes every vessel, and the comparison is
        // exact, with no tolerance.
        const auto capacita = ConversioniNumeriche::numeroItaliano(f.capacita.trimmed());
        if (!capacita || *capacita != r.Qta_Rec)
            return false;
    }
    // Compared position by position. Mask "**1" accepts "AB1" and "AB1X", because characters past
    // the mask are not tested, but rejects "AB", which has no third character.
    for (qsizetype k = 0; k < f.maschera.size(); ++k) {
        const QChar m = f.maschera.at(k);
        if (m == u'*')
            continue;
        if (k >= r.Cod_Rec.size() || r.Cod_Rec.at(k) != m)
            return false;
    }
    if (!f.fornitore.trimmed().isEmpty()) {
        if (!r.For_Rec)
            return false;
        // A supplier that is present but blank passes any supplier filter; only a null or a
        // different one is excluded.
        if (!r.For_Rec->trimmed().isEmpty() && r.For_Rec->trimmed() != f.fornitore.trimmed())
            return false;
    }
    return true;
}

QStringList vociFiltroTipo(bool olio) {
    QStringList voci = vociTipoRecipiente(olio);
    // The blank replaces the first item and trims to nothing in the filter, which means no test.
    // The list must therefore have at least one item.
    voci[0] = QStringLiteral(" ");
    return voci;
}

ScansioneVista ESAMINA_Recipienti(const ContestoHost& contesto, const RichiestaVista& richiesta,
                                  const FiltriContenitori& filtri) {
    ScansioneVista s;
    const auto recipienti = leggiRecipienti(contesto, richiesta.settore);
    if (!recipienti.ok()) {
        s.fallimenti.push_back(Fallimento{kRoutineScansione, recipienti.errore});
        s.errore = true;
        return s;
    }
    // Read only when an origin or a category is requested; otherwise the totals receive a null
    // pointer and this read cannot fail the scan.
    std::optional<PosizioniOrigini> origini;
    if (richiesta.posizioneOrigine > 0 || richiesta.posizioneCategoria > 0) {
        Lettura<PosizioniOrigini> lette = leggiPosizioniOrigini(contesto, kRoutineScansione);
        if (lette.errore()) {
            s.fallimenti.push_back(std::move(lette.fallimento));
            s.errore = true;
            return s;
        }
        origini = std::move(lette.valore);
    }
    // Pointers into recipienti.valore, which is const and lives to the end of the function, so
    // they stay valid.
    std::vector<const RecipienteVista*> passati;
    QStringList codici;
    for (const RecipienteVista& r : recipienti.valore) {
        if (!passaFiltriContenitori(r, filtri) || (!filtri.ancheObsoleti && r.obsoleto))
            continue;
        passati.push_back(&r);
        codici << r.Cod_Rec;
    }
    CacheLetture cache(contesto);
    TotaliLitri totali = Carica_Tot_Litri_Recipienti(
        cache, totaleDi(richiesta, QString(), origini ? &*origini : nullptr), codici);
    s.fallimenti = std::move(totali.fallimenti);
    for (const RecipienteVista* r : passati) {
        // Relies on the totals holding an entry for each code passed in.
        const TotLitri& t = totali.totali.at(r->Cod_Rec);
        // A failed total flags the whole scan but does not end it: the vessel can still be listed,
        // so voci may be filled while errore is true.
        if (t.esito == Esito::kErroreDb)
            s.errore = true;
        // With held balances, a saved 100 and movements of 25,5 give 125,5. A vessel without a
        // saved balance shows 25,5.
        double contenuto = t.totale;
        if (richiesta.saldiTenuti && r->Clib2_Rec)
            contenuto = Arrotonda_Due_Decimali(*r->Clib2_Rec + t.totale);
        // Rounded before the empty test, so a remainder such as 0,004 counts as empty. A negative
        // content is not zero and stays in view.
        contenuto = Arrotonda_Due_Decimali(contenuto);
        if (filtri.escludiVuoti && contenuto == 0)
            continue;
        s.voci.push_back({r->Cod_Rec, r->Qta_Rec, contenuto, t.lotto});
    }
    return s;
}

// The first failure is kept and returned; leaving before conferma gives up the balances and the
// date together. They must not part, since the date says from when movements are added to the
// balances.
std::optional<Fallimento>
scriviSaldiContenitori(Db& azienda, const std::vector<std::pair<QString, double>>& saldi,
                       const QString& dataSaldi) {
    std::optional<Fallimento> fallimento;
    const auto fallisce = [&](const QString& routine, const DbError& errore) {
        return Fallimento::primo(fallimento, routine, errore);
    };
    Transazione transazione(azienda);
    if (fallisce(kRoutineSalvaSaldi, transazione.errore()))
        return fallimento;
    // Prepared once and run for each vessel with its own values.
    auto scrivi = azienda.preparaIstruzione(
        QStringLiteral("UPDATE XX_TAB_RECIPIENTI SET Clib2_Rec = ? WHERE Cod_Rec = ?"));
    if (fallisce(kRoutineSalvaSaldi, scrivi.errore))
        return fallimento;
    for (const auto& [codice, totale] : saldi)
        if (fallisce(kRoutineSalvaSaldi,
                     azienda.eseguiPreparata(scrivi.valore, {totale, codice}).errore))
            return fallimento;
    // The date is written last and the commit is attempted only if that succeeded.
    if (!fallisce(kRoutineScriveRegLutem, Scrive_Campo_su_XX_PAR_REGLUTEM(
                                              azienda, kRecordOlio, kCampoDataSaldi, dataSaldi)))
        fallisce(kRoutineSalvaSaldi, transazione.conferma());
    return fallimento;
}

SaldiSalvati salvaSaldiContenitori(const ContestoHost& contesto, const RichiestaVista& richiesta,
                                   const QString& dataSaldi) {
    SaldiSalvati esito;
    const auto recipienti = leggiRecipienti(contesto, richiesta.settore);
    if (!recipienti.ok()) {
        esito.fallimenti.push_back(Fallimento{kRoutineSalvaSaldi, recipienti.errore});
        return esito;
    }
    // A copy of the request without origin, category or lots, so the balance covers the whole
    // content. The depot, the dates and the density stay as requested.
    RichiestaVista tutti = richiesta;
    tutti.posizioneOrigine = 0;
    tutti.posizioneCategoria = 0;
    tutti.mostraLotti = false;
    tutti.saldiTenuti = false;
    // Every vessel's totals first: the transaction only writes.
    CacheLetture cache(contesto);
    QStringList codici;
    for (const RecipienteVista& r : recipienti.valore)
        codici << r.Cod_Rec;
    TotaliLitri totali =
        Carica_Tot_Litri_Recipienti(cache, totaleDi(tutti, QString(), nullptr), codici);
    esito.fallimenti = std::move(totali.fallimenti);
    std::vector<std::pair<QString, double>> saldi;
    for (const RecipienteVista& r : recipienti.valore) {
        const TotLitri& t = totali.totali.at(r.Cod_Rec);
        // One failed total abandons the save before the transaction starts, leaving the earlier
        // balances and their date as they were.
        if (t.esito == Esito::kErroreDb)
            return esito;
        saldi.emplace_back(r.Cod_Rec, t.totale);
    }
    // Date and density share one field with no separator: "31/12/2026" and "0,916" are stored as
    // "31/12/20260,916", the date being the first ten characters.
    if (auto fallimento =
            scriviSaldiContenitori(contesto.azienda, saldi, dataSaldi + richiesta.densitaOlio)) {
        esito.fallimenti.push_back(std::move(*fallimento));
        return esito;
    }
    esito.salvati = true;
    return esito;
}

// Only the date is cleared; the Clib2_Rec values stay in the vessel rows.
DbError azzeraSaldiContenitori(Db& azienda, const QString& densitaOlio) {
    return Scrive_Campo_su_XX_PAR_REGLUTEM(azienda, kRecordOlio, kCampoDataSaldi,
                                           kDataZero + densitaOlio);
}

// Expects the date part alone: with the density still attached, a zero date would not be
// recognised. An empty mask is tested both as it stands and as "/  /", which is what trimming
// leaves of its blanks.
bool saldiTenuti(const QString& dataSaldi) {
    const QString d = dataSaldi.trimmed();
    return !d.isEmpty() && d != kDataZero && dataSaldi != kMascheraDataVuota &&
           d != QLatin1String("/  /");
}

// Missing or non-numeric text converts to 0, and a negative number is raised to 0, so both mean no
// timer.
int intervalloTimer(const QString& campo07) {
    return std::max(0, campo07.mid(23, 6).trimmed().toInt());
}

// Each move ends here, because the next one starts from ultimoVisualizzato and the buttons depend
// on the interval just shown.
void Paginazione::segui(const Intervallo& i) {
    ultimoVisualizzato = i.ultimo;
    successiviAttivo = i.ultimo < numero;
    precedentiAttivo = i.primo > 1;
}

Paginazione::Intervallo Paginazione::dopoScansione(int n) {
    numero = n;
    Intervallo i{1, std::min(n, kPerPagina)};
    if (primoPagina + ultimoPagina > 0) {
        i = {primoPagina, std::min(ultimoPagina, n)};
        if (i.primo > n) {
            // With 20 entries left and a kept page starting at 33, (19 / 16) * 16 + 1 gives 17, so
            // 17 to 20 are shown. The chosen page itself is not changed, so it comes back if the
            // entries grow again.
            i.primo = ((n - 1) / kPerPagina) * kPerPagina + 1;
            i.ultimo = n;
        }
    }
    segui(i);
    return i;
}

// To be called while successiviAttivo is true. With 40 entries the pages run 1-16, 17-32 and
// 33-40, the last one cut at numero.
Paginazione::Intervallo Paginazione::successivi() {
    Intervallo i{ultimoVisualizzato + 1, 0};
    if (ultimoVisualizzato + kPerPagina >= numero)
        i.ultimo = numero;
    else
        i.ultimo = ultimoVisualizzato + kPerPagina;
    primoPagina = i.primo;
    ultimoPagina = i.ultimo;
    segui(i);
    return i;
}

Paginazione::Intervallo Paginazione::precedenti() {
    Intervallo i;
    // The last page can be short, so its size cannot simply be subtracted: from 40 of 40, (39 /
    // 16) * 16 gives 32 and the page is 17-32, where 40 - 16 would give 24. To be called while
    // precedentiAttivo is true.
    if (ultimoVisualizzato == numero)
        i.ultimo = ((numero - 1) / kPerPagina) * kPerPagina;
    else
        i.ultimo = ultimoVisualizzato - kPerPagina;
    i.primo = i.ultimo - kPerPagina + 1;
    primoPagina = i.primo;
    ultimoPagina = i.ultimo;
    segui(i);
    return i;
}

TestiTile testiTile(const VoceContenitore& v, const OpzioniTile& o) {
    TestiTile t;
    auto litri = [&o](double kg) {
        // A zero density gives 0 litres instead of a division by zero. With density 0,916, 916 kg
        // become 1000 litres.
        return o.densita != 0 ? kg / o.densita : 0.0;
    };
    if (!o.olio) {
        t.capacita = testoEtichetta(numeroArrotondato(v.capacita));
        // The content is not rounded again because the scan already did it; the capacity comes
        // straight from the row. Wine tiles leave both tooltips empty and ignore the lot option.
        t.contenuto = testoEtichetta(QStringLiteral("Lt ") + ValoriHost::testoNumero(v.contenuto));
        return t;
    }
    if (o.saldiInKg) {
        // The lot takes the place of the capacity and is not padded, while the tooltip still gives
        // the capacity in the other unit.
        t.capacita = o.mostraLotti ? v.lotto : testoEtichetta(numeroArrotondato(v.capacita));
        t.tooltipCapacita = QStringLiteral("Pari a Lt ") + numeroArrotondato(litri(v.capacita));
        t.contenuto = testoEtichetta(QStringLiteral("Kg ") + numeroArrotondato(v.contenuto));
        t.tooltipContenuto = QStringLiteral("Pari a Lt ") + numeroArrotondato(litri(v.contenuto));
    } else {
        t.capacita = o.mostraLotti ? v.lotto : testoEtichetta(numeroArrotondato(litri(v.capacita)));
        t.tooltipCapacita = QStringLiteral("Pari a Kg ") + numeroArrotondato(v.capacita);
        t.contenuto = testoEtichetta(QStringLiteral("Lt ") + numeroArrotondato(litri(v.contenuto)));
        t.tooltipContenuto = QStringLiteral("Pari a Kg ") + numeroArrotondato(v.contenuto);
    }
    return t;
}

QString richiestaTile(const QString& anno, const QString& dal, const QString& al,
                      const QString& deposito, const QString& codice, int origine, int categoria) {
    RichiestaQ_TB_REC r;
    r.anno = anno;
    r.dataInizio = dal;
    r.dataFine = al;
    r.deposito = deposito;
    // Trimmed before the cut, so leading blanks do not use up the ten characters.
    r.codice = codice.trimmed().left(10);
    // Positions of -1, the value for no choice in the view, become 0 in the request.
    r.posizioneOrigine = std::max(0, origine);
    r.posizioneCategoria = std::max(0, categoria);
    return scriviRichiestaQ_TB_REC(r);
}
