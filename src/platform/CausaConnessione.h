#pragma once

#include "platform/DbError.h"

// Why a connection to SQL Server did not open, as far as the ODBC driver manager's or the
// driver's error tells (FreeTDS and Microsoft's driver); Ignota for any other error, and for
// every error of the embedded engine.
enum class CausaConnessione {
    Ignota,
    LoginRifiutato,        // the server refused the login (18456)
    ServerIrraggiungibile, // no server answered: name, instance, port or network
    DriverMancante,        // the driver or the DSN is not registered, or its library is missing
    DatabaseMancante,      // the login cannot open the database (4060)
};

CausaConnessione causaConnessione(const DbError& errore);
