#pragma once

#include "platform/Cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The bytes of a file; none when it cannot be read.
inline QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines as a written file holds them: in Windows-1252, each ended by CR LF.
inline QByteArray righeCp1252(const QStringList& testi) {
    QByteArray r;
    for (const QString& t : testi)
        r += Cp1252::encode(t) + "\r\n";
    return r;
}
