#pragma once

// The row steps a scan calls before it hands a row on: the movement filter and the numbering
// of the row's operation. The register's implementation is Filtra_Movimenti with its checks.

#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/ValoriScansioneOlio.h"

namespace Olio {

class FiltroRigheOlio {
public:
    virtual ~FiltroRigheOlio() = default;
    // 0 the row is accepted, 1 skipped. Sets valori.St, Tp_Doc and Lib_Doc; may save the row
    // as the pending unload (valori.Riga_Scar, Nota_su_scarico). A change to the row in the
    // database is mirrored on riga.
    virtual qint16 Filtra_Movimenti(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    MovimentoOlio& riga, ValoriScansioneOlio& valori) = 0;
    // The operation number of the row within its movement date (Num_Op_UpLoad).
    virtual void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga) = 0;
};

} // namespace Olio
