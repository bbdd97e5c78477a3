#pragma once

// What the vessel windows share: the kinds of the lookup list they open (with the shared ones),
// the named buttons they build and the dates of their period boxes (through core).

#include "core/ControlliFinestra.h"
#include "core/Formattazione.h"
#include "lookup/NumeriLista.h"

#include <QPushButton>
#include <QString>

class QWidget;

inline constexpr qint16 kListaAnagrafiche = 9;      // parties by code
inline constexpr qint16 kListaAnagraficheNome = 11; // parties by name
inline constexpr qint16 kListaDepositi = 18;

// "&Elabora" (Elabora) of the period frame, which Enter does not press.
inline QPushButton* pulsanteElabora(QWidget* padre) {
    return pulsanteNonPredefinito(
        QStringLiteral("Elabora"), QStringLiteral("&Elabora"),
        QStringLiteral(
            "Esamina i movimenti del periodo selezionato e calcola il totale del prodotto "),
        padre);
}
