#pragma once

// The DDT file of the web program: one goods row a line, eleven fields each ended by ";". Only
// QtCore: the lines are cleaned of their special characters before they come here.
//
//   QString resto = riga;                       // cleaned and trimmed
//   const auto linea = FileDdtWeb::dividiLinea(resto);
//   const auto campi = FileDdtWeb::campiRiga(linea.resto);

#include <QDate>
#include <QString>

#include <optional>

namespace FileDdtWeb {

// The text before the first ";" of riga, trimmed, and riga becomes what follows it; "" and riga
// unchanged when it holds no ";".
QString Estrae_Campo(QString& riga);

// Fields 1 to 3 of a line and what follows them.
struct Linea {
    QString data;       // as read, "dd/mm/yyyy"
    QString numero;     // as read
    QString partitaIva; // as read
    QString resto;
};
Linea dividiLinea(const QString& riga);

// Fields 4 to 11: the description cut to its first 50 characters and trimmed; in the quantity,
// the price and the VAT rate the first "," becomes ".".
struct CampiRiga {
    QString articolo;
    QString descrizione;
    QString lotto;
    QString quantita;
    QString prezzo;
    QString aliquota; // "" when none
};
CampiRiga campiRiga(QString resto);

// The value of the leading digits of a number as read (0 when it has none).
qint64 valoreNumero(const QString& numero);
// The number left-filled with zeros, its last six characters ("12" gives "000012").
QString seiCifre(const QString& numero);

// The date of a line when it is a calendar date written "dd/mm/yyyy".
std::optional<QDate> dataCalendario(const QString& testo);
// Whether a text is a plain decimal number with "." as decimal mark ("2", "3.5", "-1"); "",
// "1.234.5", "1e3" and a number no double holds (400 digits) are not.
bool numeroSemplice(const QString& testo);

// Why a line cannot be imported, as the run log states it after the DDT's refusal; "" when its
// fields are all usable. riga: its place in its DDT, from 1.
QString difettoRiga(const Linea& linea, const CampiRiga& campi, int riga);

} // namespace FileDdtWeb
