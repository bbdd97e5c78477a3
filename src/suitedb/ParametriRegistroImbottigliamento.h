#pragma once

// Record "001" of XX_PAR_REGLUTEM, the parameters of the bottling register, in named fields.
//
//   auto lettura = leggiParametriRegistroImbottigliamento(suite);   // esito 0 found, 1 missing
//   const QString tipo = lettura.parametri.tipoDoc(0);
//   if (lettura.parametri.opzione(ParametriRegistroImbottigliamento::kStampaLotto)) ...
//
// The document types are held by box: 0 to 2 the bottling types (campo_01 to campo_03), 3 and
// 6 the two cask-unload types (the halves of campo_04), 4 and 5 the loss types (campo_05,
// campo_06).

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

inline const QString kRecordRegistroImbottigliamento = QStringLiteral("001");

struct ParametriRegistroImbottigliamento {
    // Positions of the options string, counted from 1.
    static constexpr int kStampaTuttiDepositi = 1;
    static constexpr int kSommaPerFormato = 2;
    static constexpr int kStampaLotto = 3;
    static constexpr int kStampaCl5 = 4;
    static constexpr int kLunghezzaOpzioni = 30;

    static constexpr int kTipiDoc = 7;
    static constexpr int kTestiLayout = 8;
    // Width of each half of campo_04.
    static constexpr int kLarghezzaScarico = 15;

    std::array<QString, kTipiDoc> tipiDoc;
    // campo_07 as stored (may be empty or short: read through opzione()).
    QString opzioni;
    // campo_08 to campo_15: codes and widths of the four layouts, in pairs.
    std::array<QString, kTestiLayout> layout;

    const QString& tipoDoc(int box) const { return tipiDoc.at(static_cast<size_t>(box)); }
    // The non-empty types of boxes 0-2, of boxes 3 and 6, of boxes 4 and 5.
    QStringList tipiImbottigliamento() const;
    QStringList tipiScaricoBotte() const;
    QStringList tipiSfridi() const;
    // The two cask-unload types, "" where none.
    std::array<QString, 2> Tipi_Doc_Scarico_Botte() const { return {tipoDoc(3), tipoDoc(6)}; }

    // "1" at the position; a missing position or any other character reads false.
    bool opzione(int posizione) const;
    // Sets the position to "1" or "0", first filling the string with "0" to 30 characters;
    // the other positions keep their characters.
    void impostaOpzione(int posizione, bool attiva);
    // Codes and widths of layout 0 to 3.
    std::pair<QString, QString> campiLayout(int indice) const {
        return {layout.at(static_cast<size_t>(2 * indice)),
                layout.at(static_cast<size_t>(2 * indice + 1))};
    }

    // The default document types of boxes 0 to 4 ("IMBO", "LAVC", "NRI", "IMBS", "IMBP").
    static const std::array<QString, 5>& tipiPredefiniti();
    // The default layouts, codes then widths for layouts 1 to 4.
    static const std::array<QString, kTestiLayout>& layoutPredefiniti();

    static ParametriRegistroImbottigliamento decodifica(const VettoreParametri& vettore);
    // campo_04 always gets 30 characters: each cask-unload type blank-padded (or cut) to 15.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriRegistroImbottigliamento = Lettura<ParametriRegistroImbottigliamento>;

// Reads record "001"; a missing record is not created (esito 1, fields empty).
LetturaParametriRegistroImbottigliamento
leggiParametriRegistroImbottigliamento(ContestoSuite& contesto);
// Inserts (esistente false) or updates the record; the failure unreported.
DbError salvaParametriRegistroImbottigliamento(Db& azienda, bool esistente,
                                               const ParametriRegistroImbottigliamento& parametri);
