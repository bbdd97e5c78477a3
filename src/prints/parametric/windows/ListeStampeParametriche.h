/*
 * Gives every lookup list a signed 16-bit code, shared as inline constants by the sources that
 * include them.
 */
#pragma once

// The lookup list kinds the parametric print window opens.

#include <QtGlobal>

namespace StampeParametriche {

inline constexpr qint16 kListaGruppiMerce = 2;
inline constexpr qint16 kListaSottogruppiMerce = 3;
inline constexpr qint16 kListaFornitori = 4;
// Suppliers' code with the sign reversed, as with 26 and -26 for the groups: dropping the sign
// would open the suppliers instead.
inline constexpr qint16 kListaClienti = -4;
inline constexpr qint16 kListaFormati = 5;
inline constexpr qint16 kListaNazioni = 12;
inline constexpr qint16 kListaOrigini = 14;
inline constexpr qint16 kListaArticoli = 19;
inline constexpr qint16 kListaListini = 22;
inline constexpr qint16 kListaAgenti = 25;
inline constexpr qint16 kListaGruppiFornitori = 26;
inline constexpr qint16 kListaGruppiClienti = -26;
inline constexpr qint16 kListaCategorieVino = 34;

} // namespace StampeParametriche
