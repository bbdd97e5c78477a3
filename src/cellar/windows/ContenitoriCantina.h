#pragma once

// The vessel slots of the cellar operation window (slots 0 load, 1 unload, 2 second unload),
// apart from the widget: the vessel lists, the movements and content of a chosen vessel
// (movement mode) and the chosen vessels (multi-vessel mode). The functions take the window's
// values and return what changes; the lines live in ModelliContenitori.
//
// Usage:
//   Loading, and after a confirmed depot (every slot):
//     const auto lista = Leggi_Lista_Contenitori(host, finestra); show lista.fallimento when
//     lista.errore(); contenitori[k].imposta(lista.valore);
//     then select line 0 of each combo: unless In_Caricamento, run the combo's click with it.
//   Click of Lista_Rec_k:
//     const SceltaContenitore s = Lista_Rec_Click(host, finestra, In_Caricamento,
//                                                  contenitori[k].riga(combo->currentIndex()));
//     stato.Contenuto_Calcolato[k] = s.Contenuto_Calcolato;
//     Aggiornato: show s.aggiornamento->carico.fallimenti, then
//       movimenti[k].imposta(s.aggiornamento->carico.righe); when
//       s.aggiornamento->Capacita is set it is the capacity label's text (the lot code) and
//       contenitori[k].impostaCostoLotto(currentIndex, s.aggiornamento->carico.costoLotto);
//       draw the fill with base 0 and change s.aggiornamento->carico.contenuto
//       (Visualizza_Botte); then stato.Contenuto_Mostrato[k] = s.aggiornamento->Contenuto_Mostrato.
//     VasoAccodato: movimenti[k].accoda(*s.vaso).
//     SlotSvuotato: empty both labels and List_Mov_k, draw the tank empty with no overflow
//       strip, stato.Contenuto_Mostrato[k] = 0.
//   Leaving Lista_Rec_k: if (auto e = Lista_Rec_LostFocus(finestra, movimenti[k].righe())) {...}
//   Click / double click of List_Mov_k: List_Mov_Click / List_Mov_DblClick.
//   After a posting, slots 0 and 1 with a vessel: Aggiorna_Contenitore.
//   Tank click: the vessel code is contenitori[k].riga(...)->Cod_Rec; after the vessel window,
//     lineaDopoFinestraRecipienti tells which line to choose.
// The combos take the models with QComboBox::setModel, the lists need a QListView.

#include "cellar/validation/SettoreCantina.h"
#include "cellar/windows/ModelliContenitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

inline const QString kVasiDuplicati =
    QStringLiteral("Attenzione! Ci sono dei Vasi Vinari duplicati.");

// What the vessel slots read of the window.
struct FinestraPerContenitori {
    QString Tipo_Lavoro = QStringLiteral("01"); // the window's work mode ("" opens as "01")
    qint16 Obbligo_Botte = 0;
    qint16 Filtra_X_Dep = 0;
    qint16 Vis_Lot_su_Cap = 0;
    QString Cod_Dep;
    QString Cli_For_0;
    QString Inizio_Periodo; // DT_2 as yyyymmdd
    QString Fine_Periodo;   // DT_3 as yyyymmdd
    QString Densita_Olio;   // the run's oil density

    SettoreCantina settore() const { return settoreDi(Tipo_Lavoro); }
    // Movement mode: oil, or wine with Obbligo_Botte 1; multi-vessel mode otherwise.
    bool modoMovimenti() const;
};

// The vessels of the window's sector, in code order. With Filtra_X_Dep 1 a vessel of another
// depot (Id_Cantina not Null and other than Cod_Dep) is left out; a vessel without Id_Cantina
// is offered in every depot. A failure comes back as "Leggi_Lista_Contenitori", for the window
// to show, with the vessels read before it.
Lettura<std::vector<RigaContenitore>>
Leggi_Lista_Contenitori(const ContestoHost& contesto, const FinestraPerContenitori& finestra);

