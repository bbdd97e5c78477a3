#pragma once

#include <QString>
#include <QStringList>

// A field of a parameter record written out by hand, piece after piece.
inline QString unito(const QStringList& pezzi) {
    return pezzi.join(QString());
}
