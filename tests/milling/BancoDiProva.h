#pragma once

// The milling workbench as the batch runs set it up: depot 000, year 2024, the document types
// loaded, and the search of November 2024 over the olive and processing types.

#include "core/ParametriCondivisi.h"
#include "milling/workbench/BancoMolitura.h"
#include "milling/workbench/ParametriBanco.h"

namespace BancoDiProva {

inline void prepara(BancoMolitura& b, const ContestoHost& host, ParametriCondivisi& parametri) {
    b.finestra.deposito = QStringLiteral("000");
    b.finestra.titolo = QStringLiteral("Molitura");
    b.finestra.Anno_Lavoro = 2024;
    b.finestra.Densita_Olio = QStringLiteral("0,916");
    Carica_Lista_TipiDoc(host, parametri, b.stato, QStringLiteral("  /  /    "), {});
}

inline SelezioniRicerca novembre2024() {
    SelezioniRicerca sel;
    sel.Data_Iniziale_Sel = QStringLiteral("20241101");
    sel.Data_Finale_Sel = QStringLiteral("20241130");
    sel.deposito = QStringLiteral("000");
    sel.tipiSelettore = {QStringLiteral("A1"), QStringLiteral("T1")};
    return sel;
}

} // namespace BancoDiProva
