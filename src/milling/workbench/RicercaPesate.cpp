/*
 * Finds the olive loads of a period and prepares them as lines of the workbench list.
 * Ricerca_Pesate resets state and panel, reloads the parameters, checks the selections and then
 * calls ESAMINA_DOCUMENTI, which runs one Scansione. The scan reads heads and rows with a single
 * ordered query, judges each head once and each of its rows separately, and gathers failures
 * instead of stopping at them. Rows found without a printed state are noted during the scan and
 * written after it.
 */
#include "milling/workbench/RicercaPesate.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "milling/workbench/ParametriBanco.h"
#include "milling/workbench/PulisciCampi.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/StatoStampatoRegistri.h"

#include <QHash>
#include <QSqlQuery>

namespace Molitura {

namespace {

// The end of the period is exclusive, so movements with a time on the last day are included. The
// order keeps the rows of a movement together, and the scan relies on that to judge a head once.
const QString kScansione = QStringLiteral(
    "SELECT t.prg_movimento, t.dat_movimento, t.Des_Num_Doc, t.sig_serie_doc, t.ind_clifor_c, "
    "t.cod_clifor_c, t.cod_tipodoc, t.cod_dep_mov, t.Cod_Caumag, t.ind_doc_bis, t.Dat_Doc, "
    "r.prg_movimento_riga, r.ind_tiporiga, r.Cod_Art, r.des_campo_libero1, "
    "r.des_campo_libero3, r.des_campo_libero6, r.Qta_Merce, r.qta_campo_libero17 "
    "FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento "
    "WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
    "ORDER BY t.dat_movimento, t.prg_movimento, r.num_riga");

const QString kGruppiClienti =
    QStringLiteral("SELECT cod_clifor, cod_gruclifor FROM CO_CLIFOR WHERE ind_clifor = ?");

// The IS NULL condition keeps a state written since the scan from being overwritten with zeros.
const QString kAzzeraStato =
    QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento = ? AND "
                   "prg_movimento_riga = ? AND des_campo_libero6 IS NULL");

// Follows the select list of kScansione position by position: a column added or moved there must
// be added or moved here too.
enum Colonna {
    cMovimento,
    cData,
    cNumero,
    cSerie,
    cTipoParte,
    cParte,
    cTipoDoc,
    cDeposito,
    cCausale,
    cDocBis,
    cDataDoc,
    cRiga,
    cTipoRiga,
    cArticolo,
    cLibero1,
    cLibero3,
    cLibero6,
    cQta,
    cAcidita
};

QVariant colonna(const RigaCorrente& q, int c) {
    return ValoriHost::comeMemorizzato(q.value(c));
}

// A field of blanks counts as empty, like a null one.
bool pieno(const QVariant& v) {
    return !ValoriHost::nullo(v) && !Db::testo(v).trimmed().isEmpty();
}

// posizione counts from 1. Past the end it gives a blank, so position 15 of a 10-character text is
// simply not '1'.
QChar carattere(const QVariant& v, int posizione) {
    const QString t = Db::testo(v);
    return posizione <= t.size() ? t.at(posizione - 1) : QChar(u' ');
}

struct RigaDaAzzerare {
    qint32 movimento;
    qint16 riga;
};

// One object serves one search. It keeps references to the host, the state and the selections,
// which must outlive it.
class Scansione {
public:
    Scansione(const ContestoHost& host, const StatoMolitura& stato, const SelezioniRicerca& s)
        : host_(host), stato_(stato), s_(s), cache_(host) {}

    EsitoRicerca esegui(const std::function<void(const QString&)>& avanzamento);

private:
    // Whether the head or the row is taken; false with the failure of a read.
    Lettura<bool> testataPassa(const RigaCorrente& q);
    Lettura<bool> rigaPassa(const RigaCorrente& q);
    DbError leggiGruppi();
    DbError azzeraStati();

