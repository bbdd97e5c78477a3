/*
 * Confirms a milling run: the input is checked, the selected loads are read and their marks
 * composed, then documents, load marks and the movement list are written in one transaction.
 * Conferma_Click drives it and passes one EsitoLavorazione by reference down to Registrazione,
 * which fills it as the run proceeds. Until the commit, list lines and panel fields are left as
 * they are; only then are the lines rewritten, the summary shown, the print key worked out and the
 * panel reset. A failure inside the transaction ends in the same reset, with the generated
 * movements dropped from the result.
 */
#include "milling/generation/LavorazioneMolitura.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "milling/generation/ControlliConferma.h"
#include "milling/generation/GeneraMovimenti.h"
#include "milling/generation/PassiGenerazione.h"
#include "milling/workbench/CalcoliLavorazione.h"
#include "milling/workbench/PulisciCampi.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QElapsedTimer>
#include <QSqlQuery>

namespace Molitura {

namespace {

const QString kRoutineConferma = QStringLiteral("Conferma_Click");
// Keys per statement of the reads of the selected rows: well within every engine's limit of
// bound parameters.
constexpr int kChiaviPerLettura = 400;

// The loads of the run: the load in work when it is processed again, else the marked lines
// from the last to the first.
QList<ChiaveCarico> chiaviCarichi(const QList<MarcaturaCarico>& marcature) {
    QList<ChiaveCarico> chiavi;
    for (const MarcaturaCarico& m : marcature)
        chiavi << ChiaveCarico{m.movimento, m.riga};
    return chiavi;
}

QList<ChiaveCarico> chiaviSelezionate(const BancoMolitura& banco) {
    QList<ChiaveCarico> chiavi;
    if (banco.finestra.variante == 0 && banco.stato.Riga_Elaborata == 1) {
        chiavi << ChiaveCarico{banco.stato.Movimento_Sel, banco.stato.Riga_Movimento_Sel};
        return chiavi;
    }
    // The size is cast to a signed int so that an empty list starts at -1 and the loop does not
    // run.
    for (int i = static_cast<int>(banco.righe.size()) - 1; i >= 0; --i)
        if (banco.righe[i].selezionata())
            chiavi << ChiaveCarico{banco.righe[i].movimento, banco.righe[i].riga};
    return chiavi;
}

// Olives and third text of the selected rows, a few statements for any number of loads.
Lettura<QHash<ChiaveCarico, RigaCaricoLetta>>
leggiRigheSelezionate(const ContestoHost& host, const QList<ChiaveCarico>& chiavi) {
    Lettura<QHash<ChiaveCarico, RigaCaricoLetta>> letta;
    for (qsizetype inizio = 0; inizio < chiavi.size(); inizio += kChiaviPerLettura) {
        // The last block takes what is left: 900 keys give statements of 400, 400 and 100. Each
        // key binds two values, so a full block carries 800 parameters.
        const qsizetype quante = std::min<qsizetype>(kChiaviPerLettura, chiavi.size() - inizio);
        QStringList condizioni;
        Parametri parametri;
        for (qsizetype i = inizio; i < inizio + quante; ++i) {
            condizioni << QStringLiteral("(prg_movimento = ? AND prg_movimento_riga = ?)");
            parametri << chiavi[i].first << chiavi[i].second;
        }
        // A key with no row raises no error here; it is just absent from the map. These reads run
        // before the transaction opens, so the loads are looked up again inside it.
        const DbError errore = host.azienda.scorriQuery(
            QStringLiteral("SELECT prg_movimento, prg_movimento_riga, Qta_Merce, "
                           "des_campo_libero3 FROM MG_MOVMAGR WHERE ") +
                condizioni.join(QStringLiteral(" OR ")),
            parametri, [&](const RigaCorrente& q) {
                RigaCaricoLetta r;
                r.Qta_Merce = q.value(2).toDouble();
                r.des_campo_libero3 = Db::testo(q.value(3));
                letta.valore.insert({q.value(0).toInt(), static_cast<qint16>(q.value(1).toInt())},
                                    r);
                return true;
            });
        // One failed block discards the rows of the earlier ones: the caller gets either the whole
        // selection or the failure.
        if (errore)
            return Lettura<QHash<ChiaveCarico, RigaCaricoLetta>>::fallita(kRoutineConferma, errore);
    }
    return letta;
}

// Only reports the missing load. Stopping the run is up to the caller, which has to return false
// itself.
void caricoMancante(const ContestoHost& host) {
    riporta(host, Fallimento{kRoutineConferma,
                             DbError::nessunaRiga(kCaricoNonTrovato,
                                                  QString::number(Esito::kNonTrovato))});
}

// Everything of the run after the checks, inside its transaction. false after a failure whose
// reports wait for the rollback; fallimento then holds the message that follows them.
class Registrazione {
public:
    // Everything is held by reference, so the arguments must outlive the object. Conferma_Click
    // uses it as a temporary, within a single statement.
    Registrazione(const ContestoHost& host, BancoMolitura& banco, Marcature& marcature,
                  const QHash<ChiaveCarico, RigaCaricoLetta>& righe, EsitoLavorazione& esito)
        : host_(host), banco_(banco), marcature_(marcature), righe_(righe), esito_(esito) {}

