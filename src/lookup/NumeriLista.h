#pragma once

#include <QtGlobal>

// The numbers of the lookup list kinds that the windows of more than one area open with F6.
inline constexpr qint16 kListaTipiDocumento = 0;
inline constexpr qint16 kListaGruppi = 2;
inline constexpr qint16 kListaSottogruppi = 3;
inline constexpr qint16 kListaFornitori = 4;
inline constexpr qint16 kListaFormati = 5;
inline constexpr qint16 kListaOrigini = 14;
inline constexpr qint16 kListaRecipienti = 15;
inline constexpr qint16 kListaOperazioniOlio = 27;
inline constexpr qint16 kListaCategorieVino = 34;
inline constexpr qint16 kListaMipaaf = 35;