    const ContestoHost& host_;
    const StatoMolitura& stato_;
    const SelezioniRicerca& s_;
    CacheLetture cache_;
    QHash<QString, QString> gruppi_; // customer -> group, deferred invoicing only
    QList<RigaDaAzzerare> daAzzerare_;
};

// A head filtered out is a successful read with value false; an error is returned just for a
// failed lookup. The causal, which needs a lookup, is checked after the comparisons on the row's
// own columns.
Lettura<bool> Scansione::testataPassa(const RigaCorrente& q) {
    const QString tipo = Db::testo(q.value(cTipoDoc));
    // With no type selected, any type offered by the selector is accepted.
    if (s_.Cod_Tipodoc_Sel.isEmpty() ? !s_.tipiSelettore.contains(tipo)
                                     : tipo != s_.Cod_Tipodoc_Sel)
        return {Esito::kTrovato, false};
    if (Db::testo(q.value(cDeposito)) != s_.deposito.trimmed())
        return {Esito::kTrovato, false};
    // A customer missing from the map gives an empty group. That cannot match, because
    // Ricerca_Pesate refuses a deferred search whose members' group is empty.
    const QVariant parte = colonna(q, cParte);
    if (s_.variante == 1 &&
        (ValoriHost::nullo(parte) ||
         gruppi_.value(Db::testo(parte).trimmed()) != stato_.Gruppo_No_Addebito))
        return {Esito::kTrovato, false};
    if (!s_.parte.isEmpty() && (ValoriHost::nullo(parte) || Db::testo(parte) != s_.parte))
        return {Esito::kTrovato, false};
    const QVariant serie = colonna(q, cSerie);
    if (!s_.serie.isEmpty() && (ValoriHost::nullo(serie) || Db::testo(serie) != s_.serie))
        return {Esito::kTrovato, false};
    const auto segno = cache_.Leggi_CA_CAUMAG(Db::testo(q.value(cCausale)), 1);
    if (segno.errore())
        return segno.fallitaCome<bool>(false);
    // The causal just has to exist: the value read is not looked at.
    if (!segno.trovato())
        return {Esito::kTrovato, false};
    const QVariant bis = colonna(q, cDocBis);
    return {Esito::kTrovato, ValoriHost::nullo(bis) || bis.toInt() != 1};
}

Lettura<bool> Scansione::rigaPassa(const RigaCorrente& q) {
    if (Db::testo(q.value(cTipoRiga)) != QStringLiteral("A"))
        return {Esito::kTrovato, false};
    const QVariant libero1 = colonna(q, cLibero1);
    const QVariant libero6 = colonna(q, cLibero6);
    if (s_.variante == 0) {
        // In the ordinary search a '1' at position 15 excludes the row, whatever soloNonElaborati
        // says.
        if (!ValoriHost::nullo(libero6) && carattere(libero6, 15) == u'1')
            return {Esito::kTrovato, false};
        if (s_.soloNonElaborati && pieno(libero1))
            return {Esito::kTrovato, false};
    } else {
        // Deferred invoicing takes the opposite side: the row must already hold milling data, and
        // a '1' at position 30 of the third free field excludes it.
        if (!pieno(libero1))
            return {Esito::kTrovato, false};
        const QVariant libero3 = colonna(q, cLibero3);
        if (!ValoriHost::nullo(libero3) && carattere(libero3, 30) == u'1')
            return {Esito::kTrovato, false};
    }
    // Noted here and written by azzeraStati once the query is over. The article is checked further
    // down, so a row may be noted and still not be listed.
    if (ValoriHost::nullo(libero6))
        daAzzerare_.append(
            {q.value(cMovimento).toInt(), static_cast<qint16>(q.value(cRiga).toInt())});
    const StatoStampatoRegistri stampato = StatoStampatoRegistri::daCampo(libero6);
    // The ordinary search wants '0' at the position given by PosInd; deferred invoicing ignores
    // this state.
    if (s_.variante == 0 && stampato.carattere(s_.PosInd) != u'0')
        return {Esito::kTrovato, false};
    const QString articolo = Db::testo(q.value(cArticolo));
    const auto gruppo = cache_.Leggi_MG_ArtBase(articolo, 7);
    if (gruppo.errore())
        return gruppo.fallitaCome<bool>(false);
    if (!gruppo.trovato() || gruppo.valore.toString() != stato_.Gruppi_Merc_Olio[0])
        return {Esito::kTrovato, false};
    const auto sottogruppo = cache_.Leggi_MG_ArtBase(articolo, 11);
    if (sottogruppo.errore())
        return sottogruppo.fallitaCome<bool>(false);
    const QString sg = sottogruppo.trovato() ? sottogruppo.valore.toString() : QString();
    // An article without a subgroup is refused explicitly, otherwise it would match a subgroup
    // left empty in the parameters.
    return {Esito::kTrovato, !sg.isEmpty() && (sg == stato_.Gruppi_Merc_Olio[3] ||
                                               sg == stato_.Gruppi_Merc_Olio[4])};
}

// Loads the groups of all customers in one pass, so that testataPassa needs no query for each
// head.
DbError Scansione::leggiGruppi() {
    return host_.azienda.scorriQuery(
        kGruppiClienti, {QStringLiteral("C")}, [this](const RigaCorrente& q) {
            gruppi_.insert(Db::testo(q.value(0)).trimmed(), Db::testo(q.value(1)).trimmed());
            return true;
        });
}

DbError Scansione::azzeraStati() {
    // Without rows to write no transaction is opened.
    if (daAzzerare_.isEmpty())
        return {};
    Transazione transazione(host_.azienda);
    if (!transazione.ok())
        return transazione.errore();
    const QString zeri = StatoStampatoRegistri().testo();
    for (const RigaDaAzzerare& r : daAzzerare_) {
        const auto scritto = host_.azienda.esegui(kAzzeraStato, {zeri, r.movimento, r.riga});
        // Leaves before conferma: the updates are confirmed together or not at all.
        if (!scritto.ok())
            return scritto.errore;
    }
    return transazione.conferma();
}

EsitoRicerca Scansione::esegui(const std::function<void(const QString&)>& avanzamento) {
    EsitoRicerca esito;
    if (s_.variante == 1) {
        // Without the groups the deferred filter cannot work, so this failure ends the search with
        // no rows.
        if (const DbError e = leggiGruppi()) {
            esito.fallimenti.push_back({QStringLiteral("ESAMINA_DOCUMENTI"), e});
            return esito;
        }
    }
    const QDate inizio = QDate::fromString(s_.Data_Iniziale_Sel, QStringLiteral("yyyyMMdd"));
    // The day after the last one, for the exclusive bound: "20231031" gives 1 November.
    const QDate dopoFine =
        QDate::fromString(s_.Data_Finale_Sel, QStringLiteral("yyyyMMdd")).addDays(1);
    qint32 testata = -1;
    bool testataValida = false;
    const DbError errore =
        host_.azienda.scorriQuery(kScansione, {inizio, dopoFine}, [&](const RigaCorrente& q) {
            const qint32 movimento = q.value(cMovimento).toInt();
            // A new movement number starts a new head, and its verdict holds for the rows that
            // follow. A movement of three rows costs one testataPassa and up to three rigaPassa.
            if (movimento != testata) {
                testata = movimento;
                const Lettura<bool> passa = testataPassa(q);
                // A failed check is recorded with value false: the head is skipped and the scan
                // goes on.
                if (passa.errore())
                    esito.fallimenti.push_back(passa.fallimento);
                testataValida = passa.valore;
                if (testataValida && avanzamento)
                    avanzamento(Prepara_Riga_Pannello(colonna(q, cNumero), colonna(q, cSerie),
                                                      colonna(q, cDataDoc)));
            }
            // Returning true asks for the next row; leaving out a row must not end the query.
            if (!testataValida)
                return true;
            const Lettura<bool> rigaPresa = rigaPassa(q);
            if (rigaPresa.errore())
                esito.fallimenti.push_back(rigaPresa.fallimento);
            if (!rigaPresa.valore)
                return true;
            CaricoOlive c;
            c.dataMovimento = Db::data(q.value(cData));
            c.numeroDocumento = colonna(q, cNumero);
            c.serieDocumento = colonna(q, cSerie);
            c.tipoParte = Db::testo(q.value(cTipoParte));
            c.codiceParte = Db::testo(q.value(cParte));
            c.tipoDocumento = Db::testo(q.value(cTipoDoc));
            const auto nome = cache_.Leggi_CA_ANAGRAFICHE(c.codiceParte, 1);
            // A failure on the name does not drop the load: it is listed with an empty name.
            if (nome.errore())
                esito.fallimenti.push_back(nome.fallimento);
            c.ragioneSociale = nome.trovato() ? nome.valore.toString() : QString();
            c.qtaMerce = colonna(q, cQta);
            c.datiFrangitura = colonna(q, cLibero1);
            c.movimento = movimento;
            c.riga = static_cast<qint16>(q.value(cRiga).toInt());
            c.articolo = Db::testo(q.value(cArticolo));
            c.acidita = colonna(q, cAcidita);
            esito.righe.append(Prepara_Riga(c, host_.dialoghi));
            return true;
        });
    if (errore)
        esito.fallimenti.push_back({QStringLiteral("ESAMINA_DOCUMENTI"), errore});
    // Runs after the query has ended, and also when it ended with an error, for the rows noted
    // until then.
    if (const DbError e = azzeraStati())
        esito.fallimenti.push_back({QStringLiteral("Filtra_Righe_Documenti"), e});
    return esito;
}

bool periodoVuoto(const QString& data) {
    // A text that is not a number converts to 0, so both "00000000" and an incomplete date count
    // as empty.
    return data.trimmed().isEmpty() || data.toLongLong() == 0;
}

} // namespace

