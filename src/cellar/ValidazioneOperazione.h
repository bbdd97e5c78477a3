#pragma once

// The checks of "&Genera Movimenti" by the sector of the window's own opening record, never
// by the work mode of the moment.
//
//   op.settore = settoreDi(contesto.tipoLavoro());
//   const EsitoValidazioneCantina e = Valida_Operazione_Cantina(contestoHost(contesto), op);

#include "cellar/DatiOperazioneCantina.h"
#include "cellar/EsitoValidazione.h"
#include "hostdb/ContestoHost.h"

// Cmd_OK_Vino for SettoreCantina::Vino, Cmd_OK_Olio otherwise.
EsitoValidazioneCantina Valida_Operazione_Cantina(const ContestoHost& contesto,
                                                  DatiOperazioneCantina& op);
