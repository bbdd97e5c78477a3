#pragma once

// The cleaning of texts bound for the host or a file; QtCore only.

#include <QString>

// The characters the host's texts cannot hold become blanks, the accented capitals their
// plain letter, one character for one. With interrogativi, "?" and "ÿ" become blanks too.
void sostituisciCaratteriSpeciali(QString& testo, bool interrogativi);

// Replaces, in place and keeping the length, the characters that must not reach the database
// or a file: quotes, apostrophes, accents, "?", "<", ">", "°", "^", "ÿ" become blanks; À È É Ò Ù
// lose their accent.
void Elimina_Car_Speciali(QString& testo);
