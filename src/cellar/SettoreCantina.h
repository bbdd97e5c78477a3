#pragma once

#include <QString>

// The sector a cellar window works in, from the work mode of its own opening record: "00" is
// wine, any other mode oil. Logic of the cellar window takes it as an argument.
enum class SettoreCantina { Vino, Olio };

inline const QString kTipoLavoroVino = QStringLiteral("00");

inline SettoreCantina settoreDi(const QString& tipoLavoro) {
    return tipoLavoro == kTipoLavoroVino ? SettoreCantina::Vino : SettoreCantina::Olio;
}
