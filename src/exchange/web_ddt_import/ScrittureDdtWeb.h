#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigheImportate.h"

#include <QDate>
#include <QString>

namespace ImportWeb {
// A goods row of a web DDT (a batch and no description rows): a
// missing article, unit row, base price or VAT code is created first, the new article with
// the row's VAT code; an existing article is priced with its base price in the list. The
// description is followed by " Lotto " and the batch. Salta 1 when the row was not written or
// something it needed could not be stored (a new article's price included); Msg with Salta 0
// is a remark on a row written (a list price of 0).
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto,
                                 RigheImportate::Dati_Riga_Importata& dati, const QString& lotto,
                                 CacheLetture* cache = nullptr);

// The head of a web DDT, the first 90 columns: an empty Listino takes the customer's price list
// and hands it back.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache = nullptr);
} // namespace ImportWeb
