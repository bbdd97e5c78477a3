#pragma once

// The character cleaning of texts bound for the database or a file, with no widget in it.

#include <QString>

// The characters the host's texts cannot hold become blanks, the accented capitals their
// plain letter. With interrogativi, "?" and "ÿ" become blanks too.
void sostituisciCaratteriSpeciali(QString& testo, bool interrogativi);

// Replaces, in place and keeping the length, the characters that must not reach the database
// or a file: quotes, apostrophes, accents, "?", "<", ">", "°", "^", "ÿ" become blanks; À È É Ò Ù
// lose their accent.
void Elimina_Car_Speciali(QString& testo);
