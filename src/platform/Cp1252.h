#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the settings file and of the suite's text files.
namespace Cp1252 {

QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
// The text encoded as encode() does, appended to bytes.
void encodeAppend(const QString& text, QByteArray& bytes);

} // namespace Cp1252
