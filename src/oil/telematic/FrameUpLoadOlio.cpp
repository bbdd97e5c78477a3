/*
 * Resets the run state's file fields and returns a default FrameUpLoad, everything closed.
 */
#include "oil/telematic/FrameUpLoadOlio.h"

namespace Olio {

FrameUpLoad Abilita_UpLoad(StatoRegistroOlio& stato) {
    stato.Pos_Dep_UpLoad = 0;
    stato.A_Scelta = false;
    stato.Nota.clear();
    stato.Nomi_File_UpLoad = {};
    return FrameUpLoad{};
}

} // namespace Olio
