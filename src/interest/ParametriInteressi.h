#pragma once

// Record "016" of XX_PAR_REGLUTEM, the late-payment interest parameters, decoded into the
// twenty values the interest window works on and encoded back as Par_Int saves it.
//
//   const auto p = ParametriInteressi::decodifica(vettore);  // after Leggi_XX_PAR_REGLUTEM
//   p.valori[ParametriInteressi::kTasso];

#include "core/ParametriCondivisi.h"

#include <QString>

#include <array>

inline const QString kRecordInteressi = QStringLiteral("016");

struct ParametriInteressi {
    // Indexes of valori (Parametri_Interessi).
    static constexpr int kTasso = 0;
    static constexpr int kTipoDocFattura = 1;
    static constexpr int kArticoloFattura = 2;
    static constexpr int kCausaliApertura = 3;   // 3 to 6
    static constexpr int kCausaliChiusura = 7;   // 7 to 10
    static constexpr int kPagamentiEsclusi = 11; // 11 to 14
    static constexpr int kPagamentoDocumenti = 15;
    static constexpr int kValoreMinimo = 16;
    static constexpr int kTipoDocProForma = 17;
    static constexpr int kRitardoMinimo = 18;
    static constexpr int kArticoloProForma = 19;
    static constexpr int kValori = 20;

    // Each value trimmed.
    std::array<QString, kValori> valori{};
    QString dataUltimoCalcolo;         // campo_09 trimmed: "" or "/  /" when none
    QString opzioni;                   // campo_10 trimmed
    std::array<QString, 5> nonUsati{}; // campo_11 to campo_15 as read

    // The stored last-calculation date, or "" when none.
    QString dataUltimoCalcoloValida() const;
    // Sempre_Pro_Forma: the number at the first position of campo_10; nullopt when empty.
    bool opzioniPresenti() const { return !opzioni.isEmpty(); }
    bool sempreProForma() const;

    static ParametriInteressi decodifica(const VettoreParametri& vettore);
    // campo_01 to campo_15 as Par_Int writes them: slots cut or filled to their widths, the
    // date trimmed ("/  /" for an empty box), campo_10 thirty "0" with the option first and
    // "1" last, campo_11 to campo_15 as read.
    VettoreParametri codifica(const QString& testoData, bool sempreProFormaSpuntato) const;
};
