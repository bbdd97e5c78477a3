#pragma once

#include <QString>

// The sector a cellar window works in, from the work mode of its own opening record: "00" is
// wine, any other mode oil. Logic of the cellar window takes it as an argument.
enum class SettoreCantina { Vino, Olio };

inline const QString kTipoLavoroVino = QStringLiteral("00");

inline SettoreCantina settoreDi(const QString& tipoLavoro) {
    return tipoLavoro == kTipoLavoroVino ? SettoreCantina::Vino : SettoreCantina::Olio;
}

// The caption of the cellar window in each sector, the title of its messages.
inline const QString kTitoloCantina = QStringLiteral("Gestione Operazioni di Cantina");
inline const QString kTitoloOlio = QStringLiteral("Gestione Operazioni di Carico/Scarico");

inline const QString& titoloCantina(SettoreCantina settore) {
    return settore == SettoreCantina::Vino ? kTitoloCantina : kTitoloOlio;
}
