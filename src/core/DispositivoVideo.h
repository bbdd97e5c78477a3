#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The viewer file: records of 132 bytes in Windows-1252, one line each, no line ends.
namespace FileVideo {

inline constexpr int kLunghezzaRecord = 132;
inline constexpr int kRighePagina = 66;

// The first 132 characters of the line, filled with blanks.
QByteArray record(const QString& riga);

} // namespace FileVideo

// Reads a viewer file one page of 66 records at a time; a partial last record is left out.
class LettoreVideo {
public:
    explicit LettoreVideo(const QString& percorso);

    bool apri();
    void chiudi() { file_.close(); }
    const QFile& file() const { return file_; }

    qint64 records() const;
    qint64 pagine() const;
    // The records of page p (from 1), blanks included; empty past the end.
    QStringList pagina(qint64 p);

private:
    QFile file_;
};
