#pragma once

#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"

#include <QString>

class ContestoFinestra;
class Dialoghi;
struct StatoSuite;

// What the readers and writers of the host tables work with. The values are those of the
// moment it is made: build it where it is used (it is cheap), not once for a window's life.
struct ContestoHost {
    Db& azienda;
    Db& comune; // the common-archives connection; may be the company one
    QString nomeDbAzienda;
    QString nomeDbComune;
    QString aziendaSel; // Azienda_Sel, the company of the accounting years
    QString tipoLavoro; // Tipo_Lavoro, the work mode of the calling window
    Dialoghi& dialoghi;

    // CA_ tables: on the company connection when the two database names are exactly equal,
    // and while the company connection is inside a transaction (a posting reads and writes
    // them as part of it: its own rows seen, all rolled back with it, no wait on its own
    // locks); on the common-archives connection otherwise.
    Db& archiviComuni() const;
    // A CA_ table as a statement on archiviComuni() names it.
    QString tabellaComune(const QString& tabella) const;
    // bloccaRisorsa() for a resource of the common archives, in their own database.
    DbError bloccaRisorsaComune(const QString& nome) const;
    // The connection whose transaction an error report waits for: the company one, or the
    // common archives' when only they are inside one.
    Db& connessioneDelleSegnalazioni() const;
    // Where its failures are shown (riporta): after the transaction of that connection.
    operator DestinoRiporto() const { return {connessioneDelleSegnalazioni(), dialoghi}; }

private:
    // The common archives are another database, reached from the company connection.
    bool comuneDallAzienda() const;
};

// On the suite's connections of the moment, in the work mode of the calling window ("" for
// the routines that no window opened, such as the start-up).
ContestoHost contestoHost(StatoSuite& stato, const QString& tipoLavoro = QString());
ContestoHost contestoHost(const ContestoFinestra& finestra);
