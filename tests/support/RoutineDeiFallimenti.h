#pragma once

#include "platform/Fallimento.h"

#include <QStringList>

#include <vector>

// The routines of the failures, in their order: what a test compares against the reads it made
// fail.
inline QStringList routineDei(const std::vector<Fallimento>& fallimenti) {
    QStringList routine;
    for (const Fallimento& fallimento : fallimenti)
        routine << fallimento.routine;
    return routine;
}
