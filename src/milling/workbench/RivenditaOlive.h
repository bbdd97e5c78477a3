#pragma once

// The resale of olive loads not destined to milling: the marked loads get "1" at position 15
// of their printed flags, all of them in one transaction, and the user is asked to issue the
// sales document of the olives.

#include "hostdb/ContestoHost.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/StatoMolitura.h"

#include <QList>
#include <QString>

struct EsitoRivendita {
    bool rivendute = false; // rows written: the window searches again
    QString fuoco;          // object name of the control to focus
};

namespace Molitura {

inline const QString kDomandaRivendita =
    QStringLiteral("Confermi la rivendita delle partite di olive selezionate?");
inline const QString kNessunDocumentoSelezionato =
    QStringLiteral("Occorre selezionare prima il documento da trattare");
inline const QString kListaVuota =
    QStringLiteral("Occorre caricare nella lista i documenti da trattare");

// rigaCorrente: the list has a current line.
EsitoRivendita Cmd_Vendita_Click(const ContestoHost& host, const StatoMolitura& stato,
                                 const PannelloMolitura& pannello, QList<RigaListaDoc>& righe,
                                 bool rigaCorrente, const QString& titolo);

} // namespace Molitura
