#pragma once

#include <QString>

// A date box of the cellar window that holds no digit: empty, or blanks and slashes only.
inline bool dataSenzaCifre(const QString& data) {
    QString cifre = data;
    cifre.remove(u' ').remove(u'/');
    return cifre.isEmpty();
}
