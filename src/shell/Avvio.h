#pragma once

#include <functional>

struct StatoSuite;

// The modal windows that the start-up and the company change show.
class FinestreAvvio {
public:
    virtual ~FinestreAvvio() = default;
    // Connection parameters; false when the program must end (parameters left incomplete).
    virtual bool mostraParConn(StatoSuite& stato) = 0;
    // Company choice; false when the user ended the program there.
    virtual bool mostraSceAzi(StatoSuite& stato) = 0;
};

// The start-up of the suite and the company change, without any window of their own.
class Avvio {
public:
    enum class Esito { Pronto, Termina };

    // Checks run for the company after its connections are open (the wine-module upgrade);
    // false ends the program.
    using ControlliAzienda = std::function<bool(StatoSuite&)>;

    static constexpr int kTentativiRiapertura = 3;

    Avvio(StatoSuite& stato, FinestreAvvio& finestre, ControlliAzienda controlli = {});

    // Start-up steps 2 to 12 (the window sets its title and panel from the state).
    Esito esegui();
    // Company change: connections closed, company choice, settings, connections, steps 7-12.
    Esito cambiaAzienda();
    // Connection parameters from the menu: connections closed, Par_Conn, connections reopened.
    Esito parametriConnessione();
    // Closes the company connections (the main window's unloading).
    void chiudi();

private:
    bool leggiImpostazioni();
    bool passiAzienda(); // steps 7 to 10
    void riapriConnessioni();

    StatoSuite& stato_;
    FinestreAvvio& finestre_;
    ControlliAzienda controlli_;
};
