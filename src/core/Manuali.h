#pragma once

#include <QString>

struct StatoSuite;

// Opens the named PDF manual of the program folder with the desktop's reader; a missing
// manual is told to the user.
void Leggi_Manuale(StatoSuite& stato, const QString& nomeManuale);
