#pragma once

// The fixed columns of the lines of a list, and what they cut.

#include <QString>

class QComboBox;

// testo in a column of larghezza characters: padded with blanks, or, when longer, its first
// larghezza - 1 characters and "…", so that the line shows where it is cut.
QString colonnaTroncata(const QString& testo, int larghezza);

// A drop-down list whose entries carry in Qt::ToolTipRole what their columns cut: its tooltip is
// its own help text followed by the chosen entry's, as the choice changes.
void suggerimentoDellaVoce(QComboBox& elenco);
