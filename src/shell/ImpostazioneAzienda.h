#pragma once

#include <QString>
#include <QStringList>

class Dialoghi;
struct StatoSuite;

// The company set-up run when the company choice closes: database names from the host's
// company table, the suite's document types and warehouse causes on request, the suite's base
// tables, the choice recorded in the settings, the connections closed.

// Reads the company's row of TS_AZIENDE (third connection on qSYS, the company window's when it
// is open) into the database names and the status-panel text; a Null column or a missing row
// leaves them as they are.
void Leggi_TS_AZIENDE(StatoSuite& stato, const QString& codiceAzienda);

// What the load of the document types script gives: the number of types written and the
// messages of what failed (a line refused, a type that could not be read, the file that could
// not be read), in the order they happened, for the caller to show.
struct TipiDocumentoCreati {
    int creati = 0;
    QStringList errori;

    // Each message, critical icon.
    void riporta(Dialoghi& dialoghi) const;
};

// Loads the document types script into MG_TIPODOC: only the types that are missing.
TipiDocumentoCreati Crea_Causali_Su_MG_TIPODOC(StatoSuite& stato, const QString& fileScript);

// Loads the warehouse causes script into the common archives; rows already there are skipped.
void Inserisci_Righe_Su_AZ_COM(StatoSuite& stato, const QString& fileScript);

// The set-up for the company Azienda_Sel; titolo is the company window's caption.
void CmdOk_Su_Sce_Azi(StatoSuite& stato, const QString& titolo);

// The code of a document type in a script line: the text between the first two apostrophes
// after the first "VALUES", trimmed; "" when the line has none.
QString codiceTipoDocumentoScript(const QString& riga);
