// Vessel slots of the cellar operation window: the vessel lists, the movements or chosen
// vessels of each slot, the fill display and the tank click.

#include "cellar/windows/Q_G_PROD.h"
#include "cellar/windows/VisualizzaArticolo.h"
#include "cellar/windows/VisualizzaBotte.h"
#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/SerbatoioVaso.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

// Wires and serves the three vessel slots, each with a combo of vessels, a list of movements or
// chosen vessels, a tank gauge, a loss gauge and two labels. The handlers leave the decisions to
// free functions, often of the same name, and carry the outcome to the models, the labels and the
// gauges. stato_.Contenuto_Mostrato is the shared base on which Visualizza_Botte draws a change,
// so a vessel has to be shown before a change is drawn on it. The tanks answer clicks only when
// the kQ_TB_REC window is registered.
void Q_G_PROD::collegaContenitori() {
    const bool cliccabile = contesto_.finestre().registrata(kQ_TB_REC);
    for (qint16 i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        c_.Lista_Rec[k]->setModel(&contenitori_[k]);
        c_.List_Mov[k]->setModel(&movimenti_[k]);
        connect(c_.Lista_Rec[k], &QComboBox::activated, this, [this, i] { Lista_Rec_Click(i); });
        regole_.aggiungi(c_.Lista_Rec[k], [this, i] { return uscitaListaRec(i); });
        connect(c_.List_Mov[k], &QListView::clicked, this,
                [this, i](const QModelIndex& indice) { List_Mov_Click(i, indice.row()); });
        connect(c_.List_Mov[k], &QListView::doubleClicked, this,
                [this, i] { List_Mov_DblClick(i); });
        c_.Rec_Vuo[k]->setCliccabile(cliccabile);
        connect(c_.Rec_Vuo[k], &SerbatoioVaso::cliccato, this,
                [this, i] { Click_Su_Contenitore(i); });
    }
}

// Built afresh at each call from the state and the present text of the boxes, so the rules judge
// what the window shows now. The density goes over as the text of the shared parameters.
FinestraPerContenitori Q_G_PROD::perContenitori() const {
    FinestraPerContenitori f;
    f.Tipo_Lavoro = stato_.settore;
    f.Obbligo_Botte = stato_.Obbligo_Botte;
    f.Filtra_X_Dep = stato_.Filtra_X_Dep;
    f.Vis_Lot_su_Cap = stato_.Vis_Lot_su_Cap;
    f.Cod_Dep = c_.Cod_Dep->text();
    f.Cli_For_0 = c_.Cli_For[0]->text();
    f.Inizio_Periodo = stato_.Inizio_Periodo;
    f.Fine_Periodo = stato_.Fine_Periodo;
    f.Densita_Olio = contesto_.parametriCondivisi().Densita_Olio;
    return f;
}

void Q_G_PROD::Leggi_Lista_Contenitori() {
    // The :: is needed: inside the class the bare name would find this method. One reading feeds
    // the three slots, so they are given the same rows.
    const auto lista = ::Leggi_Lista_Contenitori(host(), perContenitori());
    if (lista.errore())
        riporta(host(), lista.fallimento);
    const std::vector<RigaContenitore>& righe = lista.valore;
    for (qint16 i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        contenitori_[k].imposta(righe);
        // setCurrentIndex does not emit activated, the signal wired to Lista_Rec_Click, so the
        // handler is called by hand below. While the window is loading that call is left out and
        // the slot only goes back to row 0.
        c_.Lista_Rec[k]->setCurrentIndex(0);
        if (stato_.In_Caricamento == 0)
            Lista_Rec_Click(i);
    }
}

