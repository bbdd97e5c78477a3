#pragma once

#include <QString>

// The rule under the headings of the category summary of the default layout.
inline const QString kRegolaRiepilogoCategorie =
    QStringLiteral("---------------|----------------------------------------|----|---------------"
                   "--|-----------------|-----------------|-----------------|");
