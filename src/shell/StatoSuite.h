#pragma once

#include "shell/Connessioni.h"
#include "shell/Dispositivo.h"
#include "shell/ParametriGenerali.h"
#include "shell/ServiziShell.h"

#include <QString>

class Dialoghi;
class PasswordVault;

// The state the whole suite shares, in one place: settings, connections, the values the
// menu sets before it shows a window, and the texts of the title and status panel.
struct StatoSuite {
    StatoSuite(Dialoghi& dialoghi, const PasswordVault& cassaforte, QString fileImpostazioni)
        : dialoghi(dialoghi), cassaforte(cassaforte),
          fileImpostazioni(std::move(fileImpostazioni)) {}

    Dialoghi& dialoghi;
    const PasswordVault& cassaforte;
    const QString fileImpostazioni;

    ParametriGenerali parametri;
    Connessioni connessioni;

    QString Tipo_Lavoro;
    qint16 Variante_Menu = 0;
    QString Filtro_Lista;            // the lookup list request
    QString Chiave_Documento_Stampa; // document preset for the document prints

    ServiziShell servizi;

    // Printer settings and output device of the run; printing windows take it by reference.
    StatoStampa stampa{dialoghi, fileImpostazioni};

    QString testoVersione;
    QString testoDataRilascio;
    QString Testo_Azienda; // status-panel text: company name, server and database
};
