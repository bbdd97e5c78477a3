#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The shared array of the fields of the last parameter record read (element 0 = campo_01).
using VettoreParametri = std::array<QString, 16>;

// What a window hands to the lookup list: the kind, its filter and the few other values that
// some kinds read. Callers fill it; the reply is the chosen line or "".
struct RichiestaLista {
    qint16 Tipo_Lista = 0;
    QString Filtro_Lista;
    QString Testo_Scambio;       // kind 28: the depot whose lot stock is shown, "" for none
    QString Cod_Op_Olio_Ammessi; // kind 27: admitted operation codes in slots of three
    QString Cod_Rec_Corrente;    // kind 17: the production parameter record in use
    VettoreParametri Vettore_Parametri{}; // kind 17: the array as the caller holds it
    QString Tipo_Lavoro;                  // kind 15: "00" wine, "01" oil
};
