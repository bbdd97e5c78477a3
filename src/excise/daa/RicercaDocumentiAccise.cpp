/*
 * Streams heads and rows from one joined query and groups consecutive records by movement number.
 * Each new head is tested once, its rows are then counted by the row test, and the document joins
 * the result when the next head arrives or the scan ends. Notices are gathered during the scan and
 * shown later by mostraAvvisiRicerca. Rows found with Null flags are also set aside and updated
 * after the scan, in a transaction of their own.
 */
#include "excise/daa/RicercaDocumentiAccise.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QSqlQuery>

namespace {

// The columns are read by position in testataDi, rigaDi and the scan, so a change to this list
// must be carried there: 0 to 12 are the head, 13 to 17 the row. Column 18 repeats the row's
// movement and is Null when the left join found no row. Ordering by movement within the date keeps
// the rows of a document together, which the grouping relies on.
const QString kScansione = QStringLiteral(
    "SELECT t.prg_movimento, t.dat_doc, t.des_num_doc, t.sig_serie_doc, t.ind_clifor_c, "
    "t.cod_clifor_c, t.cod_caumag, t.cod_tipodoc, t.cod_dep_mov, t.ind_doc_bis, "
    "t.des_campo_libero1, t.des_campo_libero2, t.des_campo_libero3, r.prg_movimento_riga, "
    "r.ind_tiporiga, r.des_campo_libero6, r.cod_tipoomag, r.cod_art, r.prg_movimento "
    "FROM MG_MOVMAGT t LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento "
    "WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
    "ORDER BY t.dat_movimento, t.prg_movimento, r.num_riga");

// Gives every Null as an invalid QVariant, so later tests need not care about the column's type.
QVariant comeLetto(const RigaCorrente& q, int colonna) {
    const QVariant valore = q.value(colonna);
    return valore.isNull() ? QVariant() : valore;
}

QString testoInPosizione(const RigaCorrente& q, int colonna) {
    return Db::testo(q.value(colonna));
}

// The series, ind_doc_bis and the three free fields stay variants so that Null can still be told
// from an empty or zero value.
TestataDocumentoAccise testataDi(const RigaCorrente& q) {
    TestataDocumentoAccise t;
    t.movimento = q.value(0).toInt();
    t.dataDocumento = Db::data(q.value(1));
    t.numero = testoInPosizione(q, 2).trimmed();
    t.serie = comeLetto(q, 3);
    t.tipoParte = testoInPosizione(q, 4);
    t.codiceParte = testoInPosizione(q, 5);
    t.causale = testoInPosizione(q, 6);
    t.tipoDocumento = testoInPosizione(q, 7);
    t.deposito = testoInPosizione(q, 8);
    t.indDocBis = comeLetto(q, 9);
    t.campo1 = comeLetto(q, 10);
    t.campo2 = comeLetto(q, 11);
    t.campo3 = comeLetto(q, 12);
    return t;
}

RigaDocumentoAccise rigaDi(const RigaCorrente& q) {
    RigaDocumentoAccise r;
    r.movimento = q.value(0).toInt();
    r.riga = q.value(13).toInt();
    r.tipoRiga = testoInPosizione(q, 14);
    r.stato = comeLetto(q, 15);
    r.tipoOmaggio = comeLetto(q, 16);
    r.articolo = testoInPosizione(q, 17);
    return r;
}

bool dataValida(const QString& data) {
    return QDate::fromString(data, QStringLiteral("yyyyMMdd")).isValid();
}

} // namespace

QString messaggioNazioneSenzaAccisa(const QString& codiceNazione) {
    return QStringLiteral("Attenzione! Nella tabella Accise non è presente la Scrittura per il "
                          "Codice Nazione <") +
           codiceNazione + QStringLiteral(">. Verrà assunto il valore Zero.");
}

