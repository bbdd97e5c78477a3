#pragma once

#include <QString>

// "des_campo_libero19" of an oil article: the origin and the vessel, 15 characters each.
inline QString campo19(const QString& origine, const QString& recipiente = QString()) {
    return origine.leftJustified(15, u' ') + recipiente.leftJustified(15, u' ');
}
