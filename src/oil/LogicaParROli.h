#pragma once

// What the oil register parameters window computes and stores, apart from its widgets.
//
//   ParametriOlio p = ...the window's fields...;
//   if (const auto fallimento = salvaParametriOlioFinestra(suite, p, dataCambiata)) ...report

#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriOlio.h"

#include <QString>

#include <array>
#include <optional>

// The recommended document types of "&Parametri  di Default ", Cod_Doc(0) to Cod_Doc(11).
const std::array<QString, 12>& tipiDocumentoConsigliati();

// The density box as left: a text that is not a number above zero (decimal comma) becomes
// the default "0,916".
QString densitaOlioValida(const QString& testo);

// The refresh interval box as left: its leading number below 0 gives "00000"; otherwise the
// text stays. avviso is set when the number is above 0 and below 10000.
QString intervalloContenitori(const QString& testo, bool& avviso);

// Stores the window's fields of record "009" on the record read again inside the UPDATE's
// transaction: campo_01 to campo_03, the density of campo_04, campo_06 (the producer code)
// and campo_07, with "1" at its character 30. The date of campo_04 is the window's only when
// dataCambiata, else the one stored; campo_05 is never written. The failure unreported, for
// the window to report once the transaction has rolled back (nothing stored).
std::optional<Fallimento> salvaParametriOlioFinestra(ContestoSuite& contesto,
                                                     const ParametriOlio& finestra,
                                                     bool dataCambiata);
