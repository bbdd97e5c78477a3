#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// An amount in whole hundredths, so that sums and differences carry no binary remainder.
class Importo {
public:
    constexpr Importo() = default;
    static constexpr Importo daCentesimi(qint64 centesimi) { return Importo(centesimi); }
    // The value rounded to two decimals (Arrotonda_Due_Decimali).
    static Importo arrotondato(double valore);
    // A text in the user's decimal form ("1220,50", "12.34"), rounded to two decimals; nullopt
    // when it does not read as a number.
    static std::optional<Importo> daTesto(QString testo);

    constexpr qint64 centesimi() const { return centesimi_; }
    // The nearest double to the two-decimal value, as a number column takes it.
    double valore() const { return static_cast<double>(centesimi_) / 100.0; }

    constexpr Importo operator+(Importo altro) const {
        return Importo(centesimi_ + altro.centesimi_);
    }
    constexpr Importo operator-(Importo altro) const {
        return Importo(centesimi_ - altro.centesimi_);
    }
    constexpr bool operator==(const Importo&) const = default;

private:
    constexpr explicit Importo(qint64 centesimi) : centesimi_(centesimi) {}
    qint64 centesimi_ = 0;
};
