#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QVariant>

// A field of a price list (PZ_LISTINI) as text, not trimmed: 1 des_listino, 2
// flg_iva_compresa; a Null column and any other selector give "". Esito 1: no such list.
Lettura<QString> Leggi_ID_PZ_LISTINI(const ContestoHost& contesto, const QString& codListino,
                                     qint16 selettore);

// A field of a VAT code (CA_IVA) as text, not trimmed: 0 Prc_Iva, 1 Cod_Iva, 2 ind_tipo_iva,
// 3 des_iva; a Null column and any other selector give "". Mode 0 finds the code by cod_iva;
// any other mode by its rate (the key, "." or "," as decimal mark) among the codes with no
// non-deductible part. Esito 1: no code matched, whatever the selector.
Lettura<QString> Leggi_CA_IVA(const ContestoHost& contesto, qint16 modo, const QString& chiave,
                              qint16 selettore);

// The article (Cod_Art as stored) of a goods group and subgroup whose oil origin, the first
// 15 characters of des_campo_libero19, equals the origin given. Mode 0 drops the trailing
// blanks of both and compares as the host's server does (capitals not counting); mode 1 drops
// the blanks at both ends of the stored origin and compares exactly. Articles are taken in
// Cod_Art order. Esito 1 and "" when none matches.
Lettura<QVariant> Leggi_ARTBASE_X_ORIGINE(const ContestoHost& contesto, qint16 modo,
                                          const QString& origine, const QString& codGrumerc,
                                          const QString& codSgrumerc);
