/*
 * Assigns movement and lot-row numbers, proposes document numbers and keeps the counter tables in
 * step. A number is assigned inside a Transazione: the next key is worked out, the caller's
 * function writes the row under it, the CO_PROGNUM counter is set to it, and conferma comes last,
 * so that row and counter are confirmed together. Document series and VAT registers share one
 * path, trovaOCrea, driven by a Progressivi that carries table, report names and the select and
 * insert functions. Proposals read the last number from that path, while
 * aggiornaContatoriDocumento stores the number of a registered document there.
 */
#include "hostdb/Numerazione.h"

#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

#include <algorithm>

using namespace ValoriHost;

namespace {

// Numbers tried after a duplicate key before the operation gives up.
constexpr int kTentativi = 50;

const QString kLeggiProgNum = QStringLiteral("Leggi_CO_PROGNUM");
const QString kAggProgNum = QStringLiteral("Agg_CO_PROGNUM");
const QString kInsertProgNum = QStringLiteral("INSERT_CO_PROGNUM");

// True when the key is already used: the failed insert was a duplicate, not another fault.
bool chiaveUsata(Db& db, const QString& tabella, const QString& colonna, qint32 chiave) {
    const auto contati = db.scalare(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabella, colonna), {chiave});
    // A count that itself fails reads as "not used", so the caller stops and reports the error of
    // the insert, not the one of this check.
    return contati.ok() && contati.valore && contati.valore->toInt() > 0;
}

// Writes the row of a new key, from primo on: a key that another program has taken meanwhile
// makes it try the next one. The failure of the last attempt, under routine, otherwise.
Lettura<qint32> scriviConChiaveLibera(Db& db, const QString& routine, const QString& tabella,
                                      const QString& colonna, qint32 primo,
                                      const ScritturaNumerata& scrivi) {
    qint32 chiave = primo;
    for (int tentativo = 1;; ++tentativo) {
        // scrivi can run several times in one call, so it must write under the key it is given
        // each time and not keep one from an earlier attempt.
        const DbError errore = scrivi(chiave);
        if (errore.ok())
            return {Esito::kTrovato, chiave};
        // At most 50 writes are made, the first included. A duplicate is retried only when this
        // very key is in the table: a clash on some other unique column would come back with every
        // new key.
        if (tentativo >= kTentativi || errore.tipo != DbError::Tipo::ChiaveDuplicata ||
            !chiaveUsata(db, tabella, colonna, chiave))
            return Lettura<qint32>::fallita(routine, errore, chiave);
        const auto massimo = PassiContatori::massimo(db, routine, tabella, colonna);
        if (massimo.errore())
            return massimo.fallitaCome<qint32>(chiave);
        // The larger of the two makes each attempt move forward. With 120 taken and 125 now the
        // greatest, the next try is 126; if the greatest still reads as 119, it is 121.
        chiave = std::max(chiave + 1, (massimo.trovato() ? massimo.valore : 0) + 1);
    }
}

// Sets a counter of CO_PROGNUM; a missing counter row is inserted when crea, else left so.
std::optional<Fallimento> impostaContatore(const ContestoHost& contesto, const QString& tabella,
                                           qint32 numero, bool crea) {
    Db& db = contesto.azienda;
    const auto aggiornato = PassiContatori::aggiornaContatore(db, kAggProgNum, tabella, numero);
    if (aggiornato.errore())
        return aggiornato.fallimento;
    if (aggiornato.trovato() || !crea)
        return std::nullopt;
    // A DbError tests true when it holds an error, so this branch, like the similar ones below, is
    // the failure path.
    if (const DbError errore = PassiContatori::inserisciContatore(db, tabella, numero))
        return Fallimento{kInsertProgNum, errore};
    return std::nullopt;
}

// A series or register row of the counters.
struct Progressivi {
    QString tabella;
    QString colonnaChiave;
    QString contatore;    // its row of CO_PROGNUM
    bool creaContatore;   // insert that counter row when missing
    QString routineLegge; // names of the error reports
    QString routineScrive;
    QString routineUltimo;
    // The row it gives must have the key as its first column and contain num_ult_doc: trovaOCrea
    // reads the first by position and the second by name.
    std::function<Lettura<QSqlRecord>(const QString& routine)> seleziona;
    ScritturaNumerata inserisci; // the new row under a key
};

// What trovaOCrea found or made. nuova tells the caller that the insert has already stored date
// and number, so no update has to follow.
struct RigaProgressivi {
    bool nuova = false;
    qint32 chiave = 0;
    // 0 when num_ult_doc is Null, and also for a new row, whatever number it was inserted with.
    qint32 ultimoNumero = 0;
};

