#pragma once

#include <QString>
#include <QtGlobal>

class Dialoghi;

// One field of a fixed-width export record. valore is trimmed, upper-cased, prepared by the
// type code (AN PR CF CN PI CB CB12 DT DN DA D4 D6 PC QU NU NP NF VP VN N1..N16), aligned to
// larghezza and stored back; the field is returned.
// larghezza is in and out: 0 asks for the type's default and receives the width used (16 for
// most types; CN and PI take 11 and DT and DN 8 when a width is given; NF and N1..N16 with 0
// give an empty field).
// posizioneVirgola receives the 1-based position of the decimal comma (0 none) for PC QU NF
// VP VN and N1..N16, and is left alone by the other types.
// resto receives what AN and PR in the default width leave out ("+" and the characters from
// the 17th), else "".
// A value that cannot be formatted, or a negative width, is reported through dialoghi naming
// funzione and numeroCampo; the field is then zeros (NU) or blanks of the width.
// An unknown code returns the trimmed, upper-cased value as it is.
QString Formatta_Campo(QString& valore, const QString& tipo, qint16& larghezza,
                       qint16& posizioneVirgola, QString& resto, const QString& funzione,
                       qint16 numeroCampo, Dialoghi& dialoghi);
