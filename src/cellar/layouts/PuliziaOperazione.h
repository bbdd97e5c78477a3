#pragma once

// The reset of the cellar operation under way, as values: the controls it empties, closes or
// hides (a LayoutControlli to apply) and the window state it resets (copied by the window).
//
//     const PuliziaOperazione p = Pulisci_Campi_Operazione(olio, stato.Op_Olio_Corrente);
//     applicaLayout(finestra, p.layout);
//     p.stato.applica(stato);   // or copy its members one by one

#include "cellar/layouts/LayoutControlli.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The window state after a reset. Gest_Lotti and Obbligo_Lotto are reset for the load and
// unload frames (0 and 1) only: the third frame keeps its values.
struct StatoPulito {
    QString Op_Olio_Corrente;
    QString Tipo_Cli_For;
    QString Origine_Cli_For;
    qint32 Prg_Mov_Stampa = 0;
    std::array<QString, 3> Vasi_Scelti;
    std::array<double, 3> Contenuto_Mostrato{};
    std::array<qint16, 2> Gest_Lotti{};
    std::array<qint16, 2> Obbligo_Lotto{};

    // Copies the values into a window state with members of the same names.
    template <typename Stato> void applica(Stato& stato) const {
        stato.Op_Olio_Corrente = Op_Olio_Corrente;
        stato.Tipo_Cli_For = Tipo_Cli_For;
        stato.Origine_Cli_For = Origine_Cli_For;
        stato.Prg_Mov_Stampa = Prg_Mov_Stampa;
        for (int i = 0; i < 3; ++i) {
            stato.Vasi_Scelti[i] = Vasi_Scelti[i];
            stato.Contenuto_Mostrato[i] = Contenuto_Mostrato[i];
        }
        for (int i = 0; i < 2; ++i) {
            stato.Gest_Lotti[i] = Gest_Lotti[i];
            stato.Obbligo_Lotto[i] = Obbligo_Lotto[i];
        }
    }
};

struct PuliziaOperazione {
    LayoutControlli layout;
    StatoPulito stato;
};

// Empties the operation under way. olio: the window's sector is oil; opOlioInVigore: the
// Op_Olio_Corrente the reset finds (with product letter "O" the oil sector keeps the article
// codes). Keeps the dates DT_0 to DT_3, the depot, the document type, Contr_11, the ageing
// batch Num_Doc_4 and the ageing ticks.
PuliziaOperazione Pulisci_Campi_Operazione(bool olio, const QString& opOlioInVigore);

// Empties both party boxes.
LayoutControlli Pulisci_Cli_For();

// Closes and empties the DOP/IGP fields and hides their frame (not the note Nota_2).
LayoutControlli Pulisci_Frm_Dop();
