#pragma once

// The checks of the register parameters window, on values.
//
//   const EsitoRegola e = verificaOkParRCom(tuttiDepositi, sommaCategoria, layout);
//   if (e.messaggio.isEmpty()) close();  else regole.applica(e);

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/ParametriRegistroCantina.h"

#include <QString>

#include <array>

inline const QString kTitoloParRCom =
    QStringLiteral("Parametri per la Gestione del Registro di Cantina con q/_lutem");

// "&Ok": the grouping by category needs the single register; each layout (codes, widths)
// needs its codes and the two texts of equal length. An empty message lets the window close.
EsitoRegola
verificaOkParRCom(bool stampaTuttiDepositi, bool sommaPerCategoria,
                  const std::array<QString, ParametriRegistroCantina::kTestiLayout>& layout);

// Leaving Cod_Doc_<indice>: the trimmed code, its description, or the message, the emptied
// field and the focus back when the type does not exist.
EsitoRegola uscitaTipoDocParRCom(const ContestoHost& host, int indice, const QString& testo);