void Q_G_PROD::Lista_Rec_Click(qint16 slot, bool muto) {
    const auto k = static_cast<size_t>(slot);
    const int linea = c_.Lista_Rec[k]->currentIndex();
    const SceltaContenitore scelta = ::Lista_Rec_Click(
        host(), perContenitori(), stato_.In_Caricamento, contenitori_[k].riga(linea));
    if (scelta.azione == SceltaContenitore::Azione::Nessuna)
        return;
    // With Nessuna the method has already left, so the state keeps the content computed before.
    stato_.Contenuto_Calcolato[k] = scelta.Contenuto_Calcolato;
    switch (scelta.azione) {
    case SceltaContenitore::Azione::Aggiornato: {
        const AggiornamentoContenitore& a = *scelta.aggiornamento;
        riporta(host(), a.carico.fallimenti);
        movimenti_[k].imposta(a.carico.righe);
        if (a.Capacita) {
            // Labels by slot: capacity in 0, 1 and 5, content in 2, 3 and 4. Slot 2 cannot use its
            // own number for the capacity, because label 2 holds the content of slot 0.
            c_.Capacita[k == 2 ? 5 : k]->setText(*a.Capacita);
            contenitori_[k].impostaCostoLotto(linea, a.carico.costoLotto);
        }
        // The base goes to zero first so that the content just read, passed as the change, is the
        // whole fill. The new base is stored only after the drawing: stored before, a content of
        // 40 would be drawn as a change of 40 on a base of 40, not on 0.
        stato_.Contenuto_Mostrato[k] = 0;
        Visualizza_Botte(slot, a.carico.contenuto, muto);
        stato_.Contenuto_Mostrato[k] = a.Contenuto_Mostrato;
        break;
    }
    case SceltaContenitore::Azione::VasoAccodato:
        movimenti_[k].accoda(*scelta.vaso);
        break;
    case SceltaContenitore::Azione::SlotSvuotato:
        svuotaSlot(slot);
        break;
    case SceltaContenitore::Azione::Nessuna:
        break;
    }
}

void Q_G_PROD::svuotaSlot(qint16 slot) {
    const auto k = static_cast<size_t>(slot);
    c_.Capacita[k == 2 ? 5 : k]->clear();
    c_.Capacita[k + 2]->clear();
    movimenti_[k].svuota();
    c_.Rec_Vuo[k]->svuota();
    c_.Per_Vuo[k]->Visualizza_Perdita(0);
    stato_.Contenuto_Mostrato[k] = 0;
}

void Q_G_PROD::Visualizza_Botte(qint16 slot, double variazione, bool muto) {
    const auto k = static_cast<size_t>(slot);
    const RigaContenitore* vaso = contenitori_[k].riga(c_.Lista_Rec[k]->currentIndex());
    // Without a chosen row there is no capacity to measure against; labels and gauges stay as they
    // were.
    if (!vaso)
        return;
    RichiestaBotte r;
    r.settore = settore();
    r.Vis_in_Kg = stato_.Vis_in_Kg;
    r.Vis_Lot_su_Cap = stato_.Vis_Lot_su_Cap;
    r.Obbligo_Botte = stato_.vino() ? stato_.Obbligo_Botte : 0;
    r.Densita_Olio =
        ConversioniNumeriche::numeroItaliano(contesto_.parametriCondivisi().Densita_Olio)
            .value_or(0);
    r.base = stato_.Contenuto_Mostrato[k];
    r.variazione = variazione;
    r.capacita = vaso->capacita;
    r.altezzaPiena = c_.Rec_Vuo[k]->altezzaPiena();
    r.larghezzaPiena = c_.Per_Vuo[k]->larghezzaPiena();
    r.codice = vaso->Cod_Rec;
    const DisegnoBotte d = ::Visualizza_Botte(r);
    QLabel* capacita = c_.Capacita[k == 2 ? 5 : k];
    QLabel* contenuto = c_.Capacita[k + 2];
    if (d.Capacita)
        capacita->setText(*d.Capacita);
    if (d.tooltipCapacita)
        capacita->setToolTip(*d.tooltipCapacita);
    contenuto->setText(d.Contenuto);
    if (d.tooltipContenuto)
        contenuto->setToolTip(*d.tooltipContenuto);
    c_.Rec_Vuo[k]->impostaRiempimento(d.riempimento.altezzaRiempita);
    c_.Per_Vuo[k]->Visualizza_Perdita(d.livelloPerdita);
    if (!muto && !d.messaggio.isEmpty())
        messaggio(d.messaggio);
}

EsitoRegola Q_G_PROD::uscitaListaRec(qint16 slot) {
    const auto k = static_cast<size_t>(slot);
    EsitoRegola esito;
    const auto e = ::Lista_Rec_LostFocus(perContenitori(), movimenti_[k].righe());
    // No verdict lets the user leave: the chosen vessels in the state are untouched and the empty
    // result asks for nothing.
    if (!e)
        return esito;
    stato_.Vasi_Scelti[k] = e->Vasi_Scelti;
    esito.messaggio = e->messaggio;
    if (e->focusSuLista)
        esito.fuoco = nomeConIndice("List_Mov", slot);
    if (e->svuotaTestoCombo)
        c_.Lista_Rec[k]->setCurrentIndex(0);
    return esito;
}

