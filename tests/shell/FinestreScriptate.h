#pragma once

#include "core/StatoSuite.h"
#include "shell/Avvio.h"

#include <QStringList>

#include <functional>

// Start-up windows for tests: each call records its name and runs what the user would do.
class FinestreScriptate final : public FinestreAvvio {
public:
    std::function<bool(StatoSuite&)> parConn = [](StatoSuite&) {
        return true;
    };
    std::function<bool(StatoSuite&)> sceAzi = [](StatoSuite&) {
        return true;
    };
    QStringList chiamate;

    bool mostraParConn(StatoSuite& stato) override {
        chiamate << QStringLiteral("Par_Conn");
        return parConn(stato);
    }
    bool mostraSceAzi(StatoSuite& stato) override {
        chiamate << QStringLiteral("Sce_Azi");
        return sceAzi(stato);
    }
};
