#pragma once

// The telematic part of the oil register window: the frame "Generazione del File Telematico".
//
//   const Olio::FrameUpLoad f = Olio::Abilita_UpLoad(stato);   // the files are off

#include "oil/register/StatoRegistroOlio.h"

#include <QString>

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

} // namespace Olio
