#pragma once

// The calculation of the interest window apart from its widgets: the split of an instalment
// into the calculation fields, the interest, the totals of the list and the exclusion.
//
//   CampiInteressi campi;            // the texts of Cal_Int(0..15) and DT(0..3)
//   QString rifiuto;
//   if (Scorpora_Riga(campi, modello, indice, 0, giorniGia, rifiuto) == 1) ...show rifiuto

#include "interest/ParametriInteressi.h"
#include "interest/ScadenzeInteressi.h"

#include <QString>

#include <array>

struct CampiInteressi {
    std::array<QString, 16> Cal_Int{};
    std::array<QString, 4> DT{}; // dd/mm/yyyy, "  /  /    " when empty
    qint16 Tipo_Partite = 0;
    bool Ricerca_In_Corso = false;
    QString Testo_Storico_Interessi;
    QString Tipo_Doc_Interessi;
    ParametriInteressi parametri;
};

inline const QString kScadenzaSuccessiva = QStringLiteral(
    "La scadenza è successiva alla data di calcolo degli interessi. Impossibile Elaborare");

// Fields 1 to 6 emptied, field 13 "0".
void Pulisci_Campi_Input(CampiInteressi& campi);

// The days from 1 January to 31 December of the year of the last four characters of the
// document date: 364 in a common year, 365 in a leap year; 0 when no year can be formed.
int divisoreAnno(const QString& dataDocumento);

// amount × days × rate / (divisor × 100), in decimal arithmetic, rounded to two decimals with
// halves away from zero, in the Italian form without trailing decimal zeros ("6,59", "12,5",
// "7"); amount and rate in the Italian form, days a whole number.
QString interesseMora(const QString& importo, qint64 giorni, const QString& tasso, int divisore);

// Day fields are read by their leading number (10,5 counts 10; empty 0).
qint64 giorniDelCampo(const QString& testo);

// Splits the line at indice into the fields: mode 0 calculates it (0, or 1 with the message in
// rifiuto when its due date is after the calculation date), mode 1 takes the values stored in
// the line.
qint16 Scorpora_Riga(CampiInteressi& campi, ModelloScadenze& modello, int indice, qint16 modo,
                     qint32 giorniGia, QString& rifiuto);

// The interest of the line at indice from the fields, written back into the line (an index
// outside the list updates the fields only), then the totals.
void Calcola_Interessi(CampiInteressi& campi, ModelloScadenze& modello, int indice);

// The total interest and the average collection days over the first conteggio lines.
void Ricalcola_Totali(CampiInteressi& campi, const ModelloScadenze& modello, int conteggio);

// Whether the double click on the line asks for its exclusion (it has been calculated).
bool escludibile(const ScadenzaInteressi& scadenza);
// The line back to its uncalculated state, the fields emptied and the totals recomputed.
void escludiScadenza(CampiInteressi& campi, ModelloScadenze& modello, int indice);
