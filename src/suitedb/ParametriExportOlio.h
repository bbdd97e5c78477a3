#pragma once

// Export record "012" of XX_PAR_EXPORT, the oil telematic parameters, in named fields.
//
//   auto lettura = leggiParametriExportOlio(suite);  // esito 0 found, 1 missing, 2 no table
//   const QString deposito = lettura.parametri.depositoPredefinito();
//
// codifica writes only the slices named here: every other character of the record is kept
// as it stands in the array, so a record read and written back loses nothing.

#include "core/ParametriCondivisi.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>
#include <optional>

inline const QString kRecordExportOlio = QStringLiteral("012");

struct ParametriExportOlio {
    static constexpr int kNumeroDepositi = 6;

    // campo_01: 1-16 the firm's CUAA, 17-18 the firm kind (0 to 7).
    QString cuaa;
    int tipoImpresa = 0;
    // campo_02: folder of the telematic files, as stored.
    QString cartella;
    // campo_03: the host depot of each plant, three characters each, trimmed.
    std::array<QString, kNumeroDepositi> depositi;
    // campo_04, campo_05: plant identifiers, ten characters each, trimmed.
    std::array<QString, kNumeroDepositi> stabilimenti;
    // campo_06, campo_07 and campo_08: date "dd/mm/yyyy" and progressive of the last
    // operations file sent, per plant; campo_09, campo_10 and campo_11 the same of the
    // subjects file.
    std::array<QString, kNumeroDepositi> dateInvioOperazioni;
    std::array<int, kNumeroDepositi> progressiviOperazioni{};
    std::array<QString, kNumeroDepositi> dateInvioAnagrafiche;
    std::array<int, kNumeroDepositi> progressiviAnagrafiche{};
    // campo_12, campo_13: date "dd/mm/yyyy" of the last vessel file sent, per plant.
    std::array<QString, kNumeroDepositi> dateInvioSilos;
    // campo_14: progressive of the last vessel file sent, per plant (five digits).
    std::array<int, kNumeroDepositi> progressiviSilos{};
    // campo_15 position 1: the register run writes the telematic files.
    bool generazioneAttiva = false;

    // The first depot, "000" when it is empty: the default depot of the oil windows.
    QString depositoPredefinito() const;

    // The record as the export reader leaves it in the array (campo_NN at element NN).
    static ParametriExportOlio decodifica(const VettoreParametri& vettore);
    // Writes the slices of the depots, plants and vessel files, the CUAA, kind and folder
    // into the fields of the array, keeping their other characters: the vessel upload's way,
    // which leaves the sends of the other files as stored.
    void codifica(VettoreParametri& vettore) const;
    // The whole record from these fields, as the parameters window stores it: every date and
    // progressive, and campo_15 made of "0" but position 1 (generation) and position 30
    // ("1": stored by the window).
    void codificaTutto(VettoreParametri& vettore) const;
    // The date and progressive of the last operations file (anagrafiche false) or subjects
    // file sent by plant d (0-5), written into their slices only: the other plants' sends and
    // every other character stay as they are in the array.
    static void codificaInvio(VettoreParametri& vettore, int d, bool anagrafiche,
                              const QString& data, int progressivo);
};

using LetturaParametriExportOlio = Lettura<ParametriExportOlio>;

// Reads record "012" into an array of its own; a missing record is not created.
LetturaParametriExportOlio leggiParametriExportOlio(ContestoSuite& contesto);
// Reads the stored record again, writes the slices into it and updates the row (mode 1), so
// the fields this struct does not name are written back as they are; the failure unreported.
std::optional<Fallimento> salvaParametriExportOlio(Db& azienda,
                                                   const ParametriExportOlio& parametri);
