#pragma once

// The wine categories (XX_TAB_CATVINO) and the MIPAAF codes they name: readers and writers.
//
//   VettoreCategoria attributi;  attributi[2] = "05";
//   Scrive_su_XX_TAB_CATVINO(contesto, 0, "NEWCAT", "Rosso", kMascheraDataVuota, "0", attributi);
//   QString campione;  const auto letta = Leggi_Riga_Campione(contesto, campione);

#include "core/DateVuote.h"
#include "suitedb/ContestoSuite.h"

#include <QSqlRecord>
#include <QString>

#include <array>
#include <optional>

// The attributes of a wine category: element N holds attribute N (1 the vintage, 2 to 12 and
// 14 to 20 codes of the MIPAAF table of the same number, 21 to 25 typed values). Elements 0
// and 13 are never written.
using VettoreCategoria = std::array<QString, 26>;

// The XX_TAB_CATVINO column of attribute N; "" for 13 and for numbers outside 1 to 25.
QString colonnaAttributo(int indice);

// One attribute, by selector (= attribute number), of the category of an article (its
// des_campo_libero3 in MG_ARTBASE). Esito 1 when the article or its category does not
// exist; 0 with "" when the article has no category, the column is Null or the selector names
// no attribute; the failure for the caller to report.
Lettura<bool> Leggi_XX_CAT_VINO(ContestoSuite& contesto, const QString& codArt, qint16 selettore,
                                QString& valore);

// One code of a MIPAAF code table: Des_Tab1 and Segno_Opz as stored, Des_Tab2 trimmed. The
// three outputs are "" first. The failure for the caller to report.
Lettura<bool> Leggi_XX_TAB_MIPAAF(ContestoSuite& contesto, const QString& codTab,
                                  const QString& codice, QString& desTab1, QString& desTab2,
                                  QString& segnoOpz);

// One category: Des_Cat trimmed, Obs_Cat "dd/mm/yyyy", Fl_Default as stored; a Null column
// (or one the table lacks) leaves its output alone. With vettore the attributes too; without
// it (the callers' Esito 99) the description fields only. No row: Esito 1 and every output
// as passed. A failure (Sposta_Campi_Su_Vettore's too) for the caller to report.
Lettura<bool> Leggi_XX_TAB_CATVINO(ContestoSuite& contesto, const QString& codCat, QString& desCat,
                                   QString& obsCat, QString& flDefault, VettoreCategoria* vettore);
// The description fields only; no row gives Esito 1 with desCat "" (the other two as passed).
// The failure for the caller to report.
Lettura<bool> Leggi_XX_TAB_CATVINO_DES(ContestoSuite& contesto, const QString& codCat,
                                       QString& desCat, QString& obsCat, QString& flDefault);

// The attributes of a category row into the array: each non-Null column as stored, a Null
// one leaving its element. The failure of a column missing from the row, for the caller to
// report.
std::optional<Fallimento> Sposta_Campi_Su_Vettore(const QSqlRecord& riga,
                                                  VettoreCategoria& vettore);

// Writes a category with one statement: mode 0 inserts it, any other mode updates the row of
// codCat (Cod_Cat, Nota_Rec and Fl1 to Fl3 are never written). An empty attribute, the vintage
// too, is stored Null, any other text as it stands; position 13 is never stored; obsCat
// "  /  /    " stores Null, otherwise a "dd/mm/yyyy" date. The failure unreported, nothing
// stored (an obsolete date that is not a date included), for the caller to report naming
// kRoutineScriveCategoria.
inline const QString kRoutineScriveCategoria = QStringLiteral("Scrive_su_XX_TAB_CATVINO");
DbError Scrive_su_XX_TAB_CATVINO(Db& azienda, qint16 modo, const QString& codCat,
                                 const QString& desCat, const QString& obsCat,
                                 const QString& flDefault, const VettoreCategoria& attributi);

// Deletes the category, whoever names it. The refusal unreported, for the caller to report with
// TestiSuite::riportaCancellazione naming kRoutineCancellaCategoria.
inline const QString kRoutineCancellaCategoria = QStringLiteral("Delete_su_XX_TAB_CATVINO");
DbError Delete_Su_XX_TAB_CATVINO(Db& azienda, const QString& codCat);

// Mode 0 inserts the code with its description; any other mode overwrites Des_Tab1 alone.
// The error unreported, for the caller to report naming kRoutineScriveMipaaf.
inline const QString kRoutineScriveMipaaf = QStringLiteral("Scrive_su_XX_TAB_MIPAAF");
DbError Scrive_su_XX_TAB_MIPAAF(Db& azienda, qint16 modo, const QString& codTab,
                                const QString& codice, const QString& desTab1);

// The 255 characters of the sample category: Cod_Cat padded to 15, then positions 2 to 25 in
// ten characters each (13 blank). riga is left alone when there is no sample category.
// Esito 0 found, 1 none, or the failure for the caller to report.
Lettura<bool> Leggi_Riga_Campione(ContestoSuite& contesto, QString& riga);
// The attribute of a position (2 to 25) in the sample line, trimmed of the padding on the right.
QString attributoCampione(const QString& riga, int posizione);

// The category code that follows (successiva) or precedes codice in Cod_Cat order, compared
// by the database; Esito 1 with "" at either end; the failure for the caller to report.
Lettura<QString> categoriaAccanto(ContestoSuite& contesto, const QString& codice, bool successiva);
