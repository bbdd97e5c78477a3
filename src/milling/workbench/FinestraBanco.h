#pragma once

// What the workbench's logic needs of its window besides the panel and the state: its own
// mode and depot (never the application's), the title of its messages, the year of its
// document numbering, the search period and the lookup list.

#include "lookup/RichiestaLista.h"
#include "milling/workbench/AddebitoBanco.h"

#include <QString>

#include <functional>

struct FinestraBanco {
    qint16 variante = 0; // 0 milling management, 1 deferred invoicing
    QString deposito;    // the depot of the window's depot box, three characters
    QString titolo;
    qint16 Anno_Lavoro = 0;
    QString Densita_Olio;
    QString Data_Iniziale_Sel; // yyyymmdd
    QString Data_Finale_Sel;
    // The value of the settings key Tipo_Ordinamento, for the milling run.
    qint16 Tipo_Ordinamento = 0;
    // Opens the lookup list: the chosen line or "".
    std::function<QString(const RichiestaLista&)> lista;

    Molitura::FinestraAddebito addebito() const { return {variante, deposito, titolo}; }
};
