#pragma once

// The cellar operation parameters: record "011" (wine) and record "010" (olives and oil) of
// XX_PAR_REGLUTEM, in named fields.
//
//   const QString codRec = codiceRecordCantina(contesto.tipoLavoro());
//   auto vino = leggiParametriCantinaVino(suite);       // esito 0 found, 1 missing
//   vino.parametri.tipiDocumento[0] = "IMBO";
//   salvaParametriCantinaVino(suite, vino.parametri);   // updates the existing row
//
// Each reading uses an array of its own, never the run's shared one.

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>

inline const QString kRecordCantinaVino = QStringLiteral("011");
inline const QString kRecordCantinaOlio = QStringLiteral("010");

// "011" for the wine work mode "00", "010" for any other (an empty work mode included).
QString codiceRecordCantina(const QString& tipoLavoro);

// Waste settings of one operation: index 0 bottling, 1 labelling.
struct SfridoOperazione {
    bool calcolaSfrido = false;
    // The fixed percentage as the window shows it ("#,0.00", comma decimals).
    QString percSfrido;
    // Article pattern, up to 15 characters: "?" keeps the other article's character.
    QString artScarico;

    // The percentage as a number; a blank or unreadable text gives 0.
    double percSfridoNumero() const;

    bool operator==(const SfridoOperazione&) const = default;
};

// Record "011".
struct ParametriCantinaVino {
    static constexpr int kNumeroSlot = 27;
    // Slots the parameters window edits (0 to 25); slot 26 always holds "NRI".
    static constexpr int kSlotModificabili = 26;
    static constexpr int kSlotNri = 26;
    static constexpr int kImbottigliamento = 0;
    static constexpr int kEtichettatura = 1;

    // Document type of each operation index; an unset slot is "".
    std::array<QString, kNumeroSlot> tipiDocumento;
    std::array<SfridoOperazione, 2> sfrido;
    // campo_15, positions 1 to 4.
    bool obbligoBotte = false;
    bool scaricoDiba = false;
    bool attivaStampaDoc = false;
    bool filtraXDep = false;
    // campo_15, position 30: the record was saved by the parameters window.
    bool salvatoDaiParametri = false;
    // campo_12 to campo_14, not used by the record: kept as read.
    std::array<QString, 3> campiNonUsati;

    // The record as the reader leaves it in the array (campo_NN at element NN-1).
    static ParametriCantinaVino decodifica(const VettoreParametri& vettore);
    // Fills elements 0 to 14 as the parameters window saves them: empty slots as ten "*",
    // slot 26 as "NRI", the saved mark set.
    void codifica(VettoreParametri& vettore) const;

    // True when at least one of the 27 slots holds a type.
    bool haTipiDocumento() const;
};

// Record "010".
struct ParametriCantinaOlio {
    static constexpr int kNumeroCodici = 30;

    // Admitted operation codes (fields Causale(31) to Causale(60)); an empty cell is "".
    std::array<QString, kNumeroCodici> codiciAmmessi;
    // campo_15 position 1: only the codes above are offered.
    bool attivaSoloOpzIndicate = false;
    // campo_04 to campo_14, not used by the record: kept as read.
    std::array<QString, 11> campiNonUsati;

    static ParametriCantinaOlio decodifica(const VettoreParametri& vettore);
    // Fills elements 0 to 14; the oil record never carries a saved mark.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriCantinaVino = Lettura<ParametriCantinaVino>;
using LetturaParametriCantinaOlio = Lettura<ParametriCantinaOlio>;

// Read the record; a missing one (esito 1) is not created and gives the empty values.
LetturaParametriCantinaVino leggiParametriCantinaVino(ContestoSuite& contesto);
LetturaParametriCantinaOlio leggiParametriCantinaOlio(ContestoSuite& contesto);

// Update the existing row (mode 1); the failure unreported.
DbError salvaParametriCantinaVino(Db& azienda, const ParametriCantinaVino& parametri);
DbError salvaParametriCantinaOlio(Db& azienda, const ParametriCantinaOlio& parametri);
