#pragma once

#include "core/ApriFinestre.h"

// The windows of the ledger transfer, under the names the menu items and the other windows
// open: Expo_Dat ("&Trasferimento Coge ", "&Export Movimenti Prima Nota per Ostraweb") and
// Tab_Expo ("&Gestione Tabelle di collegamento", "&Gestione Tabelle").
void registraFinestreTrasferimentoCoge(const RegistraFinestra& registra);
