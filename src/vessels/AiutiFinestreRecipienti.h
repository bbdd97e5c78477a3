#pragma once

// What the vessel windows share: the kinds of the lookup list they open, the named buttons they
// build and the dates of their period boxes.

#include "core/ControlliFinestra.h"
#include "core/Formattazione.h"

#include <QPushButton>
#include <QString>

class QWidget;

inline constexpr qint16 kListaFornitori = 4;
inline constexpr qint16 kListaAnagrafiche = 9;      // parties by code
inline constexpr qint16 kListaAnagraficheNome = 11; // parties by name
inline constexpr qint16 kListaOrigini = 14;
inline constexpr qint16 kListaRecipienti = 15;
inline constexpr qint16 kListaDepositi = 18;
inline constexpr qint16 kListaCategorieVino = 34;

// "&Elabora" (Elabora) of the period frame, which Enter does not press.
inline QPushButton* pulsanteElabora(QWidget* padre) {
    return pulsanteNonPredefinito(
        QStringLiteral("Elabora"), QStringLiteral("&Elabora"),
        QStringLiteral(
            "Esamina i movimenti del periodo selezionato e calcola il totale del prodotto "),
        padre);
}

// yyyymmdd of a "dd/mm/yyyy" text.
inline QString dataRovesciata(const QString& data) {
    QString d = data;
    return RovesciaData(d);
}
