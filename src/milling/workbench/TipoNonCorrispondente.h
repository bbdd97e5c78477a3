#pragma once

#include "core/Formattazione.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QString>

// The "Tipo non corrispondente" error of a workbench routine, reported as critical.
inline void riportaTipoNonCorrispondente(Dialoghi& dialoghi, const QString& routine) {
    riporta(dialoghi, Fallimento{routine, DbError::tipoNonCorrispondente()});
}
