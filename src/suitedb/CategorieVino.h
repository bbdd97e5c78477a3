#pragma once

#include "suitedb/ContestoSuite.h"

#include <QSqlRecord>
#include <QString>

#include <array>

// The attributes of a wine category: element N holds attribute N (1 the vintage, 2 to 12 and
// 14 to 20 codes of the MIPAAF table of the same number, 21 to 25 typed values). Elements 0
// and 13 are never written.
using VettoreCategoria = std::array<QString, 26>;

// The XX_TAB_CATVINO column of attribute N; "" for 13 and for numbers outside 1 to 25.
QString colonnaAttributo(int indice);

// One attribute, by selector (= attribute number), of the category of an article (its
// des_campo_libero3 in MG_ARTBASE). Esito 1 when the article or its category does not
// exist; 0 with "" when the article has no category, the column is Null or the selector names
// no attribute.
qint16 Leggi_XX_CAT_VINO(ContestoSuite& contesto, const QString& codArt, qint16 selettore,
                         QString& valore);

// One code of a MIPAAF code table: Des_Tab1 and Segno_Opz as stored, Des_Tab2 trimmed. The
// three outputs are "" first.
qint16 Leggi_XX_TAB_MIPAAF(ContestoSuite& contesto, const QString& codTab, const QString& codice,
                           QString& desTab1, QString& desTab2, QString& segnoOpz);

// One category: Des_Cat trimmed, Obs_Cat "dd/mm/yyyy", Fl_Default as stored; a Null column
// (or one the table lacks) leaves its output alone. With vettore the attributes too; without
// it (the callers' Esito 99) the description fields only. No row: Esito 1 and every output
// as passed.
qint16 Leggi_XX_TAB_CATVINO(ContestoSuite& contesto, const QString& codCat, QString& desCat,
                            QString& obsCat, QString& flDefault, VettoreCategoria* vettore);
// The description fields only; no row gives Esito 1 with desCat "" (the other two as passed).
qint16 Leggi_XX_TAB_CATVINO_DES(ContestoSuite& contesto, const QString& codCat, QString& desCat,
                                QString& obsCat, QString& flDefault);

// The attributes of a category row into the array: each non-Null column as stored, a Null
// one leaving its element. false after a column missing from the row (reported).
bool Sposta_Campi_Su_Vettore(ContestoSuite& contesto, const QSqlRecord& riga,
                             VettoreCategoria& vettore);
