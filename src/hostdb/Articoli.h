#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

// Work mode in which selector 27 of Leggi_MG_ArtBase reads the oil certificate number.
inline const QString kTipoLavoroOlio = QStringLiteral("01");

// One attribute of an article (MG_ARTBASE) by selector 0 to 32. The value is a text for most
// selectors; 15-21, 24, 25, 28 and 29 give the column as stored (a Null column of 17-20 as an
// invalid QVariant), selector 2's default is the number 1 and selector 30's replacement the
// number 0. Esito 1: the article is missing, or the attribute is empty or unusable. Selector
// 27 follows contesto.tipoLavoro.
Lettura<QVariant> Leggi_MG_ArtBase(const ContestoHost& contesto, const QString& codiceArticolo,
                                   qint16 selettore);

// The unit row of an article (MG_ARTBASEUM). moltiplicatore and divisore are reset to "" and
// become mlt_unimis and mlt_unimis_div as text; principale (Flg_Principale) keeps the caller's
// value when the row is missing (Esito 1).
qint16 Leggi_MG_ARTBASEUM(const ContestoHost& contesto, const QString& codiceArticolo,
                          const QString& codiceUm, qint16& principale, QString& moltiplicatore,
                          QString& divisore);

// The rows and the decoding of the two readers, apart, for the per-run cache. Selector 6
// decodes the article's wine category row (XX_TAB_CATVINO), read by the caller with the code
// that categoriaMG_ARTBASE gives; the other selectors ignore it. Selector 27 follows
// contesto.tipoLavoro.
Risultato<std::optional<QSqlRecord>> rigaMG_ARTBASE(const ContestoHost& contesto,
                                                    const QString& codiceArticolo);
// The trimmed wine category code of an article row; nullopt when the article or its category
// is missing.
std::optional<QString> categoriaMG_ARTBASE(const std::optional<QSqlRecord>& riga);
// All columns of a wine category.
Risultato<std::optional<QSqlRecord>> rigaXX_TAB_CATVINO(const ContestoHost& contesto,
                                                        const QString& codiceCategoria);
Lettura<QVariant> valoreMG_ArtBase(const ContestoHost& contesto,
                                   const std::optional<QSqlRecord>& riga, qint16 selettore,
                                   const std::optional<QSqlRecord>& categoria = std::nullopt);
// All unit rows of an article, for a cache that reads them at once.
Risultato<QList<QSqlRecord>> righeMG_ARTBASEUM(const ContestoHost& contesto,
                                               const QString& codiceArticolo);
Risultato<std::optional<QSqlRecord>> rigaMG_ARTBASEUM(const ContestoHost& contesto,
                                                      const QString& codiceArticolo,
                                                      const QString& codiceUm);
qint16 valoreMG_ARTBASEUM(const std::optional<QSqlRecord>& riga, qint16& principale,
                          QString& moltiplicatore, QString& divisore);
