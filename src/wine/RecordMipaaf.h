#pragma once

// The records of the wine telematic files: fields joined by the file's separator (none after
// the last), each value cleaned of line breaks, control characters and separators, then
// trimmed. The lines go to the file through FileTelematico (Windows-1252, CR LF).
//
//   RecordMipaaf r(u';');
//   r.campo(QStringLiteral("MV")).campo(cuaa).campoComposto({varieta, "100,00"}, "[", "]");
//   FileTelematico(percorso).aggiungi(r.riga());

#include <QChar>
#include <QString>
#include <QStringList>

namespace CampoMipaaf {

inline constexpr qint16 kTesto = 0;
inline constexpr qint16 kProgressivo = 1;
inline constexpr qint16 kNumero = 2;

// The register window's field formatter: the value trimmed; type 2 a decimal number with ","
// and exactly `decimali` decimals (a half away from zero), "0" when it is not a number.
// cifreIntere adds no character.
QString Formatta_Campo(qint16 tipo, qint16 cifreIntere, qint16 decimali, const QString& valore);

// Each control character and each separator becomes one blank; the result is trimmed.
QString pulito(const QString& valore, QChar separatore);

} // namespace CampoMipaaf

class RecordMipaaf {
public:
    explicit RecordMipaaf(QChar separatore) : separatore_(separatore) {}

    // One field, cleaned and trimmed.
    RecordMipaaf& campo(const QString& valore);
    // A field made of parts joined by "|": each part cleaned, the "|" kept, then wrapped.
    RecordMipaaf& campoComposto(const QStringList& parti, const QString& prima = {},
                                const QString& dopo = {});

    QString riga() const { return campi_.join(separatore_); }
    const QStringList& campi() const { return campi_; }

private:
    QChar separatore_;
    QStringList campi_;
};
