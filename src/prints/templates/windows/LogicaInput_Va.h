#pragma once

// What the free-variable dialog computes: the transport power of a lens, the lens record of its
// answer, the prompt overwritten by the typed value and the reading of the lens input record.

#include <QString>

#include <array>

namespace LogicaInput_Va {

// Widths of the lens record's fields: the four powers, article code, label description, prints.
inline constexpr std::array<int, 7> kLarghezzeLente{6, 6, 6, 6, 15, 50, 6};
// An empty power of a text template in the answer.
inline const QString kPotereVuoto = QStringLiteral("______");

struct Trasporto {
    QString sfera;
    QString cilindro;
};

// The transport power from the base sphere and cylinder as typed. The sphere is the sum of the
// two leading numbers ("." the decimal point), with its sign and two decimals at least
// ("+0.75", "-1.25", "+2.00"). The cylinder is the base cylinder with its sign turned: "+0.50"
// gives "-0.50", "-0.50" gives "+0.50"; one typed without a sign counts as positive ("0.50"
// gives "-0.50"); an empty one gives "+".
Trasporto Calcola_Trasporto(const QString& sferaBase, const QString& cilindroBase);

// The answer of the lens layout from the boxes Tex 0 to 6: 95 blanks when the article code and
// the label description are both empty; otherwise the boxes padded or cut to their widths, an
// empty power taking kPotereVuoto for a text template (vuotiRiempiti tells which boxes did).
struct RecordLente {
    QString testo;
    std::array<bool, 4> vuotiRiempiti{};
};
RecordLente Prepara_Valori_Scambio(const std::array<QString, 7>& caselle, bool stampaRtf);

// The lens input record as the text-template opening reads it: with "@" at position 96 the
// boxes Tex 0 to 5 from its positions (trimmed) and the article filter from 97; otherwise no
// boxes and the filter from 96.
struct IngressoLente {
    bool conValori = false;
    std::array<QString, 6> caselle;
    QString filtroArticolo;
};
IngressoLente leggiIngressoLente(const QString& valoreScambio);

// The prompt as a key leaves it: a printable character typed while the text (lunghezza
// characters) is shorter than the field's width replaces the character of the prompt after
// `modo` + lunghezza; Backspace on a non-empty text puts "#" back at `modo` + lunghezza. A
// position beyond the prompt is not written.
QString sovrascriviPrompt(const QString& prompt, int modo, int lunghezza, int larghezza,
                          QChar carattere, bool cancella);

// A chosen line of the article list: code before the first "|", description after it, both
// trimmed; nothing for a line without "|".
struct LineaArticolo {
    bool valida = false;
    QString codice;
    QString descrizione;
};
LineaArticolo leggiLineaArticolo(const QString& linea);

} // namespace LogicaInput_Va
