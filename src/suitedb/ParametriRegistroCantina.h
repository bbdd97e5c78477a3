#pragma once

// Record "002" of XX_PAR_REGLUTEM, the parameters of the cellar operations register, in named
// fields.
//
//   auto lettura = leggiParametriRegistroCantina(suite);   // esito 0 found, 1 missing
//   if (lettura.parametri.opzione(ParametriRegistroCantina::kStampaTuttiDepositi)) ...
//   const auto& [campi, lunghezze] = lettura.parametri.layout(0);
//
// The bottling, excise and returned-documents windows read position 8 through opzione().

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>
#include <utility>

inline const QString kRecordRegistroCantina = QStringLiteral("002");

struct ParametriRegistroCantina {
    // Positions of the flags string, counted from 1.
    static constexpr int kStampaTuttiDepositi = 1;
    static constexpr int kSommaPerCategoria = 2;
    static constexpr int kStampaOpImbSuRCom = 3;
    static constexpr int kStampaDesArt = 4;
    static constexpr int kStampaRiga2 = 5;
    static constexpr int kStampaLotto = 6;
    static constexpr int kStampaCatA0 = 7;
    static constexpr int kCategUgualeCodArt = 8;
    static constexpr int kGruppoMerce = 9; // 9 to 11
    static constexpr int kStampaCl5 = 12;
    static constexpr int kStampaArtObs = 13;
    static constexpr int kEscludiDesEstesa = 14;
    static constexpr int kSalvato = 30;
    static constexpr int kLunghezzaFlag = 30;

    static constexpr int kTipiDoc = 6;
    static constexpr int kTipoDocApertura = 5;
    static constexpr int kTestiLayout = 8;

    // campo_01 to campo_05 the excluded document types, campo_06 the opening-balance type.
    std::array<QString, kTipiDoc> tipiDoc;
    // campo_07 as stored (may be empty or short: read through opzione()).
    QString flag;
    // campo_08 to campo_15: codes and widths of the four layouts, in pairs.
    std::array<QString, kTestiLayout> layout;

    // "1" at the position; a missing position or any other character reads false.
    bool opzione(int posizione) const;
    // Sets the position to "1" or "0", first filling the string with "0" to 30 characters.
    void impostaOpzione(int posizione, bool attiva);
    // Positions 9-11, trimmed.
    QString gruppoMerce() const;
    // Positions 9-11: the first three characters, blank-padded.
    void impostaGruppoMerce(const QString& gruppo);
    // Codes and widths of layout 0 to 3.
    std::pair<QString, QString> campiLayout(int indice) const {
        return {layout.at(static_cast<size_t>(2 * indice)),
                layout.at(static_cast<size_t>(2 * indice + 1))};
    }

    // The default layouts, codes then widths for layouts 1 to 4.
    static const std::array<QString, kTestiLayout>& layoutPredefiniti();

    static ParametriRegistroCantina decodifica(const VettoreParametri& vettore);
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriRegistroCantina = Lettura<ParametriRegistroCantina>;

// Reads record "002"; a missing record is not created (esito 1, fields empty).
LetturaParametriRegistroCantina leggiParametriRegistroCantina(ContestoSuite& contesto);
// Inserts an empty record "002" when it is missing. Esito 0 when it is there, 1 when it is
// still missing, or the failure of the reading or the insert, for the caller to report.
Lettura<bool> creaParametriRegistroCantinaSeManca(ContestoSuite& contesto);
// Inserts (esistente false) or updates the record; the failure unreported.
DbError salvaParametriRegistroCantina(Db& azienda, bool esistente,
                                      const ParametriRegistroCantina& parametri);
