#pragma once

#include <QString>

struct StatoSuite;

// The company set-up run when the company choice closes: database names from the host's
// company table, the suite's document types and warehouse causes on request, the suite's base
// tables, the choice recorded in the settings, the connections closed.

// Reads the company's row of TS_AZIENDE (third connection on qSYS, the company window's when it
// is open) into the database names and the status-panel text; a Null column or a missing row
// leaves them as they are.
void Leggi_TS_AZIENDE(StatoSuite& stato, const QString& codiceAzienda);

// Loads the document types script into MG_TIPODOC: only the types that are missing.
// Returns the number of types written.
int Crea_Causali_Su_MG_TIPODOC(StatoSuite& stato, const QString& fileScript);

// Loads the warehouse causes script into the common archives; rows already there are skipped.
void Inserisci_Righe_Su_AZ_COM(StatoSuite& stato, const QString& fileScript);

// The set-up for the company Azienda_Sel; titolo is the company window's caption.
void CmdOk_Su_Sce_Azi(StatoSuite& stato, const QString& titolo);

// The code of a document type in a script line: the text between the first two apostrophes
// after the first "VALUES", trimmed; "" when the line has none.
QString codiceTipoDocumentoScript(const QString& riga);
