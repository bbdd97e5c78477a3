#pragma once

// One stock-movement row (MG_MOVMAGR) as the milling and the oil register read it: its keys,
// its columns, each as a value or as Null, and the update of its milling data or of its
// article.
//
//   auto r = Leggi_MG_MOVMAGR(contesto, prg, riga);      // esito 0 read, 1 no such row
//   if (r.trovato() && r.valore.libero1) ... *r.valore.libero1 ...
//   AGGIORNA_MG_MOVMAGR(contesto, 0, prg, riga, t.primo, t.secondo, t.terzo, acidita);

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <optional>

// Columns in their text form (decimal comma, dates "dd/mm/yyyy"); std::nullopt for Null, so
// the caller decides what a Null keeps.
struct RigaCaricoOlive {
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
    qint32 num_riga = 0;
    QString ind_tiporiga; // "A" an article row; "" for Null
    // Cod_Art of an article row (ind_tiporiga "A"); none for any other row.
    std::optional<QString> codArt;
    QString Cod_Art; // as stored, for any row ("" for Null)
    QString Des_articolo_riga;
    std::optional<QString> Cod_Caumag;
    QString Cod_Um_Doc;
    QString cod_dep_mov;
    QDate dat_movimento;
    QDate Dat_Doc;
    qint32 num_esercizio = 0;
    std::optional<double> Qta_Merce; // the number as stored
    std::optional<QString> libero4;  // the vessel
    std::optional<QString> libero5;  // the lot
    std::optional<QString> libero1;  // des_campo_libero1
    std::optional<QString> libero2;
    std::optional<QString> libero3;
    std::optional<QString> libero6; // the printed-flags string
    std::optional<QString> qtaLibero17;
    std::optional<QString> valLibero10;
    std::optional<QString> valLibero11;
    std::optional<QString> datLibero12;
    std::optional<QString> datLibero13;
    QString qtaMerce; // "" for Null
    QString przMerce;
};

// The columns above, as a SELECT list of MG_MOVMAGR under the alias given ("" for none).
QString colonneRigaCaricoOlive(const QString& alias = QString());
// A row read with those columns (the record may hold further columns).
RigaCaricoOlive rigaCaricoOliveDa(const QSqlRecord& riga);

// esito 0 with the row, 1 when it does not exist, kErroreDb with the failure, unreported.
Lettura<RigaCaricoOlive> Leggi_MG_MOVMAGR(const ContestoHost& contesto, qint32 prg_movimento,
                                          qint16 prg_movimento_riga);

// The selectors of the register's row reader: 1 the vessel (des_campo_libero4 trimmed, "" when
// Null), 2 Qta_Merce as text; any other selector "". Esito as Leggi_MG_MOVMAGR.
Lettura<QString> Leggi_MG_MOVMAGR(const ContestoHost& contesto, qint32 prg_movimento,
                                  qint16 prg_movimento_riga, qint16 selettore);

// The value of one of those selectors on a row already read.
QString valoreMG_MOVMAGR(const RigaCaricoOlive& riga, qint16 selettore);

// tp 0 stores the three texts (empty ones as empty texts) and the acidity; any other tp sets
// Cod_Art to lb1 and leaves the rest. One statement. Esito 0 written, 1 no such row (nothing
// written), kErroreDb with the failure under kRoutineAggiornaMovMagr, unreported.
inline const QString kRoutineAggiornaMovMagr = QStringLiteral("AGGIORNA_MG_MOVMAGR");
Lettura<bool> AGGIORNA_MG_MOVMAGR(const ContestoHost& contesto, qint16 tp, qint32 prg_movimento,
                                  qint16 prg_movimento_riga, const QString& lb1, const QString& lb2,
                                  const QString& lb3, double lb17);
