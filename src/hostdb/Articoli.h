#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

// The readers below give their failure back unreported, under their own routine name.

// Work mode in which selector 27 of Leggi_MG_ArtBase reads the oil certificate number.
inline const QString kTipoLavoroOlio = QStringLiteral("01");

// One attribute of an article (MG_ARTBASE) by selector 0 to 32. The value is a text for most
// selectors; 15-21, 24, 25, 28 and 29 give the column as stored (a Null column of 17-20 as an
// invalid QVariant), selector 2's default is the number 1 and selector 30's replacement the
// number 0. Esito 1: the article is missing, or the attribute is empty or unusable. Selector
// 27 follows contesto.tipoLavoro.
Lettura<QVariant> Leggi_MG_ArtBase(const ContestoHost& contesto, const QString& codiceArticolo,
                                   qint16 selettore);

// What the unit row of an article (MG_ARTBASEUM) gives.
struct UnitaArticolo {
    qint16 principale = 0;  // Flg_Principale
    QString moltiplicatore; // mlt_unimis as text
    QString divisore;       // mlt_unimis_div as text
};

// The unit row of an article. When the row is missing (Esito 1) or the read fails, moltiplicatore
// and divisore are "" and principale is the one given.
Lettura<UnitaArticolo> Leggi_MG_ARTBASEUM(const ContestoHost& contesto,
                                          const QString& codiceArticolo, const QString& codiceUm,
                                          qint16 principale = 0);

// The columns of an article row as rigaMG_ARTBASE selects them: its rows are read by position.
namespace ArtBase {
enum Colonna : int {
    Cod_Art,
    Des_Articolo,
    des_articolo_ex,
    cod_um,
    cod_grumerc,
    cod_sgrumerc,
    cod_nomen_comb,
    cod_gruppostat,
    flg_gest_lotti,
    val_costo_std,
    cod_iva_ven,
    cod_iva_acq,
    cod_cpart_ric,
    cod_cpart_cos,
    Cod_Fornitore,
    qta_pes_lordo_kg,
    qta_pes_netto_kg,
    flg_trasf,
    dim_volume_colli,
    des_campo_libero2,
    des_campo_libero3,
    des_campo_libero4,
    des_campo_libero5,
    des_campo_libero6,
    des_campo_libero19,
    des_campo_libero20,
    des_campo_libero21,
    dat_campo_libero12,
    ind_campo_libero14,
    ind_campo_libero15,
    kColonne
};
} // namespace ArtBase

// The rows and the decoding of the two readers, apart, for the per-run cache. Selector 6
// decodes the article's wine category row (XX_TAB_CATVINO), read by the caller with the code
// that categoriaMG_ARTBASE gives; the other selectors ignore it. Selector 27 follows
// contesto.tipoLavoro.
// The row readers give their failure under the routine the caller names.
Lettura<QSqlRecord> rigaMG_ARTBASE(const ContestoHost& contesto, const QString& routine,
                                   const QString& codiceArticolo);
// The trimmed wine category code of an article row; nullopt when the article or its category
// is missing.
std::optional<QString> categoriaMG_ARTBASE(const std::optional<QSqlRecord>& riga);
// All columns of a wine category.
Lettura<QSqlRecord> rigaXX_TAB_CATVINO(const ContestoHost& contesto, const QString& routine,
                                       const QString& codiceCategoria);
Lettura<QVariant> valoreMG_ArtBase(const ContestoHost& contesto,
                                   const std::optional<QSqlRecord>& riga, qint16 selettore,
                                   const std::optional<QSqlRecord>& categoria = std::nullopt);
// The columns of a unit row as rigaMG_ARTBASEUM and righeMG_ARTBASEUM select them.
namespace ArtBaseUm {
enum Colonna : int { cod_art, cod_um, Flg_Principale, mlt_unimis, mlt_unimis_div };
} // namespace ArtBaseUm
// All unit rows of an article, for a cache that reads them at once.
Lettura<QList<QSqlRecord>> righeMG_ARTBASEUM(const ContestoHost& contesto, const QString& routine,
                                             const QString& codiceArticolo);
Lettura<QSqlRecord> rigaMG_ARTBASEUM(const ContestoHost& contesto, const QString& routine,
                                     const QString& codiceArticolo, const QString& codiceUm);
Lettura<UnitaArticolo> valoreMG_ARTBASEUM(const std::optional<QSqlRecord>& riga, qint16 principale);
