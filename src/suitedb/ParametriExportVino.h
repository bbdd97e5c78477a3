#pragma once

// Export records "030" (who sends, where, depots, sends, options) and "031" (the wine
// articles and the exclusions) of XX_PAR_EXPORT, the wine telematic files, in named fields.
//
//   auto invio = leggiParametriTelematiciVino(suite);  // esito 0 found, 1 missing, 2 no table
//   const QString cartella = invio.parametri.cartella;  // as stored
//
//   auto lettura = leggiParametriArticoliVino(suite);  // esito 0 found, 1 missing, 2 no table
//   const auto& gruppi = lettura.parametri.gruppiMerce; // group, then subgroups 1 to 4

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>
#include <optional>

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

using LetturaParametriArticoliVino = Lettura<ParametriArticoliVino>;

// Reads record "031" into an array of its own; a missing record is not created.
LetturaParametriArticoliVino leggiParametriArticoliVino(ContestoSuite& contesto);
// Updates the row of "031" (mode 1); the failure unreported.
DbError salvaParametriArticoliVino(Db& azienda, const ParametriArticoliVino& parametri);

inline const QString kRecordTelematiciVino = QStringLiteral("030");

// Record "030". Slots are taken at their stored positions (leading blanks count); a slot past
// the end of a shorter field is empty.
struct ParametriTelematiciVino {
    static constexpr int kRighe = 6;
    using PerRiga = std::array<QString, kRighe>;

    QString cuaa;                     // campo_01 1-16, trimmed
    QString clienteConsumatoriFinali; // campo_01 17-24, trimmed
    QString separatore;               // campo_01 25, trimmed
    QString cartella;                 // campo_02, as stored
    PerRiga depositi;                 // campo_03, three each, as stored
    PerRiga stabilimenti;             // campo_04 rows 1-3, campo_05 rows 4-6, ten each, trimmed
    PerRiga dateInvioOperazioni;      // campo_06/07, ten each, as stored
    PerRiga progrInvioOperazioni;     // campo_08, five each, as stored
    PerRiga dateInvioAnagrafiche;     // campo_09/10
    PerRiga progrInvioAnagrafiche;    // campo_11
    PerRiga dateInvioArticoli;        // campo_12/13
    PerRiga progrInvioArticoli;       // campo_14
    QString opzioni;                  // campo_15, thirty "0" when empty

    // Option k (1 to 4) of campo_15: 1 when its character is "1".
    qint16 opzione(int k) const;

    static ParametriTelematiciVino decodifica(const VettoreParametri& vettore);
    // Writes the fifteen fields as stored: slots blank-filled to their width.
    void codifica(VettoreParametri& vettore) const;
    // The values as the parameters window stores them: a blank date "00/00/0000", a
    // progressive zero-filled on the left to five ("00000" when blank), a blank separator ";",
    // the options completed with "0" to thirty.
    ParametriTelematiciVino perScrittura() const;
};

using LetturaParametriTelematiciVino = Lettura<ParametriTelematiciVino>;

// Reads record "030"; a missing record is not created (blank values).
LetturaParametriTelematiciVino leggiParametriTelematiciVino(ContestoSuite& contesto);
// Updates the row of "030" (mode 1); the failure unreported.
DbError salvaParametriTelematiciVino(Db& azienda, const ParametriTelematiciVino& parametri);

// Both records of the wine telematic export.
struct ParametriExportVino {
    ParametriTelematiciVino telematici;
    ParametriArticoliVino articoli;
};

// Reads "030" and "031" as the parameters window opens them: XX_PAR_EXPORT is created when
// missing and a missing record is inserted with fifteen empty fields, each then read again.
// Else the failure of the record that cannot be read (or of the tables' creation), for the
// caller to report.
Lettura<ParametriExportVino> apriParametriExportVino(ContestoSuite& contesto);

// Updates "030" (as perScrittura gives it) and "031" in one transaction: both or neither.
// The failure, once the transaction has rolled back, for the caller to report.
std::optional<Fallimento> salvaParametriExportVino(ContestoSuite& contesto,
                                                   const ParametriExportVino& parametri);
