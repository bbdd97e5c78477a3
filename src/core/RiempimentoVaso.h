#pragma once

// How full a vessel is drawn: the level against the capacity, clamped into the tank, and the
// filled height in the drawing's own units.
//
//   const RiempimentoVaso r = riempimentoVaso(livello, capacita, serbatoio->altezzaPiena());
//   serbatoio->impostaRiempimento(r.altezzaRiempita);
//   striscia->Visualizza_Perdita(r.stato == StatoVaso::OltreCapacita ? striscia->larghezzaPiena()
//                                                                    : 0);

enum class StatoVaso { Normale, SottoZero, OltreCapacita };

struct RiempimentoVaso {
    StatoVaso stato = StatoVaso::Normale;
    double livelloDisegnato = 0; // 0 below zero, the capacity above it
    int altezzaRiempita = 0;     // whole part of full height x level / capacity

    bool operator==(const RiempimentoVaso&) const = default;
};

// A level equal to the capacity is normal (full). A capacity of 0 or less draws the tank empty,
// with the state the level gives.
RiempimentoVaso riempimentoVaso(double livello, double capacita, int altezzaPiena);

// The filled height alone: the whole part of altezzaPiena x livello / capacita, the level taken
// inside 0..capacita; 0 for a capacity of 0 or less.
int altezzaRiempita(int altezzaPiena, double livello, double capacita);
