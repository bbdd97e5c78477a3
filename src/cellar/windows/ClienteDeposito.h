#pragma once

// The customer a depot holds goods for (Cod_Cli_Deposito), set each time a depot is confirmed.
//
//   stato.Cod_Cli_Deposito = Leggi_Cli_Deposito(contestoHost(contesto), settore,
//   ui.Cod_Dep).valore;

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"

#include "hostdb/Esito.h"

#include <QString>

// In wine, the customer code kept in the fax field (trimmed) of a depot of kind 1 whose goods
// belong to others (flg_prop_merce 0); "" otherwise, and always in oil; "" with the failure of
// the read, unreported.
Lettura<QString> Leggi_Cli_Deposito(const ContestoHost& contesto, SettoreCantina settore,
                                    const QString& codiceDeposito);
