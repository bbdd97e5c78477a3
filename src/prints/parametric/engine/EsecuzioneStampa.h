#pragma once

// One run of the parametric print: the checks of the selections in their order, the
// confirmations, the output device, the article scan, the grand totals with the trailer lines,
// the closing messages and the reset of the run state.

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

struct ContestoStampa;

// Where the print goes, as the window's option buttons say.
inline constexpr int kNessunaUscita = -1;
inline constexpr int kUscitaStampante = 0;
inline constexpr int kUscitaVideo = 1;
inline constexpr int kUscitaFile = 2;

// What the run takes from the window beyond its selections.
struct ComandoStampa {
    qint16 Lav_Scelta = 0; // the special operation, 0 none
    int dstampa = kNessunaUscita;
    bool For_Excel = false;
    QString nomeStampa; // the chosen definition's entry
    QString titolo;     // the window's caption
};

// The control a stopped run puts the focus on ("" when the run went on).
QString CmdOK_Click(ContestoStampa& c, const ComandoStampa& comando);

// The name the save dialog proposes: "Stampa_Articoli_" and the end of the period (else the
// print date) as yyyymmdd, ".txt" or ".xlsx".
QString nomeFileStampaArticoli(const ContestoStampa& c, bool cartella);

} // namespace StampeParametriche
