#pragma once

// The telematic part of the oil register window and the folders of a register run.
//
//   const Olio::FrameUpLoad f = Olio::Abilita_UpLoad(stato);   // the files are off
//   if (Olio::Verifica_Esistenza_Path_Archivi(dialoghi, titolo, stato.Path_UpLoad,
//                                             stato.Deposito_Corrente) != 0) stop the run;

#include "oil/register/StatoRegistroOlio.h"

#include <QString>

class Dialoghi;

namespace Olio {

// The controls of the frame "Generazione del File Telematico" as the set-up leaves them.
struct FrameUpLoad {
    bool aScelta = false;            // A_Scelta ticked
    bool aSceltaAperta = false;      // A_Scelta enabled
    bool dtUploadAperto = false;     // DT_Upload enabled and white
    bool notaAperta = false;         // Nota enabled and white
    QString nota;                    // the text Nota keeps
    std::array<QString, 2> nomiFile; // Nome_File_upload(1) and (2)

    bool operator==(const FrameUpLoad&) const = default;
};

// The set-up with the telematic files switched off (Genera_File_UpLoad not ticked): no depot
// slot, no file names, A_Scelta cleared, DT_Upload and Nota closed and the note emptied.
FrameUpLoad Abilita_UpLoad(StatoRegistroOlio& stato);

// Mode 0: the folder of the telematic files and its subfolder of the depot, created with their
// missing parents. 0 when both exist; 1 after the message (the window's caption as title) when one
// cannot be created: the run stops before it opens anything.
qint16 Verifica_Esistenza_Path_Archivi(Dialoghi& dialoghi, const QString& titolo,
                                       const QString& pathUpLoad, const QString& deposito);

} // namespace Olio
