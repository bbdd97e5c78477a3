/*
 * Reads and changes single values of an INI file, with no state kept between calls but the path.
 * Each read() or write() loads the whole file as lines through loadLines(), and the small parsers
 * above the class tell headers from key lines. write() changes or adds one line, leaves the text
 * of the others alone and replaces the file as a whole.
 */
#include "platform/IniFile.h"

#include "platform/Cp1252.h"
#include "platform/FileIntero.h"

#include <QSaveFile>

#include <optional>
#include <utility>

namespace {

std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[')) {
        // Text after the bracket is ignored: "[ Dati ] x" gives "Dati". Without a closing bracket
        // the line is no header.
        const auto close = trimmed.indexOf(u']');
        if (close > 0)
            return trimmed.mid(1, close - 1).trimmed();
    }
    return std::nullopt;
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return std::nullopt;
    // The first equals sign splits the line, so "a=b=c" has key "a" and value "b=c".
    const auto equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value) {
    // A lone quote is both first and last character, so two characters are required before a pair
    // is removed.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QStringList IniFile::loadLines() const {
    const FileIntero file = FileIntero::leggi(path_);
    if (file.errore)
        return {};
    QString text = Cp1252::decode(file.contenuto);
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // The final line end leaves an empty last element: "a\r\nb\r\n" splits into "a", "b" and "".
    // If it stayed, every write would add a blank line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString IniFile::read(const QString& section, const QString& key,
                      const QString& defaultValue) const {
    bool inSection = false;
    for (const QString& line : loadLines()) {
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto entry = keyLine(line); entry && sameName(entry->key, key))
            return unquoted(entry->value).left(kMaxValueLength);
    }
    return defaultValue.left(kMaxValueLength);
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const {
    QStringList lines = loadLines();
    const QString newLine = key + u'=' + value;

    qsizetype sectionStart = -1;
    // The last line of the section that is not blank; a new key goes right after it. With "[A]",
    // "x=1", "" and "[B]", a key for A is inserted at index 2, before the blank line.
    qsizetype lastContentLine = -1;
    bool written = false;
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        if (const auto name = sectionName(lines[i])) {
            // The next header ends the section, so a key of the same name further down is not
            // touched.
            if (sectionStart >= 0)
                break;
            if (sameName(*name, section)) {
                sectionStart = i;
                lastContentLine = i;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (!lines[i].trimmed().isEmpty())
            lastContentLine = i;
        if (const auto entry = keyLine(lines[i]); entry && sameName(entry->key, key)) {
            lines[i] = newLine;
            written = true;
        }
    }
    if (!written) {
        if (sectionStart < 0) {
            lines.append(u'[' + section + u']');
            lines.append(newLine);
        } else {
            lines.insert(lastContentLine + 1, newLine);
        }
    }

    // QSaveFile writes to a temporary file and takes the final name in commit(), so a failure
    // leaves the old file whole. commit() also returns false after a failed write, which is why
    // write() is not checked.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return file.commit();
}
