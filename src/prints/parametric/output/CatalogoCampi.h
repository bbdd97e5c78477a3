#pragma once

#include <QString>

#include <array>

// The hundred field codes of the parametric article prints: the caption of the editor's check
// box, the default width, the two caption lines of the column heading and the editor's frame.
namespace CatalogoCampi {

enum class Cornice { Anagrafe, Listini, Contabile, Movimenti };

struct Campo {
    const char* casella; // "" for the price-list codes 30-34
    int larghezza;
    const char* intestazione1; // the heading's defaults; the heading works out the captions
    const char* intestazione2; // that depend on the print's data and selections
    Cornice cornice;
};

inline constexpr int kCodici = 100;

extern const std::array<Campo, kCodici> kCampi;

// Codes out of 0-99 have no entry.
const Campo* campo(int codice);
QString casella(int codice);
QString intestazione1(int codice);
QString intestazione2(int codice);
int larghezza(int codice);

QString titoloCornice(Cornice cornice);
// The legend under the editor's frames.
inline const QString kLegenda =
    QStringLiteral("(*) da mov. magazzino se previsti in stampa. (**) Da Assegnazioni Agenti");

// The host free field of MG_MOVMAGR a code shows ("des_campo_libero1".."6",
// "qta_campo_libero14".."17"), "" for the other codes.
QString campoLibero(int codice);

} // namespace CatalogoCampi
