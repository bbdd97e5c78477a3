#pragma once

#include "core/Connessioni.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"

#include <QString>

class Desktop;
class Dialoghi;
class PasswordVault;

// The state the whole suite shares, in one place: settings, connections, the printing state
// and the texts of the title and status panel. What a window was opened for is not here: each
// window keeps its own opening record (ContestoFinestra).
struct StatoSuite {
    StatoSuite(Dialoghi& dialoghi, Desktop& desktop, const PasswordVault& cassaforte,
               QString fileImpostazioni)
        : dialoghi(dialoghi), desktop(desktop), cassaforte(cassaforte),
          fileImpostazioni(std::move(fileImpostazioni)) {}

    Dialoghi& dialoghi;
    Desktop& desktop;
    const PasswordVault& cassaforte;
    const QString fileImpostazioni;

    ParametriGenerali parametri;
    Connessioni connessioni;

    // Printer settings and output device of the run; printing windows take it by reference.
    StatoStampa stampa{dialoghi, desktop, fileImpostazioni};

    QString testoVersione;
    QString testoDataRilascio;
    QString Testo_Azienda; // status-panel text: company name, server and database
};
