#pragma once

#include <QLabel>
#include <QString>

// A label with its object name, as the wine windows lay them out.
inline QLabel* etichettaNominata(const QString& nome, const QString& testo = QString()) {
    auto* l = new QLabel(testo);
    l->setObjectName(nome);
    return l;
}