void Q_G_PROD::List_Mov_Click(qint16 slot, int riga) {
    const auto k = static_cast<size_t>(slot);
    const ClickMovimento click =
        ::List_Mov_Click(perContenitori(), stato_.In_Caricamento, stato_.Ind_Operazione,
                         movimenti_[k].righe(), riga);
    switch (click.azione) {
    case ClickMovimento::Azione::RigaSvuotata:
        movimenti_[k].svuotaRiga(click.riga);
        c_.Lista_Rec[k]->setFocus(Qt::OtherFocusReason);
        break;
    case ClickMovimento::Azione::Articolo:
        c_.Cod_Art[k]->setText(click.Cod_Art);
        mostraArticolo(slot, click.Cod_Art);
        // Only a linked article also fills the load box, worked out from Art_Scarico[0] and the
        // code just put in this slot.
        if (click.articoloCollegato) {
            // Checked as a typed one when the user leaves the load box.
            const Lettura<QString> collegato =
                Genera_Art_Collegato(host(), stato_.Art_Scarico[0], c_.Cod_Art[k]->text());
            if (collegato.errore())
                riporta(host(), collegato.fallimento);
            c_.Cod_Art[0]->setText(collegato.valore);
            c_.Cod_Art[0]->setFocus(Qt::OtherFocusReason);
        }
        break;
    case ClickMovimento::Azione::Nessuna:
        break;
    }
}

void Q_G_PROD::List_Mov_DblClick(qint16 slot) {
    const auto k = static_cast<size_t>(slot);
    if (!::List_Mov_DblClick(perContenitori(), stato_.In_Caricamento))
        return;
    movimenti_[k].svuota();
    // Row 0 is set without emitting activated, so Lista_Rec_Click does not run and the gauge keeps
    // its last drawing.
    c_.Lista_Rec[k]->setCurrentIndex(0);
}

void Q_G_PROD::Click_Su_Contenitore(qint16 slot) {
    const auto k = static_cast<size_t>(slot);
    const RigaContenitore* vaso = contenitori_[k].riga(c_.Lista_Rec[k]->currentIndex());
    RichiestaContenitore richiesta;
    richiesta.Tipo_Lavoro = stato_.settore;
    richiesta.Anno_Sel = c_.Anno_Sel->text();
    richiesta.DT_2 = c_.DT[2]->text();
    richiesta.DT_3 = c_.DT[3]->text();
    richiesta.Cod_Dep = c_.Cod_Dep->text();
    richiesta.codiceVaso = vaso ? vaso->Cod_Rec : QString();
    std::optional<EsitoClickContenitore> esito;
    {
        // The guard lives only in this block: it covers the call that opens the other window and
        // is gone before the lists are reloaded.
        const auto guardia = regole_.guardia();
        esito = ::Click_Su_Contenitore(contesto_.finestre(), richiesta, this);
    }
    if (!esito || !esito->ricaricaLista)
        return;
    const auto lista = ::Leggi_Lista_Contenitori(host(), perContenitori());
    if (lista.errore())
        riporta(host(), lista.fallimento);
    const std::vector<RigaContenitore>& righe = lista.valore;
    QStringList codici;
    for (const RigaContenitore& r : righe)
        codici << r.Cod_Rec;
    // A reload can move rows, so the other two slots are found again by code, not by position: a
    // vessel that was on row 3 and is now on row 4 stays chosen, and a negative index falls back
    // to row 0. The old code has to be read before imposta replaces the rows.
    for (size_t n = 0; n < 3; ++n) {
        const int corrente = c_.Lista_Rec[n]->currentIndex();
        const QString codice =
            contenitori_[n].riga(corrente) ? contenitori_[n].riga(corrente)->Cod_Rec : QString();
        contenitori_[n].imposta(righe);
        c_.Lista_Rec[n]->setCurrentIndex(n == k ? lineaDopoQ_TB_REC(esito->codice, codici)
                                                : std::max(0, contenitori_[n].indiceDi(codice)));
    }
    // Only the clicked slot is worked out again; the other two keep their movements and gauges.
    Lista_Rec_Click(slot);
}
