#pragma once

#include <QtGlobal>

// The numbers of the lookup lists that more than one oil window opens with F6.
inline constexpr qint16 kListaGruppi = 2;
inline constexpr qint16 kListaSottogruppi = 3;
inline constexpr qint16 kListaOrigini = 14;
