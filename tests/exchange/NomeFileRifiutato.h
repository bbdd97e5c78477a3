#pragma once

#include <QString>

// The refusal of a file name that would lead out of its folder.
inline QString nomeFileRifiutato(const QString& nome) {
    return QStringLiteral("Il nome del file <") + nome +
           QStringLiteral("> contiene \"/\", \"\\\" o \"..\": non può dare il nome a una "
                          "cartella o a un file.");
}
