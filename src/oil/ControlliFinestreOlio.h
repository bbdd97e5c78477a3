#pragma once

// The plain controls the oil article windows build.

#include <QFont>
#include <QLabel>
#include <QString>

// The fixed-pitch font of the article and party lists.
inline QFont caratterePassoFisso() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

// A label with its object name.
inline QLabel* etichettaConNome(const QString& nome, const QString& testo = QString()) {
    auto* l = new QLabel(testo);
    l->setObjectName(nome);
    return l;
}
