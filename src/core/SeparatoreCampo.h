#pragma once

// The field separator of a register's text-file output, typed as a character code.
//
//   const auto esito = verificaSeparatoreCampo(Sep_Campo->text());
//   if (esito.separatore) Car_Sep = *esito.separatore;  else show esito.messaggio ("Errore").

#include <QChar>
#include <QString>

#include <optional>

struct EsitoSeparatoreCampo {
    QString testo;                   // what the field shows: blank becomes "124"
    std::optional<QChar> separatore; // the character, nullopt when refused
    QString messaggio;               // "Valore non ammesso." when refused
};

// Blank gives 124 ("|"). A code from 0 to 255 (rounded) is taken unless it is a control
// character other than TAB (0 to 8, 10 to 31, 127): those split or corrupt the lines.
EsitoSeparatoreCampo verificaSeparatoreCampo(const QString& testo);
