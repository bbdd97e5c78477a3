#pragma once

#include <QString>

// The groups of the document types (MG_TIPODOC) of the transport documents.
inline const QString kGruppoDdtVendita = QStringLiteral("BLV");
inline const QString kGruppoDdtAcquisto = QStringLiteral("BLA");
