#pragma once

#include <QtGlobal>

// The selectors of the cache reads the oil register, its upload files and its totals make.
inline constexpr qint16 kSegnoCausale = 1;         // Leggi_CA_CAUMAG: the sign of the reason
inline constexpr qint16 kOrigineArticolo = 9;      // Leggi_MG_ArtBase: the article's origin
inline constexpr qint16 kAnnataArticolo = 26;      // Leggi_MG_ArtBase: the oil's vintage
inline constexpr qint16 kRagioneSocialeParte = 1;  // Leggi_CA_ANAGRAFICHE: company name
inline constexpr qint16 kCodiceFiscaleParte = 7;   // Leggi_CA_ANAGRAFICHE: tax code
inline constexpr qint16 kCodiceSianParte = 24;     // Leggi_CA_ANAGRAFICHE: SIAN code
inline constexpr qint16 kNumeroDocumentoTesta = 3; // valoreMG_MOVMAGT: document number
