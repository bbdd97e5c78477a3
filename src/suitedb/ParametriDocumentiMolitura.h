#pragma once

// Record "012" of XX_PAR_REGLUTEM: the host document types of each milling operation, the
// options, the temperature phases, the campaign and the weight-band text, in named fields.
// Document-type rows are indexed 0 to 7, columns 0 to 3.
//
//   auto lettura = leggiParametriDocumentiMolitura(suite);   // esito 0 found, 1 missing
//   if (lettura.parametri.opzione(ParametriDocumentiMolitura::kFlgScaglioni)) ...

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>

inline const QString kRecordDocumentiMolitura = QStringLiteral("012");

struct ParametriDocumentiMolitura {
    static constexpr int kRighe = 8;
    static constexpr int kColonne = 4;
    static constexpr int kLarghezzaTipo = 5;
    static constexpr int kLunghezzaOpzioni = 30;

    // Positions of the options string, counted from 1.
    static constexpr int kDtGiornoSuMov = 1;
    static constexpr int kStampaResaProd = 2;
    static constexpr int kStampaTemperature = 3;
    static constexpr int kInputContAcq = 4;
    static constexpr int kStampaAcidita = 5;
    static constexpr int kStampaTpLav = 6;
    static constexpr int kStampaQtaDep = 7;
    static constexpr int kAttivaStampaDoc = 8;
    static constexpr int kFlgScaglioni = 9;
    static constexpr int kSceltaStampa = 10;
    static constexpr int kGeneraDocCProprio = 11;
    static constexpr int kStampaDtLav = 12;

    QString descrizioneCampagna; // campo_01 as typed
    // campo_02 to campo_06 rows 0-4, campo_08 to campo_10 rows 5-7.
    std::array<std::array<QString, kColonne>, kRighe> tipiDoc;
    // campo_07 as stored (empty in a new record).
    QString opzioni;
    std::array<QString, 4> nomiTemperature; // campo_11, campo_12
    QString inizioCampagna;                 // campo_13 1-10
    QString testoScaglioni;                 // campo_14 as stored

    // "1" at the position; a missing position or any other character reads false.
    bool opzione(int posizione) const;
    // The print choice at position 10, trimmed ("" in a new record).
    QString sceltaStampa() const;
    // The stored options for these switches: "0" everywhere, "1" at each position on, the
    // print choice's numeric value at position 10 when it is not empty, "1" at position 30.
    static QString componiOpzioni(const std::array<bool, 13>& attive, const QString& sceltaStampa);

    static ParametriDocumentiMolitura decodifica(const VettoreParametri& vettore);
    // Fills campo_01 to campo_15 (campo_15 empty): types in 5-character slots (a longer type
    // keeps its first five), names in 15-character slots, options and the other texts as held.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriDocumentiMolitura = Lettura<ParametriDocumentiMolitura>;

// Reads record "012"; a missing record is not created.
LetturaParametriDocumentiMolitura leggiParametriDocumentiMolitura(ContestoSuite& contesto);
// Updates the stored record; the failure unreported.
DbError salvaParametriDocumentiMolitura(Db& azienda, const ParametriDocumentiMolitura& parametri);
