#pragma once

// The consortium's DDT file without the database: the split of one line into its fields, the
// checks that need no lookup, the seal and fee articles and their price from the grid of the
// window's boxes. Needs QtCore only.
//
//   QString riga = ...; Elimina_Car_Speciali(riga);
//   Consorzio::Campi_Riga campi = Consorzio::divideRiga(riga.trimmed());
//   const auto articolo = Consorzio::Forma_Articolo(1, campi);

#include <QString>
#include <QStringList>

#include <array>

namespace Consorzio {

inline constexpr int kBoxConsorzio = 49;
using BoxConsorzio = std::array<QString, kBoxConsorzio>;

// The fields of one line, each trimmed.
struct Campi_Riga {
    QString Piva_Cliente;     // field 1
    QString Cod_Fisc_Cliente; // field 2
    QString Campo_03;
    QString Campo_04;
    QString Num_DDT;  // field 5 after its first "/"; "" when it has none
    QString Data_DDT; // field 6, "dd/mm/yyyy"
    QString Campo_07;
    QString Tipo_Vino;         // field 8
    QString Tipo_Contrassegno; // second character of field 11, lower case
    QString Capacita;          // the litres of field 13 after "DA L."
    QString Formato;           // field 14
    QString Menzione;          // of field 18
    QString Annata;            // field 19
    QString Quantita;          // field 20 as a number, "." as decimal mark
    QString Quantita_Letta;    // field 20 as the file has it
    QString Cod_Cliente;       // found by the lookup
    QString Cod_Pag_Cliente;
    // Fields 13 and 20 that do not read as numbers, as "<field>: <text>", for the report.
    QStringList numeriNonLetti;
};

// Splits a line already cleaned and trimmed: cut at each ";" up to 29 times, the text after
// the last ";" not read.
Campi_Riga divideRiga(const QString& riga);

// The value of a number text as the old platform reads it: its leading number, else 0.
double valore(const QString& testo);

// "Riga n." with the number right-aligned in five characters and ":".
QString prefissoRiga(int numero);

// The message of a line without DDT number (no lookup has been made for it).
QString messaggioSenzaNumero(const Campi_Riga& campi);
// The message of a line with neither VAT number nor tax code, "" when it has one.
QString messaggioSenzaCliente(const Campi_Riga& campi);
// The format taken from field 13 when field 14 is empty, then the format, vintage and
// quantity checks: their messages, in order.
QStringList controlliFinali(Campi_Riga& campi);

// The checks that need no lookup, each message after the line's prefix: for a line without
// number its one message (senzaNumero set), else the customer, format, vintage and quantity.
struct ControlloRiga {
    bool senzaNumero = false;
    QStringList errori;
};
ControlloRiga controllaSenzaLetture(Campi_Riga& campi, int numeroRiga);

// The DDT number as the host keeps it: the last six characters of "000000" + the number.
QString numeroSeiCifre(const QString& numero);
// Its value after one blank in place of a sign (" 123" for "000123").
QString numeroConSegno(const QString& numero);
// Its value without blanks or leading zeros ("125" for "000125").
QString numeroSenzaZeri(const QString& numero);

struct ArticoloConsorzio {
    QString codice;
    QString descrizione; // at most 60 characters
    QString formato;
};
// tipo 1 the seal of the line, 2 its fee.
ArticoloConsorzio Forma_Articolo(int tipo, const Campi_Riga& campi);

// The price of the key for the format from the grid (boxes 16 to 45) and surcharge (box 0),
// "0" when none; a cell or surcharge that holds no number is named in errori.
QString Ricerca_Prezzo_Su_Parametri(const QString& chiave, const QString& formato,
                                    const BoxConsorzio& box, QStringList* errori = nullptr);

} // namespace Consorzio
