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

DbError impostaStato(Db& db, const RigaDocumentoAccise& riga, const QString& stato) {
    return db
        .esegui(QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento "
                               "= ? AND prg_movimento_riga = ?"),
                {stato, riga.movimento, riga.riga})
        .errore;
}

} // namespace

namespace DocumentiDaa {

Risultato<std::optional<QSqlRecord>> Leggi_MG_MOVMAGT(Db& db, qint32 movimento) {
    return db.primaRiga(QStringLiteral("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = ?"),
                        {movimento});
}

} // namespace DocumentiDaa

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
    bool nessunaRiga = false;
    int righe = 0;

    RichiestaRegistrazione registrazione;
    registrazione.routine = kRoutineTestata;
    registrazione.senzaContatoriDocumento = true;
    registrazione.creaContatoreMovimentiMancante = true;
    // Read inside the posting, under the numbering lock.
    registrazione.scriviTestata = [&](qint32 movimento, qint32) -> DbError {
        if (!testataDaa) {
            const auto letta = DocumentiDaa::Leggi_MG_MOVMAGT(db, richiesta.movimentoDaa);
            if (!letta.ok())
                return letta.errore;
            if (!letta.valore)
                return DbError::nessunaRiga(QStringLiteral("Il movimento ") +
                                            QString::number(richiesta.movimentoDaa) +
                                            QStringLiteral(" non esiste"));
            testataDaa = letta.valore;
        }
        return RientroDaa::INSERT_MG_MOVMAGT(contesto, *testataDaa, movimento,
                                             richiesta.dataRientro, parametri.Cau_Rientri);
    };
    registrazione.scriviRighe = [&](qint32 movimento, qint32) -> bool {
        const auto letti = db.righe(QStringLiteral("SELECT * FROM MG_MOVMAGR WHERE prg_movimento "
                                                   "= ? ORDER BY num_riga"),
                                    {richiesta.movimentoDaa});
        if (!letti.ok()) {
            riporta(contesto, Fallimento{kRoutineConferma, letti.errore});
            return false;
        }
        qint16 numero = 0;
        for (const QSqlRecord& r : letti.valore) {
            const RigaDocumentoAccise riga = rigaDaFiltrare(r);
            const EsitoRigaDocumento esito =
                DocumentiDaa::Filtra_Righe_Documenti(cache, parametri, 0, riga, numero);
            if (esito.fallimento) // shown after the rollback; the commit then fails
                riporta(contesto, *esito.fallimento);
            if (esito.verdetto != 0) {
                if (esito.statoDaAzzerare) {
                    if (const DbError e = impostaStato(db, riga, kStatoAzzerato)) {
                        riporta(contesto, Fallimento{kRoutineConferma, e});
                        return false;
                    }
                }
                continue;
            }
            const EsitoScrittura scritta = RientroDaa::INSERT_MG_MOVMAGR(
                contesto, r, movimento, numero, richiesta.dataRientro, parametri.Cau_Rientri);
            riporta(contesto, scritta.Fallimenti);
            if (scritta.Salta != 0)
                return false;
            if (const DbError e = impostaStato(db, riga, statoRientrato(riga.stato))) {
                riporta(contesto, Fallimento{kRoutineConferma, e});
                return false;
            }
        }
        righe = numero;
        nessunaRiga = numero == 0;
        return !nessunaRiga;
    };

    const auto postato = registraDocumento(contesto, registrazione);
    if (postato.fallimento.errore)
        riporta(contesto, postato.fallimento);
    if (postato.trovato())
        return {EsitoRientroDaa::Tipo::Registrato, postato.valore.movimento, righe};
    return {nessunaRiga ? EsitoRientroDaa::Tipo::NessunaRiga : EsitoRientroDaa::Tipo::Errore, 0, 0};
}
