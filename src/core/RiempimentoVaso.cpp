/*
 * Turns a level and a capacity into the state of a vessel and the height to fill in its drawing.
 */
#include "core/RiempimentoVaso.h"

#include <algorithm>
#include <cmath>

int altezzaRiempita(int altezzaPiena, double livello, double capacita) {
    // Written as a negation so that a NaN capacity also stops here, before the division.
    if (!(capacita > 0) || altezzaPiena <= 0)
        return 0;
    const double dentro = std::clamp(livello, 0.0, capacita);
    // With height 153, level 50 and capacity 200, 38.25 becomes 38.
    return static_cast<int>(std::floor(altezzaPiena * dentro / capacita));
}

RiempimentoVaso riempimentoVaso(double livello, double capacita, int altezzaPiena) {
    RiempimentoVaso r;
    if (livello < 0) {
        r.stato = StatoVaso::SottoZero;
        r.livelloDisegnato = 0;
    } else if (livello > capacita) {
        r.stato = StatoVaso::OltreCapacita;
        r.livelloDisegnato = capacita;
    } else {
        r.livelloDisegnato = livello;
    }
    r.altezzaRiempita = altezzaRiempita(altezzaPiena, r.livelloDisegnato, capacita);
    return r;
}