// Checks emptiness and validity before order, because comparing the texts gives date order only
// for two valid yyyyMMdd values: "20240131" sorts before "20240201". Text that reads as zero, such
// as "00000000", counts as empty. A fault in either date sends the focus to TData, and equal dates
// pass as a period of one day.
std::optional<RifiutoPeriodo> controllaPeriodo(const QString& Data_Ini, const QString& Data_Fin) {
    const auto vuota = [](const QString& data) {
        return data.trimmed().isEmpty() || data.toLongLong() == 0;
    };
    if (vuota(Data_Ini) || vuota(Data_Fin) || !dataValida(Data_Ini) || !dataValida(Data_Fin))
        return RifiutoPeriodo{kPeriodoObbligatorio, QStringLiteral("TData")};
    if (Data_Ini > Data_Fin)
        return RifiutoPeriodo{kPeriodoInvertito, QStringLiteral("TDataF")};
    return std::nullopt;
}

void mostraAvvisiRicerca(const ContestoHost& contesto, const std::vector<AvvisoRicercaDaa>& avvisi,
                         const QString& titolo) {
    for (const AvvisoRicercaDaa& avviso : avvisi) {
        switch (avviso.tipo) {
        case AvvisoRicercaDaa::Tipo::Fallimento:
            riporta(contesto, avviso.fallimento);
            break;
        case AvvisoRicercaDaa::Tipo::NazioneSenzaAccisa:
            contesto.dialoghi.informazione(avviso.testo, titolo);
            break;
        case AvvisoRicercaDaa::Tipo::TabellaAcciseMancante: {
            ContestoSuite suite = contestoSuite(contesto);
            mostraTabellaAcciseMancante(suite);
            break;
        }
        }
    }
}

// The cache and the parameters are held by reference, so both must outlive this object, and a
// change to the parameters applies to the next search.
RicercaDocumentiAccise::RicercaDocumentiAccise(CacheLetture& cache,
                                               const ParametriRientroDaa& parametri,
                                               std::function<void(const QString&)> pannello)
    : cache_(cache), parametri_(parametri), pannello_(std::move(pannello)),
      aliquote_(contestoSuite(cache.contesto())) {}

// Tests on columns already read come first and the lookups last, so most of the refusals cost no
// further read. The order also means that nazione stays untouched when an earlier test refuses the
// head.
Lettura<qint16> RicercaDocumentiAccise::Filtra_Testate_Documenti(
    const SelezioneRicercaDaa& s, const TestataDocumentoAccise& t,
    DocumentiDaa::NazioneParte& nazione, std::optional<QString>& avviso) {
    const ParametriRientroDaa& p = parametri_;
    // With a DAA cause set, a head must be of that type or of the returns type. Without one this
    // test is skipped and the cause record decides further down.
    if (!p.Cau_DAA.isEmpty() && t.tipoDocumento != p.Cau_Rientri && t.tipoDocumento != p.Cau_DAA)
        return {Esito::kTrovato, 1};
    // Compares two yes/no values: a search for returns keeps only heads of type Cau_Rientri, and
    // any other search drops exactly those.
    if ((t.tipoDocumento == p.Cau_Rientri) != s.rientri)
        return {Esito::kTrovato, 1};
    if (t.deposito != s.CodDepSel)
        return {Esito::kTrovato, 1};
    // An empty series in the selection accepts every head, while a requested one never matches a
    // Null series.
    if (!s.serie.isEmpty() &&
        (ValoriHost::nullo(t.serie) || t.serie.toString().trimmed() != s.serie))
        return {Esito::kTrovato, 1};
    // No document type identifies a DAA here, so the head's cause must be found by the cache
    // lookup; if it is not, the head is skipped.
    if (!s.rientri && p.Cau_DAA.isEmpty()) {
        const auto causale = cache_.Leggi_CA_CAUMAG(t.causale, 1);
        if (causale.errore())
            return causale.fallitaCome<qint16>(1);
        if (!causale.trovato())
            return {Esito::kTrovato, 1};
    }
    // Only variant 0 drops heads whose ind_doc_bis is 1; a Null there lets the head through.
    if (s.variante == 0 && !ValoriHost::nullo(t.indDocBis) && t.indDocBis.toInt() == 1)
        return {Esito::kTrovato, 1};
    nazione = DocumentiDaa::Leggi_Codice_Nazione(cache_, t.codiceParte);
    // Area 1 passes in any search, area 2 only when extraCee is set, and any other area is
    // refused.
    const int area = static_cast<int>(ValoriHost::numeroIniziale(nazione.area));
    if (area != 1 && !(s.extraCee && area == 2))
        return {Esito::kTrovato, 1};
    // The rate is looked up for the date of the document, not for the day of the search.
    const auto accisa = aliquote_.Leggi_ID_XX_TAB_ACCISE(
        nazione.codice, QStringLiteral("00"), t.dataDocumento.toString(QStringLiteral("yyyyMMdd")));
    if (accisa.esito == kTabellaAcciseMancante)
        return {Esito::kTrovato, 2};
    if (accisa.esito == Esito::kNonTrovato)
        avviso = messaggioNazioneSenzaAccisa(nazione.codice);
    // A failed lookup is told by the search, which goes on with a zero rate.
    const qint16 verdetto = p.Fl_Escluso_Acc_0 && accisa.valore.zero() ? 1 : 0;
    // Both returns carry the verdict, so the caller can use valore even after a failure. With
    // Fl_Escluso_Acc_0 set, a zero rate gives 1 and the head is dropped; with it off, the same
    // head gives 0.
    if (accisa.errore())
        return accisa.fallitaCome<qint16>(verdetto);
    return {Esito::kTrovato, verdetto};
}

