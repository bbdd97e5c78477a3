#pragma once

// Export record "031" of XX_PAR_EXPORT, the wine articles and the exclusions of the wine
// telematic files, in named fields.
//
//   auto lettura = leggiParametriArticoliVino(suite);  // esito 0 found, 1 missing, 2 no table
//   const auto& gruppi = lettura.parametri.gruppiMerce; // group, then subgroups 1 to 4

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>

inline const QString kRecordArticoliVino = QStringLiteral("031");

struct ParametriArticoliVino {
    // Indexes of gruppiMerce.
    static constexpr int kGruppo = 0;
    static constexpr int kSottogruppoSfuso = 1;
    static constexpr int kSottogruppoConfezionato = 2;
    static constexpr int kSottogruppoImbottigliato = 3;
    static constexpr int kSottogruppoDerivati = 4;
    static constexpr int kTipoDocApertura = 5;

    // campo_01: the goods group of the wine articles and its four subgroups, three
    // characters each, trimmed.
    std::array<QString, 5> gruppiMerce;
    // campo_02: six document types left out of the files, five characters each; the sixth
    // is also the type of the opening-balance operations.
    std::array<QString, 6> tipiDocEsclusi;
    // campo_03 to campo_05: six wine categories left out of the files, fifteen each.
    std::array<QString, 6> categorieEscluse;

    QString tipoDocApertura() const { return tipiDocEsclusi[kTipoDocApertura]; }

    // The record as the export reader leaves it in the array (campo_NN at element NN).
    static ParametriArticoliVino decodifica(const VettoreParametri& vettore);
    // Writes all fifteen fields, each thirty characters filled with blanks.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriArticoliVino = LetturaRecordParametri<ParametriArticoliVino>;

// Reads record "031" into an array of its own; a missing record is not created.
LetturaParametriArticoliVino leggiParametriArticoliVino(ContestoSuite& contesto);
// Updates the row of "031" (mode 1); false after a failure, already reported.
bool salvaParametriArticoliVino(ContestoSuite& contesto, const ParametriArticoliVino& parametri);
