#pragma once

// The checks and normal forms of the print window's fields that need no database: what the
// window shows, the message of a refusal, and the rest of the window's rule.

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

inline const QString kApostrofoNonAmmesso =
    QStringLiteral("Il carattere <'> non è ammesso nelle stringhe di ricerca.");

// A code typed as a number, padded on the left with zeros to six characters; a longer one
// keeps its last six.
QString codiceSeiCifre(const QString& testo);
// A text whose leading number is 0 (a name, or zeros) is a search in the list, not a code.
bool ricercaPerNome(const QString& testo);
// The code of a party line of the lookup list: the characters before the blank that precedes
// its first "|"; and its name, the rest of the line after " | ".
QString codiceAnagraficaDaLinea(const QString& linea);
QString nomeAnagraficaDaLinea(const QString& linea);

// The condition of special operation 8, left: the text as the field keeps it (trimmed, lower
// case), or the message of its refusal (the field is then emptied and keeps the focus).
struct EsitoCondizione {
    QString testo;
    QString messaggio;
};
EsitoCondizione verificaCondizioneEsistenza(const QString& testo);

// Tp_CF left: "", "C" or "F"; anything else becomes "C".
QString tipoCliForNormale(const QString& testo);
// Tp_Ag left: "A", "C" or "N" (upper case, not trimmed); anything else becomes "A".
QString tipoAgenteNormale(const QString& testo);

// A year typed below 2000 (an empty field passes): the field keeps the focus, untold.
bool annoRifiutato(const QString& testo);
// The caption of Ok_Es_Pre for a year.
QString didascaliaEsercizioPrecedente(const QString& anno);

// A format chosen in its list ("001,50000") as the field shows it ("1,5").
QString formatoDaCodice(const QString& codice);

} // namespace StampeParametriche
