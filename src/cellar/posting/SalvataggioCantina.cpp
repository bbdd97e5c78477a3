/*
 * Runs the save of a cellar operation from its checks to the result handed back to the window.
 * Cmd_Salva_Click stops at the first check that returns 1 or at a refused posting; otherwise it
 * copies the posted numbers into the operation and passes control to Fine_Operazione. That step
 * starts the document print, builds the summary rows, and tells the user the outcome or asks
 * whether to go on with the same head. It works on data already committed, so a failed read there
 * is reported but does not undo the success.
 */
#include "cellar/posting/SalvataggioCantina.h"
#include "cellar/validation/OperazioniVino.h"
#include "platform/RiportoFallimenti.h"

#include "core/ApriFinestre.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

namespace {

const QString kTipoLavoroStampa = QStringLiteral("3");

// A text of the document type, "" when missing, or with the failure of the read.
Lettura<QString> tipoDocumento(const ContestoHost& contesto, qint16 selettore,
                               const QString& tipo) {
    // A missing type is not an error here: the value becomes "" and the callers decide what an
    // empty text means.
    const auto letto = Leggi_MG_TIPODOC(contesto, selettore, tipo);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    return {letto.esito, letto.trovato() ? letto.valore : QString()};
}

void stampaDocumento(const ContestoHost& contesto, ApriFinestre* finestre,
                     const DatiOperazioneCantina& op, QWidget* padre) {
    if (op.stato.Attiva_Stampa_Doc != 1 || finestre == nullptr)
        return;
    const Lettura<QString> stampa = tipoDocumento(contesto, 4, op.testata.Cod_Doc);
    if (stampa.errore())
        riporta(contesto, stampa.fallimento);
    // An empty text for the type, or a print window that is not registered, skips the print
    // without a message.
    if (stampa.valore.isEmpty() || !finestre->registrata(kFinestraStampaDocumento))
        return;
    Apertura apertura;
    apertura.Tipo_Lavoro = kTipoLavoroStampa;
    apertura.Chiave_Documento_Stampa = Chiave_Documento_Stampa(
        op.testata.Cod_Doc, op.stato.Prg_Mov_Stampa, op.testata.Num_Doc_0, op.testata.Alf_Doc_0);
    finestre->apriModale(kFinestraStampaDocumento, apertura, padre);
}

} // namespace

// Fixed-width key of 10 + 10 + 10 + 3 characters: the movement starts at position 10, the number
// at 20, the series at 30. Longer texts are cut to their width so that the later fields keep their
// positions; a non-negative qint32 has at most ten digits and fits uncut.
QString Chiave_Documento_Stampa(const QString& tipoDocumento, qint32 movimento,
                                const QString& numero, const QString& serie) {
    return tipoDocumento.leftJustified(10, u' ', true) +
           QString::number(movimento).rightJustified(10, u' ') +
           numero.leftJustified(10, u' ', true) + serie.leftJustified(3, u' ', true);
}

// The quantity is padded with zeros by taking the last ten characters: "12,5" becomes
// "00000012,5", and an empty quantity ten zeros.
QString rigaRiepilogo(bool carico, const QString& quantita, const QString& um,
                      const QString& articolo) {
    const QString prefisso =
        carico ? QStringLiteral("- Caricato  <") : QStringLiteral("- Scaricato <");
    return prefisso + (QStringLiteral("0000000000") + quantita).right(10) + QStringLiteral("> <") +
           um + QStringLiteral("> di <") + articolo + QStringLiteral(">");
}

