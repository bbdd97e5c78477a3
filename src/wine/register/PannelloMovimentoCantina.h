#pragma once

#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/RigaPannelloRegistro.h"

#include <QString>

// The panel line of a movement row the cellar register is reading.
inline QString testoPannelloCantina(const TestataRegistro& testa,
                                    const RigaMovimentoRegistro& riga) {
    return Prepara_Riga_Pannello({riga.ind_tiporiga.value_or(QString()), riga.Cod_Art,
                                  testa.Des_Num_Doc.value_or(QString()), testa.sig_serie_doc,
                                  testa.Dat_Doc});
}
