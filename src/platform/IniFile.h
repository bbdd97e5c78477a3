#pragma once

#include <QString>
#include <QStringList>

// A Windows-style settings file: "[section]" headers and "key=value" lines, section and key
// names compared without regard to case, Windows-1252 bytes and CR LF line ends on disk.
// A missing file, section or key reads as the default; the first write creates the file.
class IniFile {
public:
    static constexpr int kMaxValueLength = 2047;

    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    // The value as stored (blanks around it and one pair of enclosing quotes removed),
    // cut to kMaxValueLength characters.
    QString read(const QString& section, const QString& key, const QString& defaultValue) const;

    // Replaces the key's line in place, or appends it to its section (created when missing).
    // Returns false when the file cannot be written.
    bool write(const QString& section, const QString& key, const QString& value) const;

private:
    QStringList loadLines() const;

    QString path_;
};
