#pragma once

// What the vessel windows share: the kinds of the lookup list they open, the named buttons they
// build and the dates of their period boxes.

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

// A named button that Enter does not press.
inline QPushButton* pulsanteNonPredefinito(const QString& nome, const QString& testo,
                                           QWidget* padre) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// yyyymmdd of a "dd/mm/yyyy" text.
inline QString dataRovesciata(const QString& data) {
    QString d = data;
    return RovesciaData(d);
}