// Expects op to hold the posted movement and number already, since both the print key and the
// result are read from it.
EsitoSalvataggioCantina Fine_Operazione(const ContestoHost& contesto, ApriFinestre* finestre,
                                        const DatiOperazioneCantina& op, qint16 componenti,
                                        const QString& gruppoDocumento, QWidget* padre) {
    EsitoSalvataggioCantina esito;
    esito.registrata = true;
    esito.Prg_Mov_Stampa = op.stato.Prg_Mov_Stampa;
    esito.Num_Doc_0 = op.testata.Num_Doc_0;
    esito.Ult_Collarino = op.stato.Ult_Collarino;
    stampaDocumento(contesto, finestre, op, padre);

    const bool vino = op.settore == SettoreCantina::Vino;
    for (int i = 0; i < 3; ++i) {
        const TelaioArticolo& telaio = op.telai[std::size_t(i)];
        if (telaio.Cod_Art.isEmpty() || (i == 2 && !vino))
            continue;
        // Frame 0 loads and frame 1 unloads; frame 2, listed for wine only, loads for kSfecciatura
        // and unloads for the other operations.
        const bool carico =
            i == 0 || (i == 2 && op.stato.Ind_Operazione == OperazioneVino::kSfecciatura);
        esito.Righe_List_Note << rigaRiepilogo(carico, telaio.Qta, telaio.Lb_Um, telaio.Cod_Art);
    }
    esito.Cmd_Salva_Abilitato = false;

    QString messaggio = QStringLiteral("La Operazione è stata eseguita correttamente.");
    if (componenti == 1)
        messaggio += kACapo +
                     QStringLiteral("Sono stati scaricati anche i componenti indicati sulla "
                                    "distinta dell'articolo <") +
                     op.telai[0].Cod_Art + QStringLiteral(">");
    const Lettura<QString> numeroDoppio = tipoDocumento(contesto, 15, op.testata.Cod_Doc);
    if (numeroDoppio.errore())
        riporta(contesto, numeroDoppio.fallimento);
    Dialoghi& dialoghi = contesto.dialoghi;
    // The question is reached only by oil, with a group other than "BLA" and "BLV" and a type text
    // of exactly "0". A missing type gives "", which differs from "0", so it ends with the plain
    // message.
    if (gruppoDocumento == QStringLiteral("BLA") || gruppoDocumento == QStringLiteral("BLV") ||
        numeroDoppio.valore != QStringLiteral("0") || vino) {
        dialoghi.messaggio(messaggio, titoloCantina(op.settore), Dialoghi::Icona::Informazione);
        esito.fuoco = QStringLiteral("Cod_Doc");
        return esito;
    }
    const QString domanda =
        messaggio + kACapo + QStringLiteral("Confermare con il tasto:") + kACapo +
        QStringLiteral("- <SI> per nuova operazione di <") + op.testata.Des_Op +
        QStringLiteral("> con stessa testata.") + kACapo +
        QStringLiteral("- <NO> per una operazione di tipo diverso o diversa testata.");
    if (!dialoghi.domandaSiNo(domanda, QString(), Dialoghi::Icona::Nessuna)) {
        esito.fuoco = QStringLiteral("Cod_Doc");
        return esito;
    }
    // Only slots with a vessel chosen (indice above 0) are handed back for the next operation.
    for (int slot = 0; slot < 2; ++slot) {
        const VasoScelto& vaso = op.vasi[std::size_t(slot)].Lista_Rec;
        if (vaso.indice > 0)
            esito.contenitori.push_back({slot, vaso.codice, vaso.capacita});
    }
    esito.Cmd_Salva_Abilitato = true;
    // The load article gets the focus before the unload one; with both disabled it returns to the
    // document type.
    if (op.telai[0].Cod_Art_Abilitato)
        esito.fuoco = QStringLiteral("Cod_Art_0");
    else if (op.telai[1].Cod_Art_Abilitato)
        esito.fuoco = QStringLiteral("Cod_Art_1");
    else
        esito.fuoco = QStringLiteral("Cod_Doc");
    return esito;
}

EsitoSalvataggioCantina Cmd_Salva_Click(const ContestoHost& contesto, ApriFinestre* finestre,
                                        DatiOperazioneCantina& op,
                                        const ControlliCantina& controlli, QWidget* padre) {
    // Filled before the checks, which receive op itself, so each early return gives back the
    // values held on entry.
    EsitoSalvataggioCantina fermo;
    fermo.Prg_Mov_Stampa = op.stato.Prg_Mov_Stampa;
    fermo.Num_Doc_0 = op.testata.Num_Doc_0;
    fermo.Ult_Collarino = op.stato.Ult_Collarino;
    if (controlli.Cmd_Ok_Comuni(op) == 1)
        return fermo;

    const bool vino = op.settore == SettoreCantina::Vino;
    // Cleared before the sector check so that values left by an earlier attempt on the same op
    // cannot reach this posting.
    op.Origini_Olio = {};
    op.Giorni_Invecchiamento.reset();
    if ((vino ? controlli.Cmd_OK_Vino : controlli.Cmd_OK_Olio)(op) == 1)
        return fermo;

    const EsitoRegistrazioneCantina registrata =
        vino ? Cmd_Salva_Vino(contesto, op) : Cmd_Salva_Olio(contesto, op);
    if (!registrata.registrata) {
        if (!registrata.Messaggio.isEmpty())
            contesto.dialoghi.messaggio(registrata.Messaggio, titoloCantina(op.settore),
                                        Dialoghi::Icona::Informazione);
        return fermo;
    }
    // These copies must come before Fine_Operazione, otherwise the print key would carry the
    // number and movement from before the posting.
    op.stato.Prg_Mov_Stampa = registrata.Prg_Mov_Stampa;
    op.stato.Ult_Collarino = registrata.Ult_Collarino;
    op.testata.Num_Doc_0 = registrata.Num_Doc_0;
    for (const QString& avviso : registrata.Avvisi)
        contesto.dialoghi.messaggio(avviso, titoloCantina(op.settore),
                                    Dialoghi::Icona::Informazione);
    return Fine_Operazione(contesto, finestre, op, registrata.Componenti_Scaricati,
                           registrata.Gruppo_Documento, padre);
}