// The movements of a vessel in the window's period and depot, newest day first and, within
// a day, by ascending movement number.
struct CaricoMovimenti {
    std::vector<RigaListaMov> righe;
    double contenuto = 0; // signed sum, rounded after each movement
    // With Vis_Lot_su_Cap 1: the lot of the newest load that has one, and its unit value.
    std::optional<QString> lotto;
    std::optional<double> costoLotto;
    // The scan's failures in the order they happened, for the window to show.
    std::vector<Fallimento> fallimenti;
};
CaricoMovimenti Carica_Lista_Operazioni(const ContestoHost& contesto,
                                        const FinestraPerContenitori& finestra,
                                        const QString& codiceRecipiente);

// The refresh of a slot in movement mode.
struct AggiornamentoContenitore {
    CaricoMovimenti carico;
    QString Cod_Rec;
    double capacita = 0;
    // With Vis_Lot_su_Cap 1 the capacity label shows the lot code ("" when no load of the
    // period has a lot); nullopt: the fill display writes the capacity.
    std::optional<QString> Capacita;
    double Contenuto_Mostrato = 0; // the new base: the content as a number
    double Contenuto_Calcolato = 0;
};
// nullopt in multi-vessel mode.
std::optional<AggiornamentoContenitore> Aggiorna_Contenitore(const ContestoHost& contesto,
                                                             const FinestraPerContenitori& finestra,
                                                             const RigaContenitore& contenitore);

// The chosen-vessel line of multi-vessel mode.
RigaListaMov Carica_Lista_Vasi(const RigaContenitore& contenitore);

struct SceltaContenitore {
    enum class Azione { Nessuna, Aggiornato, VasoAccodato, SlotSvuotato };
    Azione azione = Azione::Nessuna;
    std::optional<AggiornamentoContenitore> aggiornamento; // Aggiornato
    std::optional<RigaListaMov> vaso;                      // VasoAccodato
    double Contenuto_Calcolato = 0;
};
// The click of a combo on a line: scelta is its vessel, nullptr for the empty line. Nothing
// while In_Caricamento is 1.
SceltaContenitore Lista_Rec_Click(const ContestoHost& contesto,
                                  const FinestraPerContenitori& finestra, qint16 In_Caricamento,
                                  const RigaContenitore* scelta);

// Leaving a combo in multi-vessel mode (nullopt in movement mode): the codes of the list's
// vessel lines joined by "|". A code that repeats gives the message, the focus goes to the
// list and the combo keeps its text; otherwise the combo's text is emptied.
struct EsitoVasiScelti {
    QString Vasi_Scelti;
    QString messaggio;
    bool focusSuLista = false;
    bool svuotaTestoCombo = false;
};
std::optional<EsitoVasiScelti> Lista_Rec_LostFocus(const FinestraPerContenitori& finestra,
                                                   const std::vector<RigaListaMov>& righe);

struct ClickMovimento {
    enum class Azione { Nessuna, RigaSvuotata, Articolo };
    Azione azione = Azione::Nessuna;
    // RigaSvuotata: the line to empty; the focus then goes to the slot's combo.
    int riga = -1;
    // Articolo: the article into Cod_Art of the slot, shown with Visualizza_Articolo.
    QString Cod_Art;
    // Wine bottling: the linked article (Genera_Art_Collegato from Art_Scarico(0) and Cod_Art)
    // goes into Cod_Art_0, which takes the focus.
    bool articoloCollegato = false;
};
ClickMovimento List_Mov_Click(const FinestraPerContenitori& finestra, qint16 In_Caricamento,
                              qint16 Ind_Operazione, const std::vector<RigaListaMov>& righe,
                              int indice);

// Double click of a list: in multi-vessel mode the list and the combo's text are emptied
// (true); nothing in movement mode.
bool List_Mov_DblClick(const FinestraPerContenitori& finestra, qint16 In_Caricamento);

// After the vessel window opened from a slot's tank has closed, with the code it was opened on
// and the code it answered: nullopt when they are the same (nothing changes); otherwise the
// combos are refilled and this is the line to choose in the slot's combo, refilled in
// `modello`: the first vessel for an empty answer, the answer's line, or the empty line 0 when
// the refilled list does not hold the answer (another sector, or filtered out by depot) or
// holds no vessel at all.
std::optional<int> lineaDopoFinestraRecipienti(const ModelloContenitori& modello,
                                               const QString& codiceInviato,
                                               const QString& risposta);