// The selected row; when missing and crea, a new row under the key after the greatest (read
// under the numbering lock, so that the row cannot appear twice), and the counter of the table
// set to that key. Esito 1 when missing and not created.
Lettura<RigaProgressivi> trovaOCrea(const ContestoHost& contesto, const Progressivi& p, bool crea) {
    Db& db = contesto.azienda;
    qint32 massimo = 0;
    if (crea) {
        // This read comes before the search for the row: the other way round, two runs could both
        // find the row missing and both insert it. An empty table leaves massimo at 0, so the
        // first key is 1.
        const auto letto = PassiContatori::massimo(db, p.routineUltimo, p.tabella, p.colonnaChiave);
        if (letto.errore())
            return letto.fallitaCome<RigaProgressivi>();
        if (letto.trovato())
            massimo = letto.valore;
    }
    const auto riga = p.seleziona(p.routineLegge);
    if (riga.errore())
        return riga.fallitaCome<RigaProgressivi>();
    if (riga.trovato()) {
        const QVariant ultimo = riga.valore.value(QStringLiteral("num_ult_doc"));
        return {Esito::kTrovato,
                {false, riga.valore.value(0).toInt(), nullo(ultimo) ? 0 : ultimo.toInt()}};
    }
    if (!crea)
        return {Esito::kNonTrovato, {}};
    const auto scritta = scriviConChiaveLibera(db, p.routineScrive, p.tabella, p.colonnaChiave,
                                               massimo + 1, p.inserisci);
    if (scritta.errore())
        return scritta.fallitaCome<RigaProgressivi>();
    // The counter takes the key actually written, which is beyond massimo + 1 when earlier
    // attempts met a used key. A failure here returns before the caller confirms its transaction.
    if (auto fallito = impostaContatore(contesto, p.contatore, scritta.valore, p.creaContatore))
        return Lettura<RigaProgressivi>::fallita(std::move(*fallito));
    return {Esito::kTrovato, {true, scritta.valore, 0}};
}

// Describes the row of a document series. A counter missing from CO_PROGNUM is left missing here,
// unlike for registers. The two functions hold the database by reference and the rest by copy, so
// the result must not outlive the database of contesto.
Progressivi progressiviSerie(const ContestoHost& contesto, const SerieDocumento& serie,
                             const QDate& data, qint32 numero, bool senzaSerieEsatta = false) {
    Db& db = contesto.azienda;
    return {QStringLiteral("CO_PROGRESSIVI_DOC"),
            QStringLiteral("prg_prog_doc"),
            kContatoreProgressiviDoc,
            false,
            QStringLiteral("Legge_CO_PROGRESSIVI_DOC"),
            QStringLiteral("Scrive_CO_PROGRESSIVI_DOC"),
            QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_DOC"),
            [&db, serie, senzaSerieEsatta](const QString& routine) {
                return PassiContatori::rigaSerie(db, routine, serie, senzaSerieEsatta);
            },
            [&db, serie, data, numero](qint32 chiave) {
                return PassiContatori::inserisciSerie(db, chiave, serie, data, numero);
            }};
}

// The counterpart for a VAT register row: its CO_PROGNUM counter is inserted when missing, and the
// same limit on lifetime holds.
Progressivi progressiviRegistro(const ContestoHost& contesto, const RegistroIva& registro,
                                const QDate& data, qint32 numero) {
    Db& db = contesto.azienda;
    return {QStringLiteral("CO_PROGRESSIVI_REG"),
            QStringLiteral("prg_prog_reg"),
            kContatoreProgressiviReg,
            true,
            QStringLiteral("leggi_CO_PROGRESSIVI_REG"),
            QStringLiteral("Scrive_CO_PROGRESSIVI_REG"),
            QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_REG"),
            [&db, registro](const QString& routine) {
                return PassiContatori::rigaRegistro(db, routine, registro);
            },
            [&db, registro, data, numero](qint32 chiave) {
                return PassiContatori::inserisciRegistro(db, chiave, registro, data, numero);
            }};
}

// An explicit series year wins over the date and is padded to four digits, as the year becomes
// part of the text key: 987 gives "0987". Without it, an invalid date gives an empty year.
QString annoDi(const QDate& data, const std::optional<int>& annoSerie) {
    if (annoSerie)
        return QStringLiteral("%1").arg(*annoSerie, 4, 10, QLatin1Char('0'));
    return data.toString(QStringLiteral("yyyy"));
}

