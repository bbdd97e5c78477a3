#pragma once

// How the chosen definition and the period box reshape the print window, apart from its
// widgets: the controls these rules touch are plain values, which the window reads before and
// writes back after. A program change of Saldi_Da_Mov, Solo_Cli_For or Solo_Agente runs the
// box's own click rule, as the user's click does, and only when the value changes.

#include "core/DateVuote.h"
#include "prints/parametric/state/StatoStampeParametriche.h"
#include "suitedb/DefinizioneStampa.h"
#include "suitedb/ParametriStampeArticoli.h"

#include <QString>

#include <array>

namespace StampeParametriche {

inline const QString kEscludiEsistenzaZero = QStringLiteral("Escludi Articoli  Esistenza = 0");
inline const QString kSuggerimentoEsistenzaZero =
    QStringLiteral("Esclude dalla stampa gli articoli con esistenza = a 0");
inline const QString kEscludiNonAssegnati = QStringLiteral("Escludi Articoli non assegnati");
inline const QString kSuggerimentoNonAssegnati =
    QStringLiteral("Esclude dalla stampa gli articoli non movimentati in assegnazioni.");

struct SelezioniStampa {
    bool Saldi_Da_Mov = false;
    bool Stampa_Mov_Mag = false;
    bool Solo_Val_Merce_Negativa = false;
    bool Solo_Cli_For = false;
    bool Solo_Agente = false;
    bool Escludi_Art_Es_0 = false;
    bool Ok_Es_Pre = false;
    QString didascaliaEscludi = kEscludiEsistenzaZero;
    QString suggerimentoEscludi = kSuggerimentoEsistenzaZero;
    // The options only record "007" sets.
    bool St_Art_Obso = false;
    bool St_Qta_x_Pezzatura = false;
    bool Solo_Art_Con_CatVino = false;
    bool St_a_Scelta = false;
    bool Ord_x_Desc = false;
    QString Gruppo;

    QString Anno_Sel;
    QString TData = kMascheraDataVuota;
    QString TDataF = kMascheraDataVuota;

    QString Tp_CF;
    QString Codice_CF;
    QString Ra_Soc;
    std::array<QString, 2> Codice_Na_Gr{}; // nation, group
    std::array<bool, 2> Na_Gr_Esclusa{};
    std::array<bool, 2> esclusioneNaGrAperta{};
    QString Codice_Ag;
    QString Ra_Soc_Ag;
    QString Serie_Doc;
    QString Stato_Doc;

    // The period and the movement selections (TData, TDataF, Stampa_Mov_Mag,
    // Solo_Val_Merce_Negativa, Anche_val_0, the frame Altre_Sel3 with its boxes, Serie_Doc,
    // Stato_Doc).
    bool movimentiAperti = false;
    // Codice_CF, Tp_CF, the nation and group codes and their captions.
    bool cliForAperto = false;
    // Tp_Ag and Codice_Ag.
    bool agenteAperto = false;
    bool docSelAperto = false;
    bool omaggiSelAperto = false;
    // The frames Altre_Sel1 and Altre_Sel2 and Ok_Es_Pre.
    bool altreSelAperte = true;
};

// The period by Saldi_Da_Mov: ticked, the movement selections open and, when TDataF shows no
// date, the whole year of Anno_Sel; unticked, no period and the movement selections emptied and
// closed.
void Imposta_Date(StatoFrmZqQXSTAR& stato, SelezioniStampa& s);
// The customer and supplier row by Solo_Cli_For: open (the kind "C" when it is neither "C" nor
// "F"), or closed and emptied.
void Abilita_Sel_Cli_For(SelezioniStampa& s);
// The agent by Solo_Agente: open, or closed with its code and name emptied.
void Solo_Agente_Click(SelezioniStampa& s);

// Program changes of the boxes, each running the box's click rule when its value changes.
void impostaSaldiDaMov(StatoFrmZqQXSTAR& stato, SelezioniStampa& s, bool spuntata);
void impostaSoloCliFor(SelezioniStampa& s, bool spuntata);
void impostaSoloAgente(SelezioniStampa& s, bool spuntata);

// Applies the chosen definition: its codes and widths, its price lists, the flags its codes
// ask, the basis of the cost of goods sold, and the boxes and frames they open, walking the
// codes in their order.
void Attiva_Stampa_Scelta(StatoFrmZqQXSTAR& stato, SelezioniStampa& s,
                          const DefinizioneStampa& definizione);

// Record "007" applied once the list of definitions is filled with numeroStampe names: the
// options' boxes, the decimals and the separator line, the default group, and the period by the
// record's balances from the movements. Returns the position to choose in the list: the
// record's default print when the list has it, else the first; -1 for an empty list. The
// definition chosen is applied after it, so that its codes decide the period.
int applicaOpzioniStampe(StatoFrmZqQXSTAR& stato, SelezioniStampa& s,
                         const ParametriStampeArticoli& opzioni, int numeroStampe);

} // namespace StampeParametriche