EsitoRicerca ESAMINA_DOCUMENTI(const ContestoHost& host, const StatoMolitura& stato,
                               const SelezioniRicerca& s,
                               const std::function<void(const QString&)>& avanzamento) {
    return Scansione(host, stato, s).esegui(avanzamento);
}

EsitoRicerca Ricerca_Pesate(const ContestoHost& host, StatoMolitura& stato,
                            PannelloMolitura& pannello, const SelezioniRicerca& s,
                            const QString& titolo,
                            const std::function<void(const QString&)>& avanzamento) {
    // The old results go before any check, so a refused search leaves no earlier selection in the
    // state.
    stato.Totale_Righe = 0;
    stato.Documenti_Selezionati.clear();
    // Must precede Carica_Parametri: in the reverse order it would wipe proposals just written,
    // such as the pomace percentage in Molitura(1) and the charge type in Molitura(31).
    Pulisci_Campi_Movimento(stato, pannello);
    Carica_Parametri(host, stato, pannello, s.variante);

    // Shows the message and returns a result without rows, naming the control that should receive
    // the focus.
    const auto rifiuta = [&](const QString& messaggio, const QString& fuoco) {
        host.dialoghi.informazione(messaggio, titolo);
        EsitoRicerca esito;
        esito.rifiuto = RifiutoRicerca{messaggio, fuoco};
        return esito;
    };
    if (periodoVuoto(s.Data_Iniziale_Sel) || periodoVuoto(s.Data_Finale_Sel))
        return rifiuta(kPeriodoObbligatorio, QStringLiteral("TData"));
    // Comparing texts is enough because yyyyMMdd sorts like the dates: "20230930" comes before
    // "20231001".
    if (s.Data_Iniziale_Sel > s.Data_Finale_Sel)
        return rifiuta(kPeriodoInvertito, QStringLiteral("TDataF"));
    // Relies on the group that Carica_Parametri has just read.
    if (s.variante == 1 && stato.Gruppo_No_Addebito.isEmpty())
        return rifiuta(kGruppoSociMancante, QStringLiteral("Cmd_Par"));

    const QString deposito = s.deposito.trimmed();
    const auto lotti = Leggi_MG_DEPOSITI(host, 8, deposito);
    // A failure here is shown but does not stop the search.
    if (lotti.errore())
        riporta(host, lotti.fallimento);

    EsitoRicerca esito = ESAMINA_DOCUMENTI(host, stato, s, avanzamento);
    riporta(host, esito.fallimenti);
    esito.CodDepSel = deposito;
    esito.Flg_Lotti_Deposito = lotti.valore;
    // Reached also when failures left no rows: the user then sees them first and this message
    // after, and the result keeps both.
    if (esito.righe.isEmpty()) {
        host.dialoghi.informazione(kNessunDocumento, titolo);
        esito.rifiuto = RifiutoRicerca{kNessunDocumento, QStringLiteral("TDataF")};
    }
    return esito;
}

} // namespace Molitura
