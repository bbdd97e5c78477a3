#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A written file's bytes, empty when it cannot be read.
inline QByteArray contenutoFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a file ended by CR LF; a tail without its CR LF comes back marked, so that a
// comparison shows it.
inline QStringList righeCrLf(const QString& percorso) {
    QByteArray b = contenutoFile(percorso);
    QStringList r;
    while (!b.isEmpty()) {
        const qsizetype fine = b.indexOf("\r\n");
        if (fine < 0) {
            r << QStringLiteral("<senza CR LF>") + QString::fromLatin1(b);
            break;
        }
        r << QString::fromLatin1(b.left(fine));
        b.remove(0, fine + 2);
    }
    return r;
}

// The lines of a listing written as fixed-width records, each trimmed; a short tail is dropped.
inline QStringList righeFisse(const QString& percorso, int larghezza) {
    const QByteArray tutto = contenutoFile(percorso);
    QStringList r;
    for (qsizetype i = 0; i + larghezza <= tutto.size(); i += larghezza)
        r << QString::fromLatin1(tutto.mid(i, larghezza)).trimmed();
    return r;
}
