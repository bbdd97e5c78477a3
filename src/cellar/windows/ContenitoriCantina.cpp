/*
 * Decides what a vessel slot shows and does, without touching widgets: the functions take the
 * window's values and return results for the window to apply. modoMovimenti splits the flow. In
 * movement mode a chosen vessel goes from Lista_Rec_Click through Aggiorna_Contenitore to
 * Carica_Lista_Operazioni, which scans its movements; in multi-vessel mode Carica_Lista_Vasi makes
 * a line to append, and Lista_Rec_LostFocus later joins and checks the lines gathered. No state is
 * held here, so the caller passes the current lines back in.
 */
#include "cellar/windows/ContenitoriCantina.h"
#include "cellar/validation/OperazioniVino.h"

#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ElencoRecipienti.h"
#include "suitedb/MovimentiRecipiente.h"

#include <algorithm>

namespace {

const QString kLeggiListaContenitori = QStringLiteral("Leggi_Lista_Contenitori");
const QString kCaricaListaOperazioni = QStringLiteral("Carica_Lista_Operazioni");

QString tipoLavoro(const FinestraPerContenitori& finestra) {
    return finestra.Tipo_Lavoro.isEmpty() ? QStringLiteral("01") : finestra.Tipo_Lavoro;
}

bool vino(const FinestraPerContenitori& finestra) {
    return tipoLavoro(finestra) == kTipoLavoroVino;
}

} // namespace

bool FinestraPerContenitori::modoMovimenti() const {
    return !vino(*this) || Obbligo_Botte == 1;
}

Lettura<std::vector<RigaContenitore>>
Leggi_Lista_Contenitori(const ContestoHost& contesto, const FinestraPerContenitori& finestra) {
    ContestoSuite suite = contestoSuite(contesto);
    const ElencoRecipienti elenco =
        leggiRecipientiDelSettore(suite, tipoLavoro(finestra), kLeggiListaContenitori);
    // Both depot codes go through senzaBlanchi, so they are compared in the same form.
    const QString deposito = senzaBlanchi(finestra.Cod_Dep);
    std::vector<RigaContenitore> righe;
    for (const RecipienteInElenco& r : elenco.recipienti) {
        if (finestra.Filtra_X_Dep == 1 && r.Id_Cantina && senzaBlanchi(*r.Id_Cantina) != deposito)
            continue;
        // The oil description, when the vessel has one, is the text offered; Des_Rec is still
        // carried in the last field.
        righe.push_back(
            {r.Cod_Rec, r.Ori_Olio_Rec ? *r.Ori_Olio_Rec : r.Des_Rec, r.Qta_Rec, {}, r.Des_Rec});
    }
    // The vessels read before the failure travel with it, so the caller can fill the combo and
    // still show the error.
    if (elenco.fallimento)
        return Lettura<std::vector<RigaContenitore>>::fallita(*elenco.fallimento, std::move(righe));
    return {Esito::kTrovato, std::move(righe)};
}

CaricoMovimenti Carica_Lista_Operazioni(const ContestoHost& contesto,
                                        const FinestraPerContenitori& finestra,
                                        const QString& codiceRecipiente) {
    RichiestaMovimentiRecipiente richiesta;
    richiesta.Cod_Rec = codiceRecipiente;
    richiesta.dataInizio = finestra.Inizio_Periodo;
    richiesta.dataFine = finestra.Fine_Periodo;
    richiesta.deposito = finestra.Cod_Dep;
    richiesta.settore = vino(finestra) ? 0 : 1;
    richiesta.densitaOlio = finestra.Densita_Olio;
    richiesta.ordine = OrdineNelGiorno::MovimentoCrescente;
    richiesta.cercaLotto = finestra.Vis_Lot_su_Cap == 1;
    richiesta.routine = kCaricaListaOperazioni;

    // The cache object is local to the call and serves this one scan.
    CacheLetture cache(contesto);
    ScansioneRecipiente scansione = scansionaMovimentiRecipiente(cache, richiesta);

    const QString parte = senzaBlanchi(finestra.Cli_For_0);
    CaricoMovimenti carico;
    // The content is the scan's own total, not a sum of the listed quantities, which are rounded
    // one by one further down and could add up differently.
    carico.contenuto = scansione.totale;
    carico.righe.reserve(scansione.movimenti.size());
    for (const MovimentoRecipiente& m : scansione.movimenti) {
        MovimentoInLista riga;
        riga.data = m.dat_movimento;
        riga.Cod_Art = m.Cod_Art;
        riga.segno = m.segno;
        riga.quantita = Arrotonda_Due_Decimali(m.quantita);
        // An empty customer box highlights nothing; without the first test, movements that have no
        // customer would match it.
        riga.evidenziato = !parte.isEmpty() && m.cod_clifor_c == parte;
        riga.prg_movimento = m.prg_movimento;
        riga.prg_movimento_riga = m.prg_movimento_riga;
        carico.righe.push_back(RigaListaMov::di(std::move(riga)));
    }
    if (scansione.lotto) {
        carico.lotto = scansione.lotto->Cod_Lotto;
        carico.costoLotto = scansione.lotto->valoreUnitario;
    }
    carico.fallimenti = std::move(scansione.fallimenti);
    return carico;
}

