#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

class CacheLetture;

// The columns of a stock-movement row (MG_MOVMAGR) that the quantity conversion reads, and
// the row's movement and line for the report of a row that cannot be converted (0: a row
// not yet written).
struct RigaMovimento {
    QString Cod_Art;
    QString Cod_Um_Doc;
    double Qta_Merce = 0;
    qint32 prg_movimento = 0;
    qint32 prg_movimento_riga = 0;
};

// The quantity of a movement row that registers and vessel totals count: Qta_Merce in the
// article's principal unit (× mlt_unimis_div ÷ mlt_unimis), in kilograms for oil when the
// sector is 1 and the document unit is "LT" as principal unit or "KG" as another one
// (× densitaOlio, two decimals), then × the article's format (litres per bottle, see
// ConversioniNumeriche::numeroDecimale). A row that cannot be converted (no unit row, an unusable
// multiplier or density) is a failure given back, with its movement, article and unit: esito
// kErroreDb, never a quantity.
Lettura<double> Calcola_QTA(const ContestoHost& contesto, qint16 settore, const RigaMovimento& riga,
                            const QString& densitaOlio);
// The same through the cache's rows: no query for an article, unit and format already read.
Lettura<double> Calcola_QTA(CacheLetture& cache, qint16 settore, const RigaMovimento& riga,
                            const QString& densitaOlio);

// One field, or a composed text, of the movement head MG_MOVMAGT by selector. The value is
// "" when the head does not exist (esito 1), the column is Null or the selector names
// nothing; kErroreDb on a database error (given back, unreported).
Lettura<QString> Leggi_MG_MOVMAGT(const ContestoHost& contesto, const QString& prg_movimento,
                                  qint16 selettore);
// The head row of a movement (nullopt when missing or the number is not one), and the
// value of a selector decoded from a row already read, as Leggi_MG_MOVMAGT gives it.
Lettura<QSqlRecord> rigaMG_MOVMAGT(const ContestoHost& contesto, const QString& routine,
                                   const QString& prg_movimento);
Lettura<QString> valoreMG_MOVMAGT(const std::optional<QSqlRecord>& riga, qint16 selettore);
// The same on a head the caller holds otherwise: colonna gives the value of a column by name.
Lettura<QString> valoreMG_MOVMAGT(const std::function<QVariant(const char* nome)>& colonna,
                                  qint16 selettore);

// One field of the sales-document footer VN_DOCUMENTO of a movement, by selector (2 to 19),
// as stored; 19 is prg_elab_diff, the host's deferred-invoicing run that took the document
// (Null while it is not invoiced). Esito 0 with the value; 1 with "" when the movement has no
// footer, when a column with the Null test is Null or for another selector. Selector 1 tells
// whether the footer exists (0) or not (1).
Lettura<QString> Leggi_VN_DOCUMENTO(const ContestoHost& contesto, qint16 selettore,
                                    qint32 prg_movimento);

// The days from dal to al (both whole) on which MG_MOVMAGT has movements, in order, each given
// to perGiorno once the search for it is over; perGiorno returns false to stop. For the
// register scans that read one day's rows whole before they go through them: no read stays
// open while the run asks the user, and one day's rows are held at a time. Error: the search's.
DbError scorriGiorniMovimenti(Db& db, const QDate& dal, const QDate& al,
                              const std::function<bool(const QDate& giorno)>& perGiorno);
