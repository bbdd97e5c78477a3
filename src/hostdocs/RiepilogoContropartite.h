#pragma once

#include "core/DecimaleFisso.h"

#include <QString>

#include <array>

// The revenue pairs of an imported invoice: one total per VAT code and account, at most 100.
class Riepilogo_Contropartite {
public:
    static constexpr int kVoci = 100;

    struct Voce {
        QString codiceIva;
        QString conto;
        Importo totale;
    };

    // Adds the amount to the entry of the same VAT code and account, else to the first free
    // one. False, nothing changed, when the table is full.
    bool aggiungi(const QString& codiceIva, const QString& conto, Importo importo);

    // The entries in use, in the order they were taken.
    QList<Voce> voci() const;

private:
    std::array<Voce, kVoci> voci_{};
    int usate_ = 0;
};
