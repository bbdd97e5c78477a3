#pragma once

// Record "013" of XX_PAR_REGLUTEM: articles, yields, price list, members' group and seed
// document types of the milling, in named fields. Processing types are indexed 0 to 2
// (industrial, first cold pressing, cold extracted); seed rows 0 to 7.
//
//   auto lettura = leggiParametriMolitura(suite);   // esito 0 found, 1 missing
//   const QString oli = lettura.parametri.articoliOlio[0];

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>

// The milling parameters.
inline const QString kRecordMolitura = QStringLiteral("013");

struct ParametriMolitura {
    static constexpr int kTipiLavorazione = 3;
    static constexpr int kRigheSemi = 8;
    using PerTipo = std::array<QString, kTipiLavorazione>;

    // campo_01: the document type of unloads reported on one record (read from 1-5, stored
    // whole in 30 characters).
    QString tipoDocScaricoOlio;
    PerTipo articoliOlio;      // campo_02
    PerTipo articoliAddebito;  // campo_03
    PerTipo articoliSansa;     // campo_04
    PerTipo articoliAcqua;     // campo_05
    QString listinoMolitura;   // campo_06 1-3
    QString gruppoSoci;        // campo_07 1-6
    PerTipo percSansa;         // campo_08
    PerTipo percAcquaNaturale; // campo_09
    PerTipo resaOlio;          // campo_10
    // campo_11 rows 1-7 and campo_12 1-4 row 8, 4 characters each.
    std::array<QString, kRigheSemi> tipiDocSemi;
    // campo_12 5-8: seed type for production with the third party's oil taken in charge.
    QString tipoDocSemiPresaInCarico;
    // campo_13: seed articles of the oil, of the milling charge and of the flour.
    std::array<QString, 3> articoliSemi;
    // campo_14 1-10, stored with "~" in place of a leading blank.
    QString articoloMateriaOrganica;
    // campo_14 11-25: seed oil yield, flour %, added natural water %.
    std::array<QString, 3> reseSemi;

    static ParametriMolitura decodifica(const VettoreParametri& vettore);
    // Fills campo_01 to campo_15 (campo_15 empty).
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriMolitura = Lettura<ParametriMolitura>;

// Reads record "013" into an array of its own; a missing record is not created.
LetturaParametriMolitura leggiParametriMolitura(ContestoSuite& contesto);
// Updates the stored record; the failure unreported.
DbError salvaParametriMolitura(Db& azienda, const ParametriMolitura& parametri);
