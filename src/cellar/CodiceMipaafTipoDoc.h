#pragma once

// The MIPAAF operation code of a host document type, kept at the start of its
// des_campo_libero2 and followed directly by the name of the print linked to the type.
//
//   scriviCodiceMipaaf(host, "IMBO", "IMBO");  // "STAMPA1" becomes "IMBOSTAMPA1"

#include "hostdb/ContestoHost.h"

#include <QString>

// Writes des_campo_libero2 of the document type; a missing type is passed over. false after a
// database error, already reported under "Scrive_su_MG_TIPODOC".
bool Scrive_su_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                          const QString& testo);

// The trimmed code followed by the print name the type already holds (reader selector 4).
bool scriviCodiceMipaaf(const ContestoHost& contesto, const QString& codiceTipoDoc,
                        const QString& codiceMipaaf);
