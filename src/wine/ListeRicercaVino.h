#pragma once

#include <QtGlobal>

// The numbers of the lookup lists that more than one wine window opens with F6.
inline constexpr qint16 kListaGruppi = 2;
inline constexpr qint16 kListaSottogruppi = 3;
inline constexpr qint16 kListaCategorie = 34;
inline constexpr qint16 kListaMipaaf = 35;
