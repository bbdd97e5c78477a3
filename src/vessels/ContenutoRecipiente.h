#pragma once

// The content list of the vessel table: the lines of the movement rows and of the previous
// balance, their order, the bulk warning, the total's display and the fill drawing.
//
//   RichiestaMovimentiRecipiente r = ...;  r.saldoIniziale = saldo (when usaSaldoSalvato);
//   const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
//   riporta(contesto, s.fallimenti);
//   const ListaContenuto l = costruisciListaContenuto(s, opzioni);
//   List_Mov->addItems(l.linee);  for (m : l.avvisi) dialoghi.informazione(m, caption);

#include "core/RiempimentoVaso.h"
#include "suitedb/MovimentiRecipiente.h"

#include <QString>
#include <QStringList>

#include <optional>

// The number with a decimal comma, the decimals cut (not rounded) to two, in eight columns
// (a longer text loses its first characters).
QString testoQuantita(double valore);

// Whether the saved balance, held at dataSaldi ("dd/mm/yyyy"), starts the period that begins
// on dataInizio (yyyymmdd): only when the period starts on the day after it.
bool usaSaldoSalvato(const QString& dataSaldi, const QString& dataInizio);

struct OpzioniListaContenuto {
    bool vino = true;
    bool mostraLotti = false;
    QString codice; // the vessel, for the bulk warning
    // The previous balance line, when the saved balance is used.
    std::optional<double> saldoPrecedente;
    QString dataSaldi; // "dd/mm/yyyy"
};

struct ListaContenuto {
    QStringList linee;  // newest first
    QStringList avvisi; // one bulk warning per row outside the bulk subgroup, in scan order
};

// The line of one row (67 characters when the time has five).
QString lineaMovimento(const MovimentoRecipiente& m, bool vino, bool mostraLotti);
QString lineaSaldoPrecedente(const QString& dataSaldi, double saldo, bool vino);
QString avvisoSfuso(const MovimentoRecipiente& m, const QString& codice);

// The lines sorted newest first by date and time; equal keys by movement, then row,
// descending (the previous balance, movement 0, after the rows of its day and time).
ListaContenuto costruisciListaContenuto(const ScansioneRecipiente& scansione,
                                        const OpzioniListaContenuto& opzioni);

struct TotaleMostrato {
    QString Tot_LT;
    QString Um_C;
    QString tooltipTotale;                  // "" none
    std::optional<QString> tooltipCapacita; // set only in oil mode with kilograms
};
// The total as the content frame shows it: wine litres; oil kilograms (saldiInKg) or litres at
// the density.
TotaleMostrato totaleMostrato(double totale, bool olio, bool saldiInKg, double densita,
                              double capacita);

struct DisegnoContenuto {
    RiempimentoVaso riempimento;
    QString messaggio; // the overfull warning, "" for none
};
// The fill of the drawing: the total cut to the capacity; over the capacity the warning,
// unless it must stay silent (a window opened on one vessel, before a lookup or the customer
// box was used). A capacity of 0 draws the vessel empty.
DisegnoContenuto disegnoContenuto(double totale, double capacita, int altezzaPiena,
                                  const QString& codice, bool silenzioso);
