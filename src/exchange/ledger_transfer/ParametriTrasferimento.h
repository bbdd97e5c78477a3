#pragma once

// Records "001" (ledger transfer, work mode "00") and "015" (journal export, work mode "01")
// of XX_PAR_EXPORT as the window's eighteen boxes: box n is campo_n for n = 1 to 14, and
// campo_15 packs box 15 (one character) and boxes 16 to 18 (five each).

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>

inline const QString kLavoroTrasferimentoCoge = QStringLiteral("00");
inline const QString kLavoroPrimaNota = QStringLiteral("01");
inline const QString kRecordTrasferimentoCoge = QStringLiteral("001");
inline const QString kRecordPrimaNota = QStringLiteral("015");

struct ParametriTrasferimento {
    static constexpr int kCaselle = 18;
    // Boxes of the record.
    static constexpr int kUltimaData = 2;
    static constexpr int kUltimoNumero = 3;
    static constexpr int kCartella = 4;
    static constexpr int kFileMovimenti = 5;
    static constexpr int kFileIva = 6;
    static constexpr int kFileClienti = 7;
    static constexpr int kFileFornitori = 8;
    static constexpr int kPrimoConto = 9;
    static constexpr int kUltimoConto = 14;
    static constexpr int kSeparatore = 15;
    static constexpr int kPrimaCausaleEsclusa = 16;
    static constexpr int kUltimaCausaleEsclusa = 18;

    std::array<QString, kCaselle + 1> caselle; // index 1 to 18; 0 unused

    QString& operator[](int n) { return caselle[static_cast<size_t>(n)]; }
    const QString& operator[](int n) const { return caselle[static_cast<size_t>(n)]; }

    // The boxes of the fields the reader left in the array (a Null field empty).
    static ParametriTrasferimento decodifica(const VettoreParametri& vettore);
    // Fields 1 to 14 from boxes 1 to 14 as they stand, field 15 packed: the first character
    // of box 15 (a blank when empty), then boxes 16 to 18 each cut or blank-filled to 5.
    VettoreParametri codifica() const;
};

// The work mode of the window: "01" for "01", "00" for anything else.
QString lavoroTrasferimento(const QString& tipoLavoro);
// The record of the work mode: "015" for "01", "001" otherwise.
QString recordTrasferimento(const QString& lavoro);
// The fields the missing record is inserted with.
VettoreParametri parametriPredefiniti(const QString& codRec);
