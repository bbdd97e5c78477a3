#pragma once

// Readers of the cellar operation window: its own reader of the parties' master records (not
// the host reader of the same name) and the customer a depot holds goods for.
//
//   const auto nome = LettureCantina::Leggi_CA_ANAGRAFICHE(host, "000123", kRagioneSociale);
//   stato.Cod_Cli_Deposito = Leggi_Cli_Deposito(host, settore, ui.Cod_Dep);

#include "cellar/SettoreCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

namespace LettureCantina {

inline constexpr qint16 kRagioneSociale = 1; // des_ragsoc, trimmed; Null gives Esito 1
inline constexpr qint16 kCampoLibero3 = 23;  // des_campo_libero3 as stored; Null gives ""

// A field of the party cod_anagra = codice (CA_ANAGRAFICHE); another selector gives "".
// Esito 1 and "" when the party is missing; kErroreDb after the report.
Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore);

} // namespace LettureCantina

// Cod_Cli_Deposito of a depot: in wine, the customer code kept in the fax field (trimmed) of a
// depot of kind 1 whose goods belong to others (flg_prop_merce 0); "" otherwise and in oil.
QString Leggi_Cli_Deposito(const ContestoHost& contesto, SettoreCantina settore,
                           const QString& codiceDeposito);
