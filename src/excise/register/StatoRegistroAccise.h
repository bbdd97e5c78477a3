#pragma once

// State of one run of the excise register: set by the register window at load and by its run,
// read and added to by the scan, the selection, the register line and the Interchange and
// W-DAA routines. Amounts are exact cents.

#include "core/DecimaleFisso.h"
#include "excise/telematic/RigheWdaa.h"
#include "suitedb/AliquoteAccise.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct StatoRegistroAccise {
    // Position of the excise register in a row's printed-flags string (1-based).
    static constexpr int PosInd = 6;
    // The character at `posizione` (0-based, below 15) of a row's printed flags, read as fifteen
    // characters: the flags, then zeros.
    static QChar flagStampato(const QString& flags, int posizione) {
        return posizione < flags.size() ? flags.at(posizione) : QChar(u'0');
    }

    int Rettifica = 0; // 0 register mode, 1 rectification mode
    int RiStampa = 0;  // 1 when the user chose to print again a period printed in final
    std::int32_t Ult_Riga = 0;
    // Rows of this run that took a new number, and register rows built in this run.
    std::int32_t PMovMag = 0;
    std::int32_t Num_Opz = 0;
    Importo Cauzione_Ult_Stampa;
    Importo Var_Cauzione;
    // 0 the day's guarantee "Carico", 1 its "Scarico", 2 the duty of the current movement.
    std::array<Importo, 3> Totali_Operazione{};
    // Nation of the current head's party: code, area ("1" EU, "2" outside, "0" unknown), ISO.
    QString Cod_Naz_Cliente;
    QString Area_Naz_Cliente = QStringLiteral("0");
    QString Iso_Naz_Cliente;
    // Rate per hectolitre of the current row, 0 when none.
    AliquotaAccisa Val_Accisa_Mov;
    int Sel_Sogg_Accisa = 5; // 5 the customer, 8 the different destination
    // The excise code of the different destination when Sel_Sogg_Accisa is 8, as read.
    QString Testo_Scambio;
    QString UltimaData; // yyyymmdd, "" before the first day
    std::int32_t Num_Rec = 0;
    std::int32_t N_Rec_C = 0;
    std::int32_t N_Rec_F = 0;
    // Keys already warned about in the run log, each followed by "|".
    QString Codici_Segnalati;
    // Parties and articles already written to the W-DAA files in this run.
    ListeCodiciWdaa Liste_Codici_WDAA;
    // Register rows of the current movement so far (returns included).
    int Pr_Righe = 0;

    // From campo_10 of record "004".
    QString Causale_Rientro_DAA;
    QString Causale_Uscita_DAA;
    QString Causale_Scarico_Fissa;
    QString Tipo_Movimentazione = QStringLiteral("P");
    int N_Campo_Cod_Accisa = 0;
    int N_Campo_Causale = 0;
    int Ok_Interchange = 0;
    double Perc_Accisa = 0;
    double Arrotondamento = 0;
    int No_Accisa_Omaggi = 0;

    // From record "002" (cellar register) and "009" (oil).
    QString Grp_Mer_Olio;
    QString Cat_Art;
    QString Grp_Mer;

    // The note of rectifications (field CN22 of the window), as typed.
    QString Nota;

    // 0 the Interchange file, 1-3 "Anagrafe.txt", "Articoli.txt", "DAA.txt".
    std::array<QString, 4> Nome_File_Export;
    // Where the run writes them: their delivery's temporary names, else the same paths.
    std::array<QString, 4> File_Scritti;
    QString Nome_File_Tmp;

    // The register number of the current row.
    std::int32_t rigaCorrente() const { return Ult_Riga + PMovMag; }
    // The guarantee balance after the rows built so far.
    Importo saldo() const { return Cauzione_Ult_Stampa + Var_Cauzione; }
};
