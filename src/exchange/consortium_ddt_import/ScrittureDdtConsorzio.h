#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigheImportate.h"

#include <QDate>
#include <QString>

// The values of a row of a consortium delivery note; Cod_Art "D" is a description row. The
// writer hands back the values it replaces (description, unit, VAT code, price, account).
using Dati_Riga_Consorzio = RigheImportate::Dati_Riga_Importata;

namespace ImportConsorzio {
// A row of a consortium delivery note: a missing article, unit row, base price or VAT code is
// created first (a new article with the import's VAT code ivaParametri); an existing article
// is priced with its base price in the list. Msg is the message for the run log ("" when all
// went well).
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& ivaParametri, CacheLetture* cache = nullptr);

// The head of a consortium delivery note, the first 90 columns. An empty Listino takes the
// customer's price list and hands it back.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache = nullptr);
} // namespace ImportConsorzio
