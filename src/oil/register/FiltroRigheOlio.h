#pragma once

// The row steps a scan calls before it hands a row on: the movement filter and the numbering
// of the row's operation. The register's implementation is Filtra_Movimenti with its checks.

#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/ValoriScansioneOlio.h"
#include "platform/Fallimento.h"

#include <QStringList>

#include <vector>

namespace Olio {

// What a step of the filter gives back. It shows nothing: the scan shows its failures, in
// their order, and then its warnings, before it goes on.
struct EsitoFiltroOlio {
    qint16 Salta = 0;      // 0 the row is accepted, 1 skipped
    bool prosegue = false; // the row goes on to the filter's second step
    std::vector<Fallimento> fallimenti;
    QStringList avvisi;
};

class FiltroRigheOlio {
public:
    virtual ~FiltroRigheOlio() = default;
    // Sets valori.St, Tp_Doc and Lib_Doc; may save the row as the pending unload
    // (valori.Riga_Scar, Nota_su_scarico). A change to the row in the database is mirrored on
    // riga. A filter whose answer needs more than one step answers prosegue: the scan shows
    // what the first step gave back and calls Prosegui_Filtro for the rest.
    virtual EsitoFiltroOlio Filtra_Movimenti(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                             MovimentoOlio& riga, ValoriScansioneOlio& valori) = 0;
    virtual EsitoFiltroOlio Prosegui_Filtro(StatoRegistroOlio&, ServiziRegistroOlio&,
                                            MovimentoOlio&, ValoriScansioneOlio&) {
        return {};
    }
    // The operation number of the row within its movement date (Num_Op_UpLoad).
    virtual void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga) = 0;
};

} // namespace Olio
