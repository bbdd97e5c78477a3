#pragma once

#include <QtGlobal>

// The selectors of the cache reads the oil register and its totals make.
inline constexpr qint16 kSegnoCausale = 1;    // Leggi_CA_CAUMAG: the sign of the reason
inline constexpr qint16 kOrigineArticolo = 9; // Leggi_MG_ArtBase: the article's origin
