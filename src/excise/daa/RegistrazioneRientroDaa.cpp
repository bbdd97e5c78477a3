/*
 * Posts the return of a DAA by handing registraDocumento two callbacks, one for the new head and
 * one for the rows. Both read the DAA named in the request and share local variables by reference,
 * which is how the row count and the "no row" outcome get back to registraRientroDaa. Failures are
 * gathered in the results and reported after the posting has returned.
 */
#include "excise/daa/RegistrazioneRientroDaa.h"

#include "excise/daa/FiltroDocumentiAccise.h"
#include "excise/daa/ScrittureRientroDaa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/RiportoFallimenti.h"

namespace {

const QString kRoutineTestata = QStringLiteral("INSERT_MG_MOVMAGT");
const QString kRoutineConferma = QStringLiteral("Conferma_Click");

// Brings a full row record into the form the row test takes. A Null status or gift type becomes an
// invalid QVariant, whatever column type the driver gave the Null, while the text columns go
// through Db::testo.
RigaDocumentoAccise rigaDaFiltrare(const QSqlRecord& r) {
    RigaDocumentoAccise riga;
    riga.movimento = r.value(QStringLiteral("prg_movimento")).toInt();
    riga.riga = r.value(QStringLiteral("prg_movimento_riga")).toInt();
    riga.tipoRiga = Db::testo(r.value(QStringLiteral("ind_tiporiga")));
    const QVariant stato = r.value(QStringLiteral("des_campo_libero6"));
    riga.stato = stato.isNull() ? QVariant() : stato;
    const QVariant omaggio = r.value(QStringLiteral("cod_tipoomag"));
    riga.tipoOmaggio = omaggio.isNull() ? QVariant() : omaggio;
    riga.articolo = Db::testo(r.value(QStringLiteral("cod_art")));
    return riga;
}

// Needs both key columns, since the row number alone does not identify a row. The result tests
// true on failure, which the callers use directly in their if.
DbError impostaStato(Db& db, const RigaDocumentoAccise& riga, const QString& stato) {
    return db
        .esegui(QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento "
                               "= ? AND prg_movimento_riga = ?"),
                {stato, riga.movimento, riga.riga})
        .errore;
}

} // namespace

namespace DocumentiDaa {

Lettura<QSqlRecord> Leggi_MG_MOVMAGT(Db& db, qint32 movimento, const QString& routine) {
    return letturaDa(
        routine, db.primaRiga(QStringLiteral("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = ?"),
                              {movimento}));
}

} // namespace DocumentiDaa

// Positions in the flags count from 1 and QString indexes from 0, hence the minus one: PosInd 7 is
// index 6, and fifteen "0" become "000000100000000". The other flags stay as statoQuindici gives
// them.
QString statoRientrato(const QVariant& stato) {
    QString testo = DocumentiDaa::statoQuindici(stato);
    testo[ParametriRientroDaa::PosInd - 1] = u'1';
    return testo;
}

