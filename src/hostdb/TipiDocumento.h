#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

// The readers below give their failure back unreported, under their own routine name.

// The operation codes that the suite keeps in the first four characters of a document type's
// des_campo_libero2, each followed by "|".
inline const QString kCodiciOperazione = QStringLiteral(
    "GIIN|CASD|USSD|IMBO|TAGL|CERT|AUCO|PERD|SFEC|ETIC|SUPE|DERI|TRSO|APRT|ZZZZ|YYYY|");

// The operation code at the start of a free field, or "" when the field starts with none.
QString codiceOperazione(const QString& campoLibero);

// One column of a document type (MG_TIPODOC) by selector: 1 description, 2 warehouse cause,
// 3 oil operation, 4 linked print, 5 lookup list line, 6 group, 7 series, 8 Ind_CliFor,
// 9 flg_val_obbl, 10 cod_flusso_stato, 11 ind_tipo_fattura, 12 Cod_Reg_Iva, 13 num_reg_iva,
// 14 cod_caucon, 15 flg_ctrl_numdoppia, 16 ind_proponi_desart, 17 Cod_Testo,
// 18 ind_campo_libero3, 19 ind_campo_libero4, 20 operation code. Esito 1: no such type.
Lettura<QString> Leggi_MG_TIPODOC(const ContestoHost& contesto, qint16 selettore,
                                  const QString& codiceTipoDoc);

// One column of a warehouse cause (CA_CAUMAG): 1 ind_qta_esistenza ("+" load, "-" unload;
// Esito 1 when Null), 2 description, 3 ind_controparte, 4 ind_funz_caumag, 5 ind_tipo_caum as
// stored (Null included). Esito 1: no such cause.
Lettura<QVariant> Leggi_CA_CAUMAG(const ContestoHost& contesto, const QString& codiceCausale,
                                  qint16 selettore);

// The row and the decoding of the two readers, apart, for the per-run cache.
Lettura<QSqlRecord> rigaMG_TIPODOC(const ContestoHost& contesto, const QString& routine,
                                   const QString& codiceTipoDoc);
Lettura<QString> valoreMG_TIPODOC(const std::optional<QSqlRecord>& riga, qint16 selettore);
// The columns of a reason row as rigaCA_CAUMAG selects them: its rows are read by position.
namespace CauMag {
enum Colonna : int {
    Cod_Caumag,
    ind_qta_esistenza,
    des_caumag,
    ind_controparte,
    ind_funz_caumag,
    ind_tipo_caum
};
} // namespace CauMag
Lettura<QSqlRecord> rigaCA_CAUMAG(const ContestoHost& contesto, const QString& routine,
                                  const QString& codiceCausale);
Lettura<QVariant> valoreCA_CAUMAG(const std::optional<QSqlRecord>& riga, qint16 selettore);
