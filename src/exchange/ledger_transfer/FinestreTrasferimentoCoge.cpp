/*
 * Ties each window name to a factory that creates a new window at every call, passing no parent
 * and returning the bare pointer.
 */
#include "exchange/ledger_transfer/FinestreTrasferimentoCoge.h"

#include "exchange/ledger_transfer/Expo_Dat.h"
#include "exchange/ledger_transfer/Tab_Expo.h"

void registraFinestreTrasferimentoCoge(const RegistraFinestra& registra) {
    registra(kFinestraExpo_Dat,
             [](const ContestoFinestra& contesto) { return new Expo_Dat(contesto); });
    registra(kFinestraTab_Expo,
             [](const ContestoFinestra& contesto) { return new Tab_Expo(contesto); });
}