EsitoRientroDaa registraRientroDaa(const ContestoHost& contesto, CacheLetture& cache,
                                   const ParametriRientroDaa& parametri,
                                   const RichiestaRientroDaa& richiesta) {
    Db& db = contesto.azienda;
    std::optional<QSqlRecord> testataDaa;
    // Tells an empty return apart from a failed one at the end, as both leave the posting
    // unregistered.
    bool nessunaRiga = false; // the DAA had no row to return
    int righe = 0;

    RichiestaRegistrazione registrazione;
    registrazione.routine = kRoutineTestata;
    registrazione.senzaContatoriDocumento = true;
    registrazione.creaContatoreMovimentiMancante = true;
    // Read inside the posting, under the numbering lock.
    registrazione.scriviTestata = [&](qint32 movimento, qint32) {
        // The head is kept outside the callback, so a further call would reuse it instead of
        // reading it again.
        if (!testataDaa) {
            const auto letta =
                DocumentiDaa::Leggi_MG_MOVMAGT(db, richiesta.movimentoDaa, kRoutineTestata);
            if (letta.errore())
                return scritturaNonRiuscita(letta.fallimento.forma, letta.fallimento.routine,
                                            letta.fallimento.errore);
            // A missing DAA head is turned into a write failure that names the movement, because
            // there would be nothing to copy.
            if (!letta.trovato())
                return scritturaNonRiuscita(
                    FormaRiporto::Sistema, kRoutineTestata,
                    DbError::nessunaRiga(QStringLiteral("Il movimento ") +
                                         QString::number(richiesta.movimentoDaa) +
                                         QStringLiteral(" non esiste")));
            testataDaa = letta.valore;
        }
        return RientroDaa::INSERT_MG_MOVMAGT(contesto, *testataDaa, movimento,
                                             richiesta.dataRientro, parametri.Cau_Rientri);
    };
    registrazione.scriviRighe = [&](qint32 movimento, qint32) {
        EsitoScrittura scritte;
        // Stops the row step: sets Salta and adds the error after the failures already gathered,
        // so the earlier ones are still reported.
        const auto fermate = [&scritte](const DbError& errore) {
            scritte.Salta = 1;
            scritte.Fallimenti.push_back(Fallimento{kRoutineConferma, errore});
            return scritte;
        };
        // The order by num_riga makes the new rows follow the sequence of the DAA.
        const auto letti = db.righe(QStringLiteral("SELECT * FROM MG_MOVMAGR WHERE prg_movimento "
                                                   "= ? ORDER BY num_riga"),
                                    {richiesta.movimentoDaa});
        if (!letti.ok())
            return fermate(letti.errore);
        // Passed to the row test, which counts the accepted rows in it; the count is then the
        // number of the new row. With rows A, B and C and B refused, A is written as 1 and C as 2,
        // without a gap.
        qint16 numero = 0;
        for (const QSqlRecord& r : letti.valore) {
            const RigaDocumentoAccise riga = rigaDaFiltrare(r);
            const EsitoRigaDocumento esito =
                DocumentiDaa::Filtra_Righe_Documenti(cache, parametri, 0, riga, numero);
            // The loop goes on after such a failure, so the remaining rows are still tested and
            // their failures reported together.
            if (esito.fallimento) // it refuses the commit
                scritte.Fallimenti.push_back(*esito.fallimento);
            if (esito.verdetto != 0) {
                // A refused row gets no copy, but its printed flags may still have to be set to
                // the zero state, in the same transaction as the rest.
                if (esito.statoDaAzzerare) {
                    if (const DbError e = impostaStato(db, riga, kStatoAzzerato))
                        return fermate(e);
                }
                continue;
            }
            EsitoScrittura scritta = RientroDaa::INSERT_MG_MOVMAGR(
                contesto, r, movimento, numero, richiesta.dataRientro, parametri.Cau_Rientri);
            // A refused insert ends the step at once and carries along the failures met on earlier
            // rows.
            if (scritta.Salta != 0)
                return scritta.anteponi(scritte.Fallimenti);
            scritte.conFallimenti(scritta);
            // The mark goes on the DAA row, not on the new one, and only after its copy was
            // written. It starts from the status read in this same query, so just the return
            // position changes.
            if (const DbError e = impostaStato(db, riga, statoRientrato(riga.stato)))
                return fermate(e);
        }
        righe = numero;
        nessunaRiga = numero == 0;
        // With no accepted row the head written before must not stay, so Salta is set although
        // nothing failed.
        if (nessunaRiga)
            scritte.Salta = 1;
        return scritte;
    };

    const auto postato = registraDocumento(contesto, registrazione);
    // Reporting waits until registraDocumento has returned, so a message to the user does not hold
    // the numbering lock or the transaction.
    riporta(contesto, postato.esito.Fallimenti);
    if (postato.registrato())
        return {EsitoRientroDaa::Tipo::Registrato, postato.movimento, righe};
    // nessunaRiga becomes true only when the row loop ran to its end with a zero count; a stop
    // before that gives Errore.
    return {nessunaRiga ? EsitoRientroDaa::Tipo::NessunaRiga : EsitoRientroDaa::Tipo::Errore, 0, 0};
}
