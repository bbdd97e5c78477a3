#pragma once

// The fill display of a vessel slot of the cellar operation window (labels, tank, overflow
// strip, warnings) and the click on its tank, which opens the vessel table Q_TB_REC.
//
//   RichiestaBotte r;  r.slot = 1;  r.base = stato.Contenuto_Mostrato[1];  r.variazione = ...;
//   r.capacita = vaso.capacita;  r.altezzaPiena = stato.Altezza_Barra;  r.codice = vaso.codice;
//   const DisegnoBotte d = Visualizza_Botte(r);
//   if (d.Capacita) Capacita_1->setText(*d.Capacita);  ...  Capacita_3->setText(d.Contenuto);
//   Rec_Vuo_1->impostaRiempimento(d.riempimento.altezzaRiempita);
//   Per_Vuo_1->Visualizza_Perdita(d.livelloPerdita);
//   if (!d.messaggio.isEmpty()) dialoghi.informazione(d.messaggio, windowTitle());
//   after a refresh from the movements: stato.Contenuto_Mostrato[1] = d.livello;
//
// The tank is clickable (SerbatoioVaso::setCliccabile) once finestre.registrata(kQ_TB_REC).
// Its click:
//   std::optional<EsitoClickContenitore> e;
//   { const auto guardia = regole.guardia(); e = Click_Su_Contenitore(finestre, {...}, this); }
//   if (e && e->ricaricaLista) { reload the combos (Leggi_Lista_Contenitori), then choose
//       lineaDopoQ_TB_REC(e->codice, codes of the reloaded lines) in the slot's combo and run
//       its click. }

#include "cellar/validation/SettoreCantina.h"
#include "core/Apertura.h"
#include "core/RiempimentoVaso.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <optional>

class ApriFinestre;
class QWidget;

// Names of the labels of a slot (0, 1, 2): capacity Capacita_0, _1, _5; content Capacita_2,
// _3, _4.
QString etichettaCapacita(qint16 slot);
QString etichettaContenuto(qint16 slot);

struct RichiestaBotte {
    SettoreCantina settore = SettoreCantina::Vino;
    qint16 Vis_in_Kg = 0;
    qint16 Vis_Lot_su_Cap = 0;
    qint16 Obbligo_Botte = 0; // always 0 in the oil sector
    double Densita_Olio = 0;  // kilograms per litre
    double base = 0;          // Contenuto_Mostrato of the slot
    double variazione = 0;    // the change the content gets
    double capacita = 0;      // litres in wine, kilograms in oil
    int altezzaPiena = 0;     // Altezza_Barra
    int larghezzaPiena = 0;   // Larghezza_Barra
    QString codice;           // the vessel, for the messages
};

struct DisegnoBotte {
    // Texts of the labels, right-aligned in at least 8 characters; an empty optional leaves
    // the label or tooltip as it is.
    std::optional<QString> Capacita;
    std::optional<QString> tooltipCapacita;
    QString Contenuto;
    std::optional<QString> tooltipContenuto;
    double valoreContenuto = 0; // the number the content label shows, in the label's unit
    double livello = 0;         // base + change, in the vessel's unit
    RiempimentoVaso riempimento;
    int altezzaCopertura = 0;   // Rec_Pie: full height less the filled height
    int livelloPerdita = 0;     // Visualizza_Perdita: the full width when over capacity, else 0
    int larghezzaCopertura = 0; // Per_Pie: full width less livelloPerdita
    QString messaggio;          // warning, information icon; "" for none
};

// Visualizza_Botte. In oil the base, the change and the capacity are kilograms (the vessels'
// unit); the litre display converts them only for the labels. A content is kept as a number:
// a label never cuts it.
DisegnoBotte Visualizza_Botte(const RichiestaBotte& richiesta);

// --- The vessel table of a slot

inline const QString kQ_TB_REC = QStringLiteral("Q_TB_REC");
inline constexpr qint16 kFinestraChiamata = 9999;

// The request of Q_TB_REC: the year in 1-4, the period's first and last day ("dd/mm/yyyy") in
// 5-14 and 15-24, the depot in 25-27, the vessel code (trimmed, "" for none) from 28.
QString richiestaQ_TB_REC(const QString& Anno_Sel, const QString& DT_2, const QString& DT_3,
                          const QString& Cod_Dep, const QString& codiceVaso);
// The opening record: the window's work mode, kind 9999 and the request.
Apertura aperturaQ_TB_REC(const QString& tipoLavoro, const QString& richiesta);
// The vessel code the window closed on: its reply as text, trimmed ("" for none).
QString codiceRisposta(const QVariant& risposta);
// The lists are reloaded unless the window closed on the vessel handed over.
bool ricaricaDopoQ_TB_REC(const QString& codiceInviato, const QString& codiceRisposta);
// The line of the reloaded combo to choose: 1 for an empty answer, else the line of that
// vessel (codiciLista are the codes of lines 1, 2, ...); 0, the empty line, when the combo
// has no such vessel or none at all.
int lineaDopoQ_TB_REC(const QString& codiceRisposta, const QStringList& codiciLista);

// Opens Q_TB_REC modally through the window opener: the answer's vessel code, or nullopt when
// no window of that name is registered (the tank is then not clickable).
std::optional<QString> apriQ_TB_REC(ApriFinestre& finestre, const QString& tipoLavoro,
                                    const QString& richiesta, QWidget* padre = nullptr);

// What the tank click of a slot reads of the window.
struct RichiestaContenitore {
    QString Tipo_Lavoro; // the window's work mode
    QString Anno_Sel;
    QString DT_2; // "dd/mm/yyyy"
    QString DT_3;
    QString Cod_Dep;
    QString codiceVaso; // the slot's vessel, "" for none
};
struct EsitoClickContenitore {
    QString codice;             // the vessel Q_TB_REC closed on, "" for none
    bool ricaricaLista = false; // reload the lists, then choose lineaDopoQ_TB_REC(codice, ...)
};
// Click_Su_Contenitore: opens Q_TB_REC on the slot's vessel (with the window's loading guard
// around it, set by the caller); nullopt when that window is not registered.
std::optional<EsitoClickContenitore> Click_Su_Contenitore(ApriFinestre& finestre,
                                                          const RichiestaContenitore& richiesta,
                                                          QWidget* padre = nullptr);