// Proposal from a series or register row: its last number + 1, 1 for a new or missing row.
Lettura<qint32> proposta(const ContestoHost& contesto, const Progressivi& p, bool crea) {
    // Only a proposal that may create a row takes the write lock.
    std::optional<Transazione> transazione;
    if (crea) {
        transazione.emplace(contesto.azienda);
        if (!transazione->ok())
            return Lettura<qint32>::fallita(p.routineScrive, transazione->errore());
    }
    const auto riga = trovaOCrea(contesto, p, crea);
    if (riga.errore())
        return riga.fallitaCome<qint32>();
    // The proposed number itself is not stored, so a second call gives the same one until the
    // row's last number is updated.
    if (transazione) {
        if (const DbError errore = transazione->conferma())
            return Lettura<qint32>::fallita(p.routineScrive, errore);
    }
    // A row made by a proposal is inserted with number 0, hence 1. An existing row with 41 gives
    // 42, and one with a Null last number gives 1.
    if (riga.esito == Esito::kNonTrovato || riga.valore.nuova)
        return {Esito::kTrovato, 1};
    return {Esito::kTrovato, riga.valore.ultimoNumero + 1};
}

} // namespace

bool numeratoSuRegistroIva(const QString& gruppo) {
    return gruppo == QStringLiteral("FAV") || gruppo == QStringLiteral("SCV");
}

// Has to cover the same groups as numeratoSuRegistroIva: proponiNumeroDocumento calls it only
// after that test, so "" does not end up in a register key there.
QString tipoRegistroIva(const QString& gruppo) {
    if (gruppo == QStringLiteral("FAV"))
        return QStringLiteral("V");
    if (gruppo == QStringLiteral("SCV"))
        return QStringLiteral("C");
    return QStringLiteral("");
}

// The number comes from the greatest Prg_Movimento, not from the counter, which is brought into
// line afterwards. With 5000 as the greatest and the counter at 4990, the head is written as 5001
// and the counter set to 5001. The caller's scriviTestata runs inside this transaction.
Lettura<qint32> numeraMovimento(const ContestoHost& contesto, const RichiestaMovimento& richiesta) {
    Db& db = contesto.azienda;
    Transazione transazione(db);
    if (!transazione.ok())
        return Lettura<qint32>::fallita(richiesta.routine, transazione.errore());
    const auto ultimo =
        PassiContatori::massimo(db, QStringLiteral("Leggi_Ult_MG_MOVMAGT"),
                                QStringLiteral("MG_MOVMAGT"), QStringLiteral("Prg_Movimento"));
    if (ultimo.errore())
        return ultimo;
    // The host's own programs number from this row: it stays locked with the greatest number.
    const auto contatore = PassiContatori::contatore(db, kLeggiProgNum, kContatoreMovimenti);
    // Only an error stops the run. A missing counter row is accepted here, and
    // creaContatoreMancante decides further down whether it is inserted.
    if (contatore.errore())
        return contatore;

    const auto scritta = scriviConChiaveLibera(
        db, richiesta.routineTestata.isEmpty() ? richiesta.routine : richiesta.routineTestata,
        QStringLiteral("MG_MOVMAGT"), QStringLiteral("Prg_Movimento"),
        (ultimo.trovato() ? ultimo.valore : 0) + 1, richiesta.scriviTestata);
    if (scritta.errore())
        return scritta;
    if (auto fallito = impostaContatore(contesto, kContatoreMovimenti, scritta.valore,
                                        richiesta.creaContatoreMancante))
        return Lettura<qint32>::fallita(std::move(*fallito));
    if (const DbError errore = transazione.conferma())
        return Lettura<qint32>::fallita(richiesta.routine, errore);
    return {Esito::kTrovato, scritta.valore};
}

// Here the counter alone gives the number: at 17, the row is written as 18 and the counter moves
// to 18. There is no search for a free key, so a duplicate reported by scriviRiga ends the
// operation as any other error does.
Lettura<qint32> numeraRigaLotto(const ContestoHost& contesto, const RichiestaRigaLotto& richiesta) {
    Db& db = contesto.azienda;
    Transazione transazione(db);
    if (!transazione.ok())
        return Lettura<qint32>::fallita(richiesta.routine, transazione.errore());
    const auto contatore = PassiContatori::contatore(db, kLeggiProgNum, kContatoreRigheLotto);
    if (contatore.errore())
        return contatore;
    // The missing counter is inserted at 0 before the row is written; the row then gets 1, and
    // impostaContatore, called below without leave to create, finds a counter to update.
    if (!contatore.trovato()) {
        if (const DbError errore = PassiContatori::inserisciContatore(db, kContatoreRigheLotto, 0))
            return Lettura<qint32>::fallita(richiesta.routine, errore);
    }
    const qint32 numero = (contatore.trovato() ? contatore.valore : 0) + 1;
    if (const DbError errore = richiesta.scriviRiga(numero))
        return Lettura<qint32>::fallita(
            richiesta.routineRiga.isEmpty() ? richiesta.routine : richiesta.routineRiga, errore);
    if (auto fallito = impostaContatore(contesto, kContatoreRigheLotto, numero, false))
        return Lettura<qint32>::fallita(std::move(*fallito));
    if (const DbError errore = transazione.conferma())
        return Lettura<qint32>::fallita(richiesta.routine, errore);
    return {Esito::kTrovato, numero};
}

