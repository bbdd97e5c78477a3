#pragma once

#include "shell/Avvio.h"

// The start of the menu without the connection and company windows: both pass at once.
class AvvioDirettoAccise final : public FinestreAvvio {
public:
    bool mostraParConn(StatoSuite&) override { return true; }
    bool mostraSceAzi(StatoSuite&) override { return true; }
};
