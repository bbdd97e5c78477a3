#pragma once

// State of one run of the excise register: set by the register window at load and by its run,
// read and added to by the Interchange and W-DAA routines.

#include "excise/telematics/RigheWdaa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct StatoRegistroAccise {
    // Position of the excise register in a row's printed-flags string (1-based).
    static constexpr int PosInd = 6;

    int Rettifica = 0; // 0 register mode, 1 rectification mode
    int RiStampa = 0;  // 1 when the user chose to print again a period printed in final
    std::int32_t Ult_Riga = 0;
    std::int32_t PMovMag = 0;
    double Cauzione_Ult_Stampa = 0;
    double Var_Cauzione = 0;
    // 0 the day's guarantee "Carico", 1 its "Scarico", 2 the duty of the current movement.
    std::array<double, 3> Totali_Operazione{};
    QString Iso_Naz_Cliente;
    int Sel_Sogg_Accisa = 5; // 5 the customer, 8 the different destination
    QString UltimaData;      // yyyymmdd, "" before the first day
    std::int32_t Num_Rec = 0;
    std::int32_t N_Rec_C = 0;
    std::int32_t N_Rec_F = 0;
    QString Codici_Segnalati;
    // Parties and articles already written to the W-DAA files in this run.
    ListeCodiciWdaa Liste_Codici_WDAA;
    // Register rows of the current movement so far (returns included).
    int Pr_Righe = 0;

    // From campo_10 of record "004".
    QString Causale_Rientro_DAA;
    QString Causale_Scarico_Fissa;
    QString Tipo_Movimentazione = QStringLiteral("P");
    int N_Campo_Cod_Accisa = 0;
    int N_Campo_Causale = 0;
    int Ok_Interchange = 0;

    // The note of rectifications (field CN22 of the window).
    QString Nota;

    // 0 the Interchange file, 1-3 "Anagrafe.txt", "Articoli.txt", "DAA.txt".
    std::array<QString, 4> Nome_File_Export;
    QString Nome_File_Tmp;

    // The register number of the current row.
    std::int32_t rigaCorrente() const { return Ult_Riga + PMovMag; }
};
