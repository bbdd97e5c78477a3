#pragma once

#include "core/Apertura.h"

#include <QMetaType>
#include <QString>

#include <optional>

inline const QString kFinestraTb_Ex_Fe = QStringLiteral("Tb_Ex_Fe");

// What another window asks of the link table window when it opens it modally: the
// restrictions of the lists of articles and customers built after the opening (the first
// accounting-program export gives them), or none.
struct RichiestaTb_Ex_Fe {
    QString gruppoMerceologico;  // only the articles of this goods group
    QString inizioCodiceEsterno; // only the customers whose outside code begins with it
};
Q_DECLARE_METATYPE(RichiestaTb_Ex_Fe)

// The opening record of the link table window opened by another window in that work mode.
Apertura aperturaTb_Ex_Fe(const QString& tipoLavoro, const RichiestaTb_Ex_Fe& richiesta = {});

// The request of an opening record; nullopt when no window opened it (the menu did).
std::optional<RichiestaTb_Ex_Fe> richiestaTb_Ex_Fe(const Apertura& apertura);
