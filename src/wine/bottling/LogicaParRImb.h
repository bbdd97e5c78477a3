#pragma once

// The checks of the bottling register parameters window, on values.
//
//   const EsitoOkParRImb e = verificaOkParRImb(valori);
//   if (!e.promemoria.isEmpty()) show it and go on;
//   if (e.rifiuto.messaggio.isEmpty()) close();  else regole.applica(e.rifiuto);

#include "core/RegoleUscita.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"

#include <QString>

#include <array>

inline const QString kTitoloParRImb =
    QStringLiteral("Parametri per la Gestione del Registro di Imbottigliamento con q/_lutem");

// Shown by "&Ok" without a bottling or a cask-unload type, and by the register when the
// record is still without its first bottling type.
inline const QString kPromemoriaParRImb = QStringLiteral(
    "Si rammenta che per il corretto funzionamento della procedura è necessario impostare "
    "almeno un <cod. documento> per gli Imbottigliamenti (Carico da Produzione) e uno per gli "
    "scarichi dalla botte (Scarico da Produzione).");

struct ValoriOkParRImb {
    QString tipoImbottigliamento; // Cod_Doc_0
    QString tipoScaricoBotte;     // Cod_Doc_3
    bool stampaTuttiDepositi = false;
    bool sommaPerFormato = false;
    std::array<QString, ParametriRegistroImbottigliamento::kTestiLayout> layout;
};

struct EsitoOkParRImb {
    QString promemoria;  // not empty: shown first, the checks go on
    EsitoRegola rifiuto; // empty message: the window closes
};

// "&Ok": the reminder, then the grouping by format without the single register, then each
// layout (codes, widths) whose codes are empty or of another length than its widths.
EsitoOkParRImb verificaOkParRImb(const ValoriOkParRImb& valori);
