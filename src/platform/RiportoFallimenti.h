#pragma once

#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"

#include <QString>

#include <optional>
#include <vector>

class Db;

// Where a failure is shown, and when: in the dialogs, once the transaction of the connection has
// ended. The contexts of the readers and writers name the connection whose transaction a report
// waits for (ContestoHost, ContestoSuite); a run or a window past its transactions, or before
// any, may name its dialogs alone, and the report is shown at once.
class DestinoRiporto {
public:
    DestinoRiporto(Db& connessione, Dialoghi& dialoghi)
        : connessione_(&connessione), dialoghi_(dialoghi) {}
    DestinoRiporto(Dialoghi& dialoghi) : dialoghi_(dialoghi) {} // NOLINT: shown at once

    Db* connessione() const { return connessione_; }
    Dialoghi& dialoghi() const { return dialoghi_; }

private:
    Db* connessione_ = nullptr;
    Dialoghi& dialoghi_;
};

// The one place that shows a failure: "Errore nella Sub <routine>" with the number and the
// description, in the failure's form, critical icon. Outside a transaction it is shown at once;
// inside one of the connection after the rollback, and the transaction can no longer commit
// (Db::segnalaFuoriTransazione): no message waits on the user while a posting holds its locks.
// Readers, writers and scans give their failures back; the window's handler or the run step that
// called them shows them here once. titolo: the box's title, the window's own where it has one.
void riporta(const DestinoRiporto& destino, const Fallimento& fallimento,
             const QString& titolo = Dialoghi::kTitoloPredefinito);
// The failure when there is one; true when there was none.
bool riporta(const DestinoRiporto& destino, const std::optional<Fallimento>& fallimento,
             const QString& titolo = Dialoghi::kTitoloPredefinito);
// The failures, one report each in their order; true when there were none.
bool riporta(const DestinoRiporto& destino, const std::vector<Fallimento>& fallimenti,
             const QString& titolo = Dialoghi::kTitoloPredefinito);