    bool esegui(QString& fallimento) {
        QElapsedTimer durata;
        durata.start();
        // The Transazione is local to registra, so it has already ended, committed or not, when
        // the elapsed time is read. The time is recorded for failed runs too.
        const bool fatto = registra(fallimento);
        esito_.msTransazione = durata.elapsed();
        return fatto;
    }

private:
    // The order matters: loads are read, documents generated, marks completed and written, the
    // movement list stored, and the commit comes last. Every return false leaves the transaction
    // unconfirmed, so no step needs to undo its own writes.
    bool registra(QString& fallimento) {
        Transazione transazione(host_.azienda);
        if (!transazione.ok()) {
            riporta(host_, Fallimento{kRoutineConferma, transazione.errore()});
            return false;
        }
        CacheLetture cache(host_);
        QHash<ChiaveCarico, CaricoMolitura> carichi;
        if (!leggiCarichi(carichi))
            return false;
        // The run works directly on the Movimenti_Generati of the result, so after a failure it
        // may hold numbers of movements that were rolled back; Conferma_Click clears it.
        GenerazioneRun run(host_, cache, banco_, carichi, righe_, esito_.Movimenti_Generati);
        if (!run.esegui()) {
            fallimento = run.fallimento();
            return false;
        }
        esito_.docRun = run.docRun();
        // The marks need the document number, known only once the run has generated its documents,
        // and marca writes them to the rows, so this has to stand between the two.
        Completa_Marcature(marcature_.carichi, banco_.pannello, banco_.stato,
                           run.numeroDocumento());
        if (!marca() || !elencoMovimenti())
            return false;
        if (const DbError errore = transazione.conferma()) {
            riporta(host_, Fallimento{kRoutineConferma, errore});
            return false;
        }
        return true;
    }

    const ContestoHost& host_;
    BancoMolitura& banco_;
    Marcature& marcature_;
    const QHash<ChiaveCarico, RigaCaricoLetta>& righe_;
    EsitoLavorazione& esito_;

    bool leggiCarichi(QHash<ChiaveCarico, CaricoMolitura>& carichi) {
        const QList<ChiaveCarico> chiavi = chiaviCarichi(marcature_.carichi);
        const auto letti = Leggi_Carichi_Molitura(host_, chiavi);
        if (letti.errore()) {
            riporta(host_, letti.fallimento); // shown after the rollback
            return false;
        }
        for (const CaricoMolitura& c : letti.valore)
            carichi.insert({c.Prg_Movimento, c.Prg_Riga}, c);
        // Leggi_Carichi_Molitura leaves out rows that no longer exist without failing, so each
        // requested key is checked. If three loads are asked for and two come back, the run stops
        // before any document is written.
        for (const ChiaveCarico& k : chiavi)
            if (!carichi.contains(k)) {
                caricoMancante(host_);
                return false;
            }
        return true;
    }

