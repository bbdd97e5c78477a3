#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/DbError.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QStringList>

#include <vector>

class RigaHost;

// What a writer gives back: the skip flag (0 the row was written, 1 it was not), the message
// ("" or what failed, for an import's run log) and the reports of the writer's own failures,
// which it does not show: its caller shows them once (riportaEsito), after the transaction.
struct [[nodiscard]] EsitoScrittura {
    EsitoScrittura(qint16 salta = 0, QString msg = QString(), QString riporto = QString())
        : Salta(salta), Msg(std::move(msg)) {
        if (!riporto.isEmpty())
            Riporti.append(std::move(riporto));
    }

    // Keeps the reports another writer left, after this one's, for the same caller to show.
    EsitoScrittura& conRiporti(const EsitoScrittura& altro) {
        Riporti += altro.Riporti;
        return *this;
    }

    qint16 Salta;
    QString Msg;
    QStringList Riporti; // in the order they happened; empty when there is nothing to show
};

// How a writer words its error report: the suite's own report, or the form of the archive
// and invoice imports' writers, "Errore nella Sub <routine> :<number>-<description>" on one
// line.
enum class FormaRiporto { Sistema, Import };

QString testoRiporto(FormaRiporto forma, const QString& routine, const QString& numero,
                     const QString& descrizione);
// A reader's failure as a report in the suite's own form, for the writer that stops on it.
QString riportoDi(const Fallimento& fallimento);
// The reports of the failures, in order, as a writer leaves them in its Riporti.
QStringList riportiDi(const std::vector<Fallimento>& fallimenti);

// The value of a read, its failure (when it failed) kept after those in fallimenti: for a
// writer that goes on without the value.
QString valoreTenuto(const Lettura<QString>& letto, std::vector<Fallimento>& fallimenti);

// A write that failed, not shown: the row is skipped, the report's text is both the message
// and the report the caller shows.
EsitoScrittura scritturaNonRiuscita(FormaRiporto forma, const QString& routine,
                                    const DbError& errore);

// Shows the reports a writer left, in order, with the critical icon (inside a transaction once it
// has rolled back, and the transaction can no longer commit). True when the row was written.
bool riportaEsito(const ContestoHost& contesto, const EsitoScrittura& esito);

// Inserts the row into the company's table; a failure comes back with its report under the
// routine's name.
EsitoScrittura inserisciInAzienda(const ContestoHost& contesto, const RigaHost& riga,
                                  const QString& tabella, FormaRiporto forma,
                                  const QString& routine);
