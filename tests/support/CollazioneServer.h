#pragma once

#include <QByteArrayView>

// The comparison of texts of the company's SQL Server collation (case-insensitive,
// accent-sensitive), for the rehearsal engine: letters fold their case beyond ASCII
// ('PERÒ' = 'però', 'pero' <> 'però') and trailing blanks count for nothing ('A' = 'A ').
// Texts order by their letters without accents first, then by their accents.
namespace CollazioneServer {

// The name the rehearsal's schema declares its text columns with: the server's own.
inline constexpr char kNome[] = "Latin1_General_CI_AS";

// Below zero, zero or above zero as a orders before, beside or after b (UTF-8 texts).
int confronta(QByteArrayView a, QByteArrayView b);

// Whether the text matches the LIKE pattern ('%', '_', and the escape character when not 0)
// comparing letters as confronta does.
bool somiglia(QByteArrayView testo, QByteArrayView modello, char32_t escape);

// From now on every SQLite connection the process opens (the ODBC driver's among them, which
// use the same library) has the collation, a LIKE that compares as it does, and UPPER and
// LOWER that change every letter of the server's code page.
void suOgniConnessione();

} // namespace CollazioneServer
