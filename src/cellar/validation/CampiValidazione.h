#pragma once

// What the wine and the oil checks of the cellar window share: the selectors they read the
// document type and the article with, and the names their refusals give the fields of the
// frames.

#include <QString>
#include <QtGlobal>

inline constexpr qint16 kTipoDocPrezzoObbligatorio = 9; // MG_TIPODOC
inline constexpr qint16 kArtSottogruppo = 11;           // MG_ARTBASE

// The names the refusal of an unreadable number gives the fields of each frame.
inline const QString kNomiQuantita[] = {QStringLiteral("Quantità da Caricare"),
                                        QStringLiteral("Quantità da Scaricare"),
                                        QStringLiteral("Quantità Altro")};
inline const QString kNomiPrezzo[] = {QStringLiteral("Prezzo di Carico"),
                                      QStringLiteral("Prezzo di Scarico"),
                                      QStringLiteral("Prezzo Altro")};
