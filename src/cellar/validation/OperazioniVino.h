#pragma once

#include "cellar/validation/SettoreCantina.h"

#include <QString>
#include <QtGlobal>

// The wine operations by their index in record "011" and in the window's operation list; the
// index of an operation's load role, which the user chooses.
namespace OperazioneVino {
constexpr qint16 kImbottigliamento = 0;
constexpr qint16 kEtichettatura = 3;
constexpr qint16 kCertificazione = 6;
constexpr qint16 kTaglio = 8;
constexpr qint16 kSfecciatura = 10;
constexpr qint16 kPraticheEnologiche = 21; // ageing in wooden casks
constexpr qint16 kTrasferimento = 22;
constexpr qint16 kAnnotazioneContrassegni = 26;
} // namespace OperazioneVino
