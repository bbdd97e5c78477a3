#pragma once

// What a check of the cellar operation window hands back: whether the click ends here and
// where the focus goes. The message has been shown already; what the window must show anew
// (corrected quantities, notes, the annotation store ...) is in the operation value.
//
//   const EsitoValidazioneCantina e = Cmd_OK_Vino(contestoHost(contesto), op);
//   if (e.fermata() && !e.fuoco.isEmpty()) vaiA(e.fuoco); // a control of Q_G_PROD by name

#include <QString>
#include <QtGlobal>

struct EsitoValidazioneCantina {
    // 1: a check refused the operation, the user answered No or a reader failed (already
    // reported); 0: go on with the posting.
    qint16 stop = 0;
    // The control to focus after a stop, by its name ("Qta_0", "Lista_Rec_1", "Nota_0" ...);
    // "" after a reported database error.
    QString fuoco;

    bool fermata() const { return stop != 0; }
};
