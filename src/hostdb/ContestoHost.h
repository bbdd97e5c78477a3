#pragma once

#include "platform/Db.h"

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

    // CA_ tables: on the company connection when the two database names are exactly equal.
    Db& archiviComuni() const { return nomeDbAzienda == nomeDbComune ? azienda : comune; }
};

// On the suite's connections of the moment, in the work mode of the calling window ("" for
// the routines that no window opened, such as the start-up).
ContestoHost contestoHost(StatoSuite& stato, const QString& tipoLavoro = QString());
ContestoHost contestoHost(const ContestoFinestra& finestra);
