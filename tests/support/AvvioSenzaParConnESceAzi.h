#pragma once

#include "shell/Avvio.h"

// The start-up windows of a test on a company already set up: the connection parameters and
// the company choice pass without showing anything.
class AvvioSenzaParConnESceAzi final : public FinestreAvvio {
public:
    bool mostraParConn(StatoSuite&) override { return true; }
    bool mostraSceAzi(StatoSuite&) override { return true; }
};
