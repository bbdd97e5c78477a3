#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// What a window is opened for. The menu hands each window a copy of its last values; a window
// that opens another modally gives it one of its own, with a request. The window keeps its copy
// for its whole life.
struct Apertura {
    qint16 Variante_Menu = 0;
    QString Tipo_Lavoro;             // "00" wine, "01" oil, ...
    qint16 Tipo_Lista = 0;           // lookup list kind asked of the window
    QString Filtro_Lista;            // lookup list request
    QString Chiave_Documento_Stampa; // document preset for the document prints
    QVariant richiesta;              // anything else the opener asks of the window
};
