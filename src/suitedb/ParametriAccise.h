#pragma once

// Record "004" of XX_PAR_EXPORT, the excise register and Interchange parameters, in named
// fields. Every reader of the record goes through this codec.
//
//   auto lettura = leggiParametriAccise(suite);   // esito 0 found, 1 missing, 2 no table
//   const double percentuale = lettura.parametri.percentualeAccisa();
//   const QString tipo = lettura.parametri.tipoRegistro(); // "P" when blank
//
// The parts of campo_10 are kept as the text of their positions (what the parameters window
// shows); the number readers take their value.

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>

inline const QString kRecordAccise = QStringLiteral("004");

struct ParametriAccise {
    static constexpr int kDepositi = 10;
    static constexpr int kLarghezzaSlot = 3;

    // Options of campo_10, positions 18 to 22 and 27.
    enum Opzione {
        kRegistroUnico,     // 18 one register for all depots
        kEsclusoAccisaZero, // 19 movements with no duty left out
        kStampaRiga2,       // 20 lines 2 and 3 of a register row
        kNoAccisaOmaggi,    // 21 no duty on goods given free
        kGeneraInterchange, // 22 the Interchange file may be made
        kTracciatoWdaa,     // 27 files for the W-DAA program
        kOpzioni
    };

    QString utente;           // campo_01
    QString codiceFiscale;    // campo_02
    QString codiceAccisa;     // campo_03
    QString ufficio;          // campo_04
    QString annoProtocollo;   // campo_05
    QString numeroProtocollo; // campo_06
    // campo_07 and campo_08: slot i at positions 3i+1 to 3i+3, trimmed.
    std::array<QString, kDepositi> depositi;
    std::array<QString, kDepositi> sedi;
    QString cartella; // campo_09

    // campo_10, as the text of each part.
    QString campoLiberoAccisa;  // 1-2
    QString campoLiberoCausale; // 3-4
    QString percentuale;        // 5-9, decimal comma
    QString arrotondamento;     // 10-14, decimal comma
    QString causaleRientri;     // 15-17, without blanks
    std::array<bool, kOpzioni> opzioni{};
    QString causaleScarico;          // 23-25
    QString tipoRegistroMemorizzato; // 26, "" when blank
    QString causaleDaa;              // 28-30, without blanks

    QString ultimoInterchange; // campo_11
    QString dataUltimoInoltro; // campo_12 (MMGG)
    QString codiceWdaa;        // campo_13
    QString campo14;
    QString campo15;

    // Number readers of campo_10: the leading digits of a part (0 when none); the
    // percentage and the rounding step with the comma as decimal separator (0 when none).
    int numeroCampoLiberoAccisa() const;
    int numeroCampoLiberoCausale() const;
    int numeroCausaleScarico() const;
    double percentualeAccisa() const;
    double arrotondamentoEuro() const;
    // Position 26: "P" when blank.
    QString tipoRegistro() const;
    bool opzione(Opzione o) const { return opzioni.at(static_cast<size_t>(o)); }

    // Reads the parts of a campo_10; an empty one changes nothing.
    void leggiCampo10(const QString& campo10);
    // campo_10 packed: 1-2 and 3-4 "0"-filled on the left, 5-9 and 10-14 likewise to five,
    // 15-17 blank-filled, the five option digits, 23-25 "0"-filled, 26 the last character of
    // the type (a blank when empty), the W-DAA digit, then up to three characters of the
    // outgoing DAA cause (nothing when empty).
    QString campo10() const;

    // The record as the export reader leaves it in the array (campo_NN at element NN).
    static ParametriAccise decodifica(const VettoreParametri& vettore);
    // Writes the fifteen fields: the slots blank-filled to thirty characters.
    void codifica(VettoreParametri& vettore) const;

    bool operator==(const ParametriAccise&) const = default;
};

using LetturaParametriAccise = Lettura<ParametriAccise>;

// Reads record "004" into an array of its own; a missing record is not created.
LetturaParametriAccise leggiParametriAccise(ContestoSuite& contesto);
// Updates the row of "004" (mode 1); the failure unreported.
DbError salvaParametriAccise(Db& azienda, const ParametriAccise& parametri);
// Inserts record "004" with fifteen empty texts; the failure unreported.
DbError creaParametriAcciseVuoti(Db& azienda);
