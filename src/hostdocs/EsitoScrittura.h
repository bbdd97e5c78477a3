#pragma once

#include "hostdb/ContestoHost.h"
#include "platform/DbError.h"

#include <QString>

class RigaHost;

// What a writer of the imports gives back where it has both results: the skip flag (0 the
// row was written, 1 it was not) and the message ("" or what failed).
struct EsitoScrittura {
    qint16 Salta = 0;
    QString Msg;
};

// How a writer words its error report: the suite's own report, or the form of the archive
// and invoice imports' writers, "Errore nella Sub <routine> :<number>-<description>" on one
// line.
enum class FormaRiporto { Sistema, Import };

QString testoRiporto(FormaRiporto forma, const QString& routine, const QString& numero,
                     const QString& descrizione);

// Shows the report of a writer's error with the critical icon (inside a transaction once it
// has rolled back, and the transaction can no longer commit) and gives its text.
QString riportaScrittura(const ContestoHost& contesto, FormaRiporto forma, const QString& routine,
                         const DbError& errore);

// A write that failed: the report is shown (as riportaScrittura does), the row is skipped and
// the report's text is the message.
EsitoScrittura scritturaFallita(const ContestoHost& contesto, FormaRiporto forma,
                                const QString& routine, const DbError& errore);

// Inserts the row into the company's table; a failure is reported under the routine's name.
EsitoScrittura inserisciInAzienda(const ContestoHost& contesto, const RigaHost& riga,
                                  const QString& tabella, FormaRiporto forma,
                                  const QString& routine);
