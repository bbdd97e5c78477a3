#pragma once

#include <QString>

#include <array>
#include <optional>

// The family of the parametric article prints in XX_PAR_STAMPE.
inline const QString kFamigliaStampeArticoli = QStringLiteral("0");

inline constexpr int kMassimoColonneStampa = 30;
inline constexpr int kListiniStampa = 5;
inline constexpr int kLarghezzaNomeStampa = 60;

// One print definition of XX_PAR_STAMPE: the columns as two-digit field codes in print order,
// the width of each at the same position of len_campi, and five price-list codes of three
// characters in riga_fil (Null in the built-in prints).
struct DefinizioneStampa {
    QString des_sta;
    QString riga_campi;
    QString len_campi;
    std::optional<QString> riga_fil;

    int numeroColonne() const { return static_cast<int>(riga_campi.size() / 2); }
    // The code (00-99) and the width of column k, from 0; -1 for two characters that are not
    // a number, 0 for a width missing from len_campi.
    int codice(int k) const;
    int larghezza(int k) const;
    // The first column that holds the code, -1 when none does.
    int colonnaDi(int codice) const;
    bool contiene(int codice) const { return colonnaDi(codice) >= 0; }
    // Whether any code from `da` to `a` stands before column `prima` (every column with -1).
    bool contieneTra(int da, int a, int prima = -1) const;
    // The price lists 1 to 5 at elements 0 to 4: riga_fil cut in groups of three, "" past its
    // end or for a Null riga_fil.
    std::array<QString, kListiniStampa> listini() const;
};

// Two digits with a leading zero: a field code or a width as stored.
QString dueCifre(int valore);
