#pragma once

// The six prints of the milling registers window: their numbers, register codes, printed-flag
// positions, output file prefixes, column layouts and column titles. Line builders and heading
// builders walk the same layout, code by code.
//
//   const auto& s = Molitura::stampa(Molitura::kRegistroMolitura);
//   for (const auto& c : Molitura::colonne(s, estesa)) ... c.codice, c.larghezza

#include "registers/CorniceRegistro.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Molitura {

// Print numbers (the print option's index).
inline constexpr qint16 kRegistroMolitura = 0;
inline constexpr qint16 kRegistroTemperature = 1;
inline constexpr qint16 kRegistroSansa = 2;
inline constexpr qint16 kRegistroAcque = 3;
inline constexpr qint16 kRegistroIgp = 4;
inline constexpr qint16 kRiepilogoSoci = 5;
inline constexpr int kStampe = 6;

// Codes of the milling activity register's ordinary line: its first 14 columns.
inline constexpr int kColonneOrdinarie = 14;

struct Colonna {
    int codice = 0;
    int larghezza = 0;
};

struct DefinizioneStampa {
    qint16 numero = 0;
    QString codiceRegistro; // "" for the member summary
    int PosInd = 0;         // printed-flag position; 0 none
    QString prefissoFile;
    QString Campi_Stampa;
    QString Lunghezze_Stampa;
    QString titolo; // heading title text before the company name
    bool registro() const { return !codiceRegistro.isEmpty(); }
};

// The definition of a print 0 to 5 (any other number reads as 0).
const DefinizioneStampa& stampa(qint16 numero);

// The columns of a layout, in order; for the milling activity register without the extended
// line only the first 14.
QList<Colonna> colonne(const QString& campi, const QString& lunghezze);
QList<Colonna> colonne(const DefinizioneStampa& stampa, bool estesa);

// The column titles of a print; for the temperatures register the four phase descriptions.
TabellaColonne titoliColonne(qint16 numero, const std::array<QString, 4>& descrizioniTemperature);

// The caption of the milling registers window and that of the member summary.
inline const QString kTitoloFinestra =
    QStringLiteral("Registri delle Attività di Molitura e Temperature di Lavorazione");
inline const QString kTitoloRiepilogo =
    QStringLiteral("Riepiloghi Movimenti Olio per Cliente/Socio");

} // namespace Molitura