    // Variant 1 writes just the third text of the row; otherwise the three texts and the acidity
    // go through AGGIORNA_MG_MOVMAGR. The first load that cannot be written ends the loop, and the
    // rows already marked rely on the rollback.
    bool marca() {
        for (const MarcaturaCarico& m : marcature_.carichi) {
            qint16 scritto = Esito::kTrovato;
            if (banco_.finestra.variante == 1) {
                const auto r = host_.azienda.esegui(
                    QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero3 = ? WHERE "
                                   "prg_movimento = ? AND prg_movimento_riga = ?"),
                    {m.terzoFatturato, m.movimento, m.riga});
                if (!r.ok()) {
                    riporta(host_, Fallimento{kRoutineConferma, r.errore});
                    scritto = Esito::kErroreDb;
                } else if (r.valore == 0)
                    scritto = Esito::kNonTrovato;
            } else {
                const TestiFrangitura t = testiMarcatura(m);
                const auto r = AGGIORNA_MG_MOVMAGR(host_, 0, m.movimento, m.riga, t.primo,
                                                   t.secondo, t.terzo, m.acidita);
                if (r.errore())
                    riporta(host_, r.fallimento);
                scritto = r.esito;
            }
            // A database error was reported where it occurred; only the missing row still needs
            // its report.
            if (scritto == Esito::kNonTrovato)
                caricoMancante(host_);
            if (scritto != Esito::kTrovato)
                return false;
        }
        return true;
    }

    // The movements of the run on the head of the topmost load, when that is its row 1. A load
    // processed again keeps the movements of its earlier runs in the list.
    bool elencoMovimenti() {
        // Having nothing to store counts as success here: returning false would roll back the
        // whole run. The same holds for a load that is not row 1 of its movement.
        if (banco_.finestra.variante != 0 || marcature_.carichi.isEmpty())
            return true;
        const MarcaturaCarico& ultimo = marcature_.carichi.last();
        if (ultimo.riga != 1)
            return true;
        QString elenco = esito_.Movimenti_Generati;
        if (banco_.stato.Riga_Elaborata == 1) {
            const auto precedente = host_.azienda.scalare(
                QStringLiteral("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = ?"),
                {ultimo.movimento});
            if (!precedente.ok()) {
                riporta(host_, Fallimento{kRoutineConferma, precedente.errore});
                return false;
            }
            // Earlier entries come first and no separator is added: a stored "0000012" and a new
            // "0000013" give "00000120000013". Trimming keeps blanks around the stored text from
            // splitting the entries. A missing or null value counts as empty text; if the head
            // itself is gone, the update below touches no row and the run fails.
            elenco = Db::testo(precedente.valore.value_or(QVariant())).trimmed() + elenco;
        }
        const auto r = host_.azienda.esegui(
            QStringLiteral("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = ?"),
            {elenco, ultimo.movimento});
        if (!r.ok()) {
            riporta(host_, Fallimento{kRoutineConferma, r.errore});
            return false;
        }
        if (r.valore == 0) {
            caricoMancante(host_);
            return false;
        }
        return true;
    }
};

// The list lines of the loads once the run is committed.
void aggiornaRighe(BancoMolitura& banco, const QList<MarcaturaCarico>& carichi) {
    const QString acidita = LineaLista::destra(banco.pannello.Molitura[34].testo, 5);
    for (const MarcaturaCarico& m : carichi) {
        // A mark whose index lies outside the list has no line to refresh and is skipped; its load
        // is already written.
        if (m.indice < 0 || m.indice >= banco.righe.size())
            continue;
        RigaListaDoc& r = banco.righe[m.indice];
        if (banco.finestra.variante == 1) {
            r.segna(false);
            r.chiudi();
            continue;
        }
        r.scriviLavorazione(m.olioLista, m.sansaLista, acidita);
        // A load processed again was taken from the state, not from its mark, so the mark of its
        // line is left as it was.
        if (banco.stato.Riga_Elaborata != 1)
            r.segna(false);
    }
}

// The key of the document to print; Esito 1 when none is printed.
Lettura<QString> chiaveStampa(const ContestoHost& host, const BancoMolitura& banco,
                              DocRun& docRun) {
    const StatoMolitura& s = banco.stato;
    const PannelloMolitura& p = banco.pannello;
    if (s.Flg_Stampa_Doc != 1)
        return {Esito::kNonTrovato};
    // Entry 6, the weighing document, is built from the state and the panel rather than by the
    // run. It must be in place before the choice below, and it stays in the caller's docRun.
    docRun[6] = {s.Tipo_Doc_Pesata, QString::number(s.Movimento_Sel), p.Numero_Documento,
                 p.Alfa_Documento};
    const auto voce = Documento_Da_Stampare(docRun, s.Num_Doc_Stampa);
    if (!voce)
        return {Esito::kNonTrovato};
    const auto tipoDoc = Leggi_MG_TIPODOC(host, 4, voce->tipo);
    if (tipoDoc.errore())
        return tipoDoc.fallitaCome<QString>();
    // A document type with blank text means nothing to print, which is not an error.
    if (tipoDoc.valore.trimmed().isEmpty())
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, Chiave_Documento_Stampa(*voce)};
}

} // namespace

