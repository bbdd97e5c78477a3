#pragma once

// What every register window hands to its run besides its own selections; the run's request
// takes it as its base:
//
//   struct RichiestaRegistroXxx : SceltaFinestraRegistro { ...own selections... };

#include <QString>
#include <QtGlobal>

struct SceltaFinestraRegistro {
    qint16 Tstampa = 0;     // the kind of print: 0 trial, 1 final, 2 control, ...
    qint16 dispositivo = 1; // Dispositivo::Stampa, Video or File
    QString TData;          // the texts of the period boxes, "dd/mm/yyyy"
    QString TDataF;
    QString Anno_Sel;
    QString titolo; // the window's caption, title of its messages
};
