#pragma once

// What the host declares of its columns (demo/host_tables.tsv, read at build time) and what a
// column would refuse of a value an import read from a file. The server refuses such a value
// in the middle of a document (8152 a text too long, 245 or 8114 a text that is no number,
// 8115 a number out of range); an import checks its values first and refuses the document or
// the line, naming the file, the line, the field and the value.
//
//   const QString perche = ColonneHost::rifiuto(u"MG_MOVMAGR", u"qta_merce", campi.quantita);
//   if (!perche.isEmpty())
//       return ColonneHost::valoreRifiutato(file, riga, QStringLiteral("Quantità"),
//                                           campi.quantita, perche);

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <variant>

enum class TipoColonnaHost { Testo, Intero16, Intero32, Intero64, Decimale, Data };

struct ColonnaHost {
    TipoColonnaHost tipo;
    int larghezza;   // characters of a text; 0 when the host's width is not known
    int cifreIntere; // of a decimal: precision less scale; 0 when not known
    int decimali;    // of a decimal: its scale
};

namespace ColonneHost {

// The integer digits a decimal of unknown precision is held to: those of the suite's own
// decimals (DecimaleFisso), which no value past them reaches whole.
inline constexpr int kCifreIntereIgnote = 20;

// The column as declared; nullopt for a column the list does not hold.
std::optional<ColonnaHost> colonna(QStringView tabella, QStringView nome);
// The columns of a table, in the order of the list: name and kind.
QList<std::pair<QString, TipoColonnaHost>> diTabella(QStringView tabella);

// Why the column would refuse the value, "" when it takes it. A text longer than a known width;
// for a number column, a text that is no plain number (blanks around, one sign, digits with
// one "." or "," before the decimals, no thousands marks), one with decimals for a whole number
// column, or a number past its integer digits (a whole number past its type). An empty text is
// left to the caller (most imports write it as 0 or Null). A column the list does not hold is
// refused too: the caller named a wrong one.
QString rifiuto(QStringView tabella, QStringView nome, const QString& valore);
// The same for a number already read.
QString rifiuto(QStringView tabella, QStringView nome, double valore);

// "Il file <file>, riga <riga>, campo <campo>: il valore <valore> non è ammesso (perche)."
QString valoreRifiutato(const QString& file, int riga, const QString& campo, const QString& valore,
                        const QString& perche);

// A field of a file's line and the host column it goes to.
struct CampoVerso {
    QString campo;       // the field's name in the message
    QStringView tabella; // the host table and column
    QStringView colonna;
    QString letto; // as the file has it
    // As the column would take it: a text (often the same) or a number already read.
    std::variant<QString, double> valore;
};
// The message of the first field its column would refuse, "" when the columns take them all.
QString primoRifiutato(const QString& file, int riga, const QList<CampoVerso>& campi);

} // namespace ColonneHost
