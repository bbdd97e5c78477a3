#pragma once

// The MIPAAF operation code of a host document type, kept at the start of its
// des_campo_libero2 and followed directly by the name of the print linked to the type.
//
//   scriviCodiceMipaaf(host, "IMBO", "IMBO");  // "STAMPA1" becomes "IMBOSTAMPA1"

#include "hostdb/ContestoHost.h"

#include "platform/Fallimento.h"

#include <QString>

#include <optional>

// Writes des_campo_libero2 of the document type; a missing type is passed over. The error
// unreported, for the caller to report under kRoutineScriveTipoDoc.
inline const QString kRoutineScriveTipoDoc = QStringLiteral("Scrive_su_MG_TIPODOC");
DbError Scrive_su_MG_TIPODOC(Db& azienda, const QString& codiceTipoDoc, const QString& testo);

// The trimmed code followed by the print name the type already holds (reader selector 4). The
// failure of the read or of the write, unreported.
std::optional<Fallimento> scriviCodiceMipaaf(const ContestoHost& contesto,
                                             const QString& codiceTipoDoc,
                                             const QString& codiceMipaaf);
