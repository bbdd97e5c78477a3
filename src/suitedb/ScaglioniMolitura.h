#pragma once

// The 30-character weight-band text of the milling charge: four limits in kg (4 characters
// each, "0" on the left), four price lists (3 characters each, blanks on the right), the flat
// first-band option and the two-band option ("1"/"0").
//
//   ScaglioniMolitura s = ScaglioniMolitura::decodifica(parametri.testoScaglioni);
//   s.limiti[0] = "500";  const QString testo = s.codifica();   // "0500..."

#include <QString>

#include <array>

struct ScaglioniMolitura {
    static constexpr int kScaglioni = 4;
    static constexpr int kLunghezza = 30;

    // The limits and lists as held by the fields (trimmed when read).
    std::array<QString, kScaglioni> limiti;
    std::array<QString, kScaglioni> listini;
    bool prezzoForfettario = false;
    bool prezzoScaglionato = false;

    // A short or empty text reads as empty fields and unchecked options.
    static ScaglioniMolitura decodifica(const QString& testo);
    QString codifica() const;

    // The number formed by the leading digits of a limit ("" 0, "12,5" 12).
    static int valoreLimite(const QString& limite);
};