QString documentoNonElaborato(const QString& articolo) {
    return QStringLiteral("Il documento relativo all'artico ") + articolo +
           QStringLiteral(" non è stato elaborato");
}

// Clears state as well as panel, so whatever still reads either of them must run first.
// Conferma_Click calls it after a commit or a failed registration, but not when a check stops the
// run, so the operator's input stays for correction.
void Azzera_Pannello(BancoMolitura& banco) {
    PannelloMolitura& p = banco.pannello;
    Pulisci_Campi_Movimento(banco.stato, p);
    p.FrmInput_aperto = false;
    p.Frm_Colli_aperto = false;
    p.Conferma_aperto = false;
    p.Cmd_Vendita_aperto = false;
    p.Cmd_Par_aperto = true;
}

EsitoLavorazione Conferma_Click(const ContestoHost& host, BancoMolitura& banco, int rigaCorrente) {
    EsitoLavorazione esito;
    const QString& titolo = banco.finestra.titolo;
    const EsitoControlli controlli =
        Controlla_Conferma(host, banco.stato, banco.pannello, banco.finestra, rigaCorrente);
    if (controlli.ferma) {
        // A check may stop the run without a message; the focus is still handed back.
        if (!controlli.messaggio.isEmpty())
            host.dialoghi.informazione(controlli.messaggio, titolo);
        if (controlli.apriSecondaCisterna)
            banco.pannello.Molitura[27].aperto = true;
        esito.fuoco = controlli.fuoco;
        return esito;
    }

    const auto righe = leggiRigheSelezionate(host, chiaviSelezionate(banco));
    if (righe.errore()) {
        riporta(host, righe.fallimento);
        return esito;
    }
    Marcature marcature = Componi_Marcature(banco, righe.valore);
    if (marcature.rifiuto) {
        host.dialoghi.informazione(marcature.rifiuto->messaggio, titolo);
        esito.fuoco = marcature.rifiuto->fuoco;
        return esito;
    }

    if (marcature.carichi.isEmpty()) {
        host.dialoghi.informazione(
            QStringLiteral("Occorre selezionare prima il documento da trattare"), titolo);
        esito.fuoco = QStringLiteral("ListaDoc");
        return esito;
    }

    QString fallimento;
    esito.registrata =
        Registrazione(host, banco, marcature, righe.valore, esito).esegui(fallimento);
    if (!esito.registrata) {
        // The transaction has ended by now, so no dialog holds it open while waiting for the
        // operator. The specific message, when there is one, comes before the general one.
        if (!fallimento.isEmpty())
            host.dialoghi.informazione(fallimento, titolo);
        host.dialoghi.informazione(kErroriGravi, titolo);
        esito.Movimenti_Generati.clear();
        esito.docRun = {};
        Azzera_Pannello(banco);
        esito.fuoco = QStringLiteral("ListaDoc");
        return esito;
    }

    aggiornaRighe(banco, marcature.carichi);
    host.dialoghi.informazione(Testo_Riepilogo(banco.pannello, banco.finestra.variante), titolo);
    // Needs the panel and state still filled, hence before the reset. An error here is reported
    // but leaves registrata true: the run is committed and only the print key stays empty.
    const Lettura<QString> chiave = chiaveStampa(host, banco, esito.docRun);
    if (chiave.errore())
        riporta(host, chiave.fallimento);
    if (chiave.trovato())
        esito.chiaveStampa = chiave.valore;
    Azzera_Pannello(banco);
    esito.fuoco = QStringLiteral("ListaDoc");
    return esito;
}

} // namespace Molitura