std::optional<AggiornamentoContenitore> Aggiorna_Contenitore(const ContestoHost& contesto,
                                                             const FinestraPerContenitori& finestra,
                                                             const RigaContenitore& contenitore) {
    if (!finestra.modoMovimenti())
        return std::nullopt;
    AggiornamentoContenitore a;
    a.Cod_Rec = contenitore.Cod_Rec;
    a.capacita = contenitore.capacita;
    a.carico = Carica_Lista_Operazioni(contesto, finestra, contenitore.Cod_Rec);
    // An empty string and nullopt mean different things to the caller: the first blanks the
    // capacity label, the second leaves the label to the fill display. Hence the value_or, which
    // sets the field even when no lot was found.
    if (finestra.Vis_Lot_su_Cap == 1)
        a.Capacita = a.carico.lotto.value_or(QString());
    // The shown content becomes the new base, so 12.344 is shown as 12.34 and the calculated part
    // starts again from 0.
    a.Contenuto_Mostrato = Arrotonda_Due_Decimali(a.carico.contenuto);
    a.Contenuto_Calcolato = 0;
    return a;
}

RigaListaMov Carica_Lista_Vasi(const RigaContenitore& contenitore) {
    RigaContenitore vaso = contenitore;
    // The cost is cleared on a copy; the combo's own line keeps its value.
    vaso.costoLotto.reset();
    return RigaListaMov::di(std::move(vaso));
}

SceltaContenitore Lista_Rec_Click(const ContestoHost& contesto,
                                  const FinestraPerContenitori& finestra, qint16 In_Caricamento,
                                  const RigaContenitore* scelta) {
    SceltaContenitore s;
    // While the window is loading, selecting a line from code also fires the click; the default
    // result, Nessuna, tells the caller to change nothing.
    if (In_Caricamento == 1)
        return s;
    s.Contenuto_Calcolato = 0;
    // Four cases: a vessel refreshes the slot or is appended, according to the mode, while the
    // empty line clears the slot in movement mode and gives Nessuna in multi-vessel mode, where
    // the lines already gathered must stay.
    if (scelta) {
        if (finestra.modoMovimenti()) {
            s.aggiornamento = Aggiorna_Contenitore(contesto, finestra, *scelta);
            s.azione = SceltaContenitore::Azione::Aggiornato;
        } else {
            s.vaso = Carica_Lista_Vasi(*scelta);
            s.azione = SceltaContenitore::Azione::VasoAccodato;
        }
    } else if (finestra.modoMovimenti()) {
        s.azione = SceltaContenitore::Azione::SlotSvuotato;
    }
    return s;
}

std::optional<EsitoVasiScelti> Lista_Rec_LostFocus(const FinestraPerContenitori& finestra,
                                                   const std::vector<RigaListaMov>& righe) {
    if (finestra.modoMovimenti())
        return std::nullopt;
    EsitoVasiScelti e;
    QStringList codici;
    for (const RigaListaMov& r : righe) {
        if (r.tipo != RigaListaMov::Tipo::Recipiente)
            continue;
        codici << r.recipiente.Cod_Rec.trimmed();
    }
    // Set before the duplicate test, so the joined codes come back in both outcomes. Lines "B1",
    // "B2" and "B1 " give "B1|B2|B1", and the trimmed first and third then raise the message.
    e.Vasi_Scelti = codici.join(u'|');
    for (qsizetype i = 0; i < codici.size(); ++i) {
        for (qsizetype j = i + 1; j < codici.size(); ++j) {
            if (codici[i] == codici[j]) {
                e.messaggio = kVasiDuplicati;
                e.focusSuLista = true;
                return e;
            }
        }
    }
    e.svuotaTestoCombo = true;
    return e;
}

ClickMovimento List_Mov_Click(const FinestraPerContenitori& finestra, qint16 In_Caricamento,
                              qint16 Ind_Operazione, const std::vector<RigaListaMov>& righe,
                              int indice) {
    ClickMovimento c;
    // The index is checked here because a view without a current line gives -1, and the cast to
    // size_t below would turn that into a huge position.
    if (In_Caricamento == 1 || indice < 0 || indice >= static_cast<int>(righe.size()))
        return c;
    if (!finestra.modoMovimenti()) {
        // The line is reported, not changed: righe is const and the caller empties it in its
        // model.
        c.azione = ClickMovimento::Azione::RigaSvuotata;
        c.riga = indice;
        return c;
    }
    const RigaListaMov& r = righe[static_cast<size_t>(indice)];
    if (r.tipo != RigaListaMov::Tipo::Movimento)
        return c;
    c.azione = ClickMovimento::Azione::Articolo;
    c.Cod_Art = r.movimento.Cod_Art.trimmed();
    c.articoloCollegato = vino(finestra) && Ind_Operazione == OperazioneVino::kImbottigliamento;
    return c;
}

bool List_Mov_DblClick(const FinestraPerContenitori& finestra, qint16 In_Caricamento) {
    return In_Caricamento != 1 && !finestra.modoMovimenti();
}

std::optional<int> lineaDopoFinestraRecipienti(const ModelloContenitori& modello,
                                               const QString& codiceInviato,
                                               const QString& risposta) {
    // Tested before the empty answer, so a window opened on no vessel and closed with none leaves
    // the combo alone.
    if (risposta == codiceInviato)
        return std::nullopt;
    if (risposta.isEmpty())
        return modello.righe().empty() ? 0 : 1;
    return std::max(modello.indiceDi(risposta), 0);
}
