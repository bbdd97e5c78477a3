#pragma once

// A check box of the options of a register's parameter window: the option it sets, its object
// name, caption and tooltip.
struct OpzioneParametriRegistro {
    int posizione;
    const char* nome;
    const char* didascalia;
    const char* suggerimento;
};
