#pragma once

// The columns of the bottling register's print layouts, and the text of a column before
// FormattaStringa fits it.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// A column of a layout: its field code and width.
struct ColonnaLayoutImb {
    int codice = 0;
    qint16 larghezza = 0;
};

// A two-digit pair of a layout: its leading digits, 0 when none or past the end.
inline int coppiaLayoutImb(const QString& testo, qsizetype posizione) {
    int valore = 0;
    for (qsizetype i = posizione; i < posizione + 2 && i < testo.size(); ++i) {
        if (!testo.at(i).isDigit())
            break;
        valore = valore * 10 + testo.at(i).digitValue();
    }
    return valore;
}

// The columns of a layout: field codes and widths, two digits each.
inline QList<ColonnaLayoutImb> colonneLayoutImb(const QString& campi, const QString& lunghezze) {
    QList<ColonnaLayoutImb> colonne;
    for (qsizetype i = 0; i < campi.size(); i += 2)
        colonne.append(
            {coppiaLayoutImb(campi, i), static_cast<qint16>(coppiaLayoutImb(lunghezze, i))});
    return colonne;
}

// A column's text, kind and decimals before FormattaStringa.
struct TestoColonnaImb {
    QString testo;
    qint16 tipo = 0;
    qint16 decimali = 0;
    // A number column (kind 2) given as the number its text reads as, not as text.
    std::optional<double> numero = std::nullopt;
};
