#pragma once

// The field encoding of the two oil upload files (operations and subjects): fields each
// followed by ";", a value's ";", CR and LF turned into blanks before it is fitted to its
// width, decimals rounded on their digits.
//
//   RecordTelematico r(CampiUploadOlio::forma());
//   r.campo(CampiUploadOlio::testo(cuaa, 16)).campo(*CampiUploadOlio::decimale("91.6"));

#include "core/RecordTelematico.h"

#include <QString>

#include <optional>

namespace CampiUploadOlio {

inline constexpr int kLarghezzaDecimale = 13;
inline constexpr int kDecimali = 3;

// Separator ";" after every field; ";", CR and LF are not allowed in a value.
FormaRecordTelematico forma();
// The value with the forbidden characters made blanks.
QString pulito(const QString& valore);
// Cleaned, trimmed, left-aligned, blank-padded and cut to the width.
QString testo(const QString& valore, int larghezza);
// Cleaned, trimmed, right-aligned and zero-filled (its last characters when longer); an empty
// value is all blanks when vuotoInBianco, all zeros otherwise.
QString numero(const QString& valore, int larghezza, bool vuotoInBianco);
// record.campo(testo(valore, larghezza)) without the copies; the record has forma().
void accodaTesto(RecordTelematico& record, QStringView valore, int larghezza);
// record.campo(numero(valore, larghezza, true)) without the copies; the record has forma().
void accodaNumero(RecordTelematico& record, QStringView valore, int larghezza);
// A quantity text ("." or "," as decimal mark, "" for 0) with kDecimali decimals, a half
// rounded away from zero, no separator, zero-filled; nullopt when it is not a number.
std::optional<QString> decimale(const QString& valore, int larghezza = kLarghezzaDecimale);
// A non-negative quantity as the decimal text the fields take ("." mark, no exponent).
QString testoQuantita(double valore);

} // namespace CampiUploadOlio
