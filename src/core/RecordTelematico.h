#pragma once

// The records of the telematic files: fixed-width fields each followed by the file's separator,
// lines written in Windows-1252 ended by CR LF. The caller gives, per file, the separator, the
// fields' kinds and widths and the decimals of its numbers.
//
//   RecordTelematico r(u';');
//   r.campo(CampoTelematico::testo(cuaa, 16)).campo(CampoTelematico::numero(1000.5, 13, 3));
//   FileTelematico f(percorso);
//   if (auto e = f.crea()) ...;  if (auto e = f.aggiungi(r.riga())) ...   // ErroreFile

#include "platform/ErroreFile.h"

#include <QString>

#include <optional>

namespace CampoTelematico {
// The value trimmed, left-aligned, blank-padded and cut to the width.
QString testo(const QString& valore, int larghezza);
// The value trimmed, right-aligned, zero-filled to the width (its last characters when longer).
QString codice(const QString& valore, int larghezza);
// A value not below 0 rounded to `decimali` decimals, written without separator, zero-filled
// to the width (its last digits when longer).
QString numero(double valore, int larghezza, int decimali);
} // namespace CampoTelematico

// One line: the fields in order, each followed by the separator.
class RecordTelematico {
public:
    explicit RecordTelematico(QChar separatore) : separatore_(separatore) {}
    RecordTelematico& campo(const QString& valore) {
        riga_ += valore;
        riga_ += separatore_;
        return *this;
    }
    const QString& riga() const { return riga_; }

private:
    QChar separatore_;
    QString riga_;
};

// The file of a telematic run: lines appended in Windows-1252 with CR LF.
class FileTelematico {
public:
    explicit FileTelematico(QString percorso) : percorso_(std::move(percorso)) {}
    const QString& percorso() const { return percorso_; }
    // Creates the file empty (an existing one is emptied).
    std::optional<ErroreFile> crea() const;
    // Appends one line and its CR LF.
    std::optional<ErroreFile> aggiungi(const QString& riga) const;

private:
    QString percorso_;
};