RisultatoRicercaDaa RicercaDocumentiAccise::Leggi_MOV_MAGAZZINO(const SelezioneRicercaDaa& s) {
    RisultatoRicercaDaa risultato;
    const ContestoHost& contesto = cache_.contesto();
    const QDate inizio = QDate::fromString(s.Data_Ini, QStringLiteral("yyyyMMdd"));
    // The upper bound is the day after the last one and is itself excluded, so movements with a
    // time on the last day are included: 20240331 gives a bound of 1 April. Both texts must be
    // valid dates, which controllaPeriodo tests.
    const QDate dopoFine = QDate::fromString(s.Data_Fin, QStringLiteral("yyyyMMdd")).addDays(1);

    std::optional<TestataDocumentoAccise> testata;
    qint16 verdetto = 1;
    qint16 contatore = 0;
    DocumentiDaa::NazioneParte nazione;
    QList<RigaDocumentoAccise> statiNulli;
    const auto avviso = [&risultato](AvvisoRicercaDaa::Tipo tipo, Fallimento fallimento = {},
                                     QString testo = {}) {
        risultato.avvisi.push_back({tipo, std::move(fallimento), std::move(testo)});
    };
    const auto fallito = [&avviso](Fallimento fallimento) {
        avviso(AvvisoRicercaDaa::Tipo::Fallimento, std::move(fallimento));
    };

    // Adds the current document if its head passed and at least one row counted. It reads testata,
    // nazione and contatore, so it must run before they are reset for the next head.
    const auto chiudiTestata = [&] {
        if (!testata || verdetto != 0 || contatore <= 0)
            return;
        DocumentoListaDaa d;
        d.movimento = testata->movimento;
        d.dataDocumento = testata->dataDocumento;
        d.numeroDocumento = testata->numero;
        d.serie = Db::testo(testata->serie).trimmed();
        d.tipoParte = testata->tipoParte;
        d.codiceParte = testata->codiceParte;
        d.isoNazione = nazione.iso;
        // The name is looked up only for documents that enter the list. If the read fails, the
        // document is still listed, with an empty name.
        const auto nome = cache_.Leggi_CA_ANAGRAFICHE(testata->codiceParte.trimmed(), 1);
        if (nome.errore())
            fallito(nome.fallimento);
        d.ragioneSociale = nome.trovato() ? nome.valore.toString() : QString();
        d.causale = testata->causale;
        d.campo1 = testata->campo1;
        d.campo2 = testata->campo2;
        d.campo3 = testata->campo3;
        risultato.documenti.push_back(std::move(d));
    };

    const DbError errore =
        contesto.azienda.scorriQuery(kScansione, {inizio, dopoFine}, [&](const RigaCorrente& q) {
            const qint32 movimento = q.value(0).toInt();
            // A change of movement number marks a new head. For records 41, 41, 42 the first opens
            // 41, the second only adds a row to it, and the third closes 41 and opens 42.
            if (!testata || testata->movimento != movimento) {
                chiudiTestata();
                testata = testataDi(q);
                contatore = 0;
                // Cleared because the head test may return before it sets the nation; the failures
                // of the previous head would then be told a second time below.
                nazione = DocumentiDaa::NazioneParte{};
                std::optional<QString> senzaAccisa;
                const Lettura<qint16> filtro =
                    Filtra_Testate_Documenti(s, *testata, nazione, senzaAccisa);
                for (const Fallimento& f : nazione.fallimenti)
                    fallito(f);
                if (filtro.errore())
                    fallito(filtro.fallimento);
                if (senzaAccisa)
                    avviso(AvvisoRicercaDaa::Tipo::NazioneSenzaAccisa, {}, *senzaAccisa);
                verdetto = filtro.valore;
                if (verdetto == 2) {
                    avviso(AvvisoRicercaDaa::Tipo::TabellaAcciseMancante);
                    // Dropping the head keeps chiudiTestata from adding it after the loop, and
                    // returning false ends the scan. Documents closed earlier stay in the result.
                    testata.reset();
                    return false;
                }
                if (verdetto == 0 && pannello_)
                    pannello_(DocumentiDaa::Prepara_Riga_Pannello(
                        testata->numero, Db::testo(testata->serie), testata->dataDocumento));
            }
            // Rows of a refused head are passed over, and so is the single record of a head
            // without rows, whose count stays zero and keeps it off the list.
            if (verdetto != 0 || q.value(18).isNull())
                return true;
            const RigaDocumentoAccise riga = rigaDi(q);
            // contatore is counted up by the row test and restarts at zero with each head.
            const EsitoRigaDocumento esito = DocumentiDaa::Filtra_Righe_Documenti(
                cache_, parametri_, s.variante, riga, contatore);
            if (esito.fallimento)
                fallito(*esito.fallimento);
            // Set aside whether or not the row counted, and written later so that the table is not
            // updated while the scan is reading it.
            if (esito.statoDaAzzerare)
                statiNulli.append(riga);
            return true;
        });
    // The last document has no following head to close it, so it is closed here.
    chiudiTestata();
    if (errore) {
        fallito({QStringLiteral("Leggi_MOV_MAGAZZINO"), errore});
        risultato.errore = true;
    }

    // The rows read with Null printed flags get fifteen "0", as the row test says.
    if (!statiNulli.isEmpty()) {
        // One transaction covers all these updates. If it cannot be opened or an update fails, the
        // function returns without confirming it, with the error flag set and the documents
        // already found.
        Transazione transazione(contesto.azienda);
        if (!transazione.ok()) {
            fallito({QStringLiteral("Filtra_Righe_Documenti"), transazione.errore()});
            risultato.errore = true;
            return risultato;
        }
        for (const RigaDocumentoAccise& riga : statiNulli) {
            // The IS NULL condition protects flags written by someone else since the scan: such a
            // row is left as it is instead of being set back to zeros.
            const auto scritto = contesto.azienda.esegui(
                QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento "
                               "= ? AND prg_movimento_riga = ? AND des_campo_libero6 IS NULL"),
                {kStatoAzzerato, riga.movimento, riga.riga});
            if (!scritto.ok()) {
                fallito({QStringLiteral("Filtra_Righe_Documenti"), scritto.errore});
                risultato.errore = true;
                return risultato;
            }
        }
        if (const DbError e = transazione.conferma()) {
            fallito({QStringLiteral("Filtra_Righe_Documenti"), e});
            risultato.errore = true;
        }
    }
    return risultato;
}