Lettura<qint32> proponiNumeroDocumento(const ContestoHost& contesto,
                                       const RichiestaProposta& richiesta) {
    const auto gruppo = Leggi_MG_TIPODOC(contesto, 6, richiesta.tipoDocumento);
    if (gruppo.errore())
        return gruppo.fallitaCome<qint32>();
    // A document type that is not found is no failure: its esito goes back with number 0, and no
    // counter row is read or created.
    if (!gruppo.trovato())
        return {gruppo.esito, 0};
    const QString anno = annoDi(richiesta.dataDocumento, richiesta.annoSerie);
    if (richiesta.registroIvaPerFavScv && numeratoSuRegistroIva(gruppo.valore)) {
        // Activity and deposit are not part of the register key, so documents of different
        // deposits with the same type, year and series draw on one sequence. The register is fixed
        // at 1 and its row is created when missing, whatever creaSerieMancante says.
        const RegistroIva registro{1, tipoRegistroIva(gruppo.valore), anno, richiesta.serie};
        return proposta(contesto,
                        progressiviRegistro(contesto, registro, richiesta.dataDocumento, 0), true);
    }
    const SerieDocumento serie{gruppo.valore, anno, richiesta.attivita, richiesta.deposito,
                               richiesta.serie};
    return proposta(contesto, progressiviSerie(contesto, serie, richiesta.dataDocumento, 0),
                    richiesta.creaSerieMancante);
}

// Stores a registered document's number in its series row, its register row or both, under one
// transaction so that they are confirmed together. The result is kNonTrovato with false when a
// requested row is missing and may not be created; the other row is still written.
Lettura<bool> aggiornaContatoriDocumento(const ContestoHost& contesto,
                                         const DocumentoRegistrato& documento,
                                         const AggiornamentoContatori& aggiornamento) {
    Db& db = contesto.azienda;
    const QString routineSerie = QStringLiteral("Agg_CO_PROGRESSIVI_DOC");
    Transazione transazione(db);
    if (!transazione.ok())
        return Lettura<bool>::fallita(routineSerie, transazione.errore());
    const QString anno = annoDi(documento.data, documento.annoSerie);
    Lettura<bool> esito{Esito::kTrovato, true};

    if (aggiornamento.serie) {
        const SerieDocumento serie{documento.gruppo, anno, documento.attivita, documento.deposito,
                                   documento.serie};
        const auto riga =
            trovaOCrea(contesto,
                       progressiviSerie(contesto, serie, documento.data, documento.numero,
                                        aggiornamento.senzaSerieEsatta),
                       aggiornamento.creaSerieMancante);
        if (riga.errore())
            return riga.fallitaCome<bool>();
        if (riga.esito == Esito::kNonTrovato) {
            esito = {Esito::kNonTrovato, false};
        } else if (!riga.valore.nuova) {
            // Only a row that already existed needs the update; a new one received this date and
            // number from its insert.
            if (auto fallito = PassiContatori::aggiornaSerie(db, routineSerie, riga.valore.chiave,
                                                             documento.data, documento.numero))
                return Lettura<bool>::fallita(std::move(*fallito));
        }
    }

    if (aggiornamento.registroIva) {
        const RegistroIva registro{aggiornamento.numeroRegistro, aggiornamento.tipoRegistro, anno,
                                   documento.serie};
        const auto riga = trovaOCrea(
            contesto, progressiviRegistro(contesto, registro, documento.data, documento.numero),
            aggiornamento.creaRegistroMancante);
        if (riga.errore())
            return riga.fallitaCome<bool>();
        if (riga.esito == Esito::kNonTrovato) {
            // The result is only ever lowered: a register that is found does not cancel the false
            // left by a missing series.
            esito = {Esito::kNonTrovato, false};
        } else if (!riga.valore.nuova) {
            if (auto fallito = PassiContatori::aggiornaRegistro(
                    db, QStringLiteral("Agg_CO_PROGRESSIVI_REG"), riga.valore.chiave,
                    documento.data, documento.numero))
                return Lettura<bool>::fallita(std::move(*fallito));
        }
    }

    // Reached also when a row was missing, so whatever was written for the other one is kept.
    if (const DbError errore = transazione.conferma())
        return Lettura<bool>::fallita(routineSerie, errore);
    return esito;
}
