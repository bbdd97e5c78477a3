#pragma once

// What the row procedures of the cellar register read of a run and of its pass, besides the
// window state (StatoRegistroCantina), and the amounts they hand back for the run's totals.

#include <QString>

// The choices of the run ("&Ok" of the register window) and the depot of the pass.
struct PassataRegistro {
    static constexpr qint16 kProva = 0;
    static constexpr qint16 kDefinitiva = 1;
    static constexpr qint16 kControllo = 2;
    static constexpr qint16 kDisponibilita = 3;

    qint16 Tstampa = kProva;
    bool Stampa_Tutti_Dep = false;
    bool Genera_Files = false;
    bool Solo_GIIN = false;
    bool Solo_Riepilogo = false;
    bool Solo_Intra = false;
    bool St_Des_Art = false;
    bool St_Riga_2 = false;
    bool RiStampa = false;
    QString CodDepSel;       // the depot of the pass, three characters
    qint32 Ult_Riga_Def = 0; // the last register row of the pass's progress row

    bool controllo() const { return Tstampa == kControllo; }
    bool definitiva() const { return Tstampa == kDefinitiva; }
};

// A quantity for one cell of the run's category tables: the row's depot (by code, also when
// it is not in the depot list) and the category position (from 1).
struct ApportoCategoria {
    enum class Tabella {
        Progr_Carichi,
        Progr_Scarichi,
        Progr_Saldo_Iniziale,
        Progr_Rettifica_Saldo
    };

    Tabella tabella = Tabella::Progr_Carichi;
    QString cod_dep;
    int Ind_Cat = 0;
    double quantita = 0; // to add to the cell (negative for a correction of a load)

    bool operator==(const ApportoCategoria&) const = default;
};

// The key of a row of XX_PRO_CATVINO.
struct ChiaveTotaleCategoria {
    QString cod_cat;
    QString cod_dep;
    qint16 num_esercizio = 0;

    bool operator==(const ChiaveTotaleCategoria&) const = default;
};
