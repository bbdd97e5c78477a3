#include "exchange/ledger_transfer/Tab_Expo.h"

// The code list has no print yet: the column stays empty.
void aggiungiStampaTab_Expo(Tab_Expo&) {}
