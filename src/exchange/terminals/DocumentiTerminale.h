#pragma once

// The document file a handheld terminal hands back, read whole into documents held as values
// before anything is posted. QtCore only.
//
//   const auto file = DocumentiTerminale::leggi(bytes);
//   for (const auto& d : file.documenti) ... d.numero, d.data, d.righe, d.piede ...

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace DocumentiTerminale {

// A number field as a decimal text with a point: trimmed, "" becomes "0.00", a final "-" goes
// in front and a final "+" is dropped, the first "," becomes ".". Nothing else is checked.
QString Controlla_Campo_Num(const QString& campo);

// A decimal text of the file ("-12.50", "3"), as Controlla_Campo_Num gives it, in hundredths
// rounded half away from zero; nullopt when it is no number (a sign, digits and one point) or
// has more than fifteen whole digits.
std::optional<qint64> centesimi(const QString& numero);
// The same rounded to six decimals, a half away from zero, as the nearest double.
std::optional<double> decimale(const QString& numero);

// The date of an MV field: year in characters 1-4, month 6-7, day 9-10; invalid when it is
// no calendar date.
QDate dataDocumento(const QString& campo);

struct Riga {
    qint16 numero = 0; // 1, 2, ... in the order of the document's MG records
    int riga = 0;      // the line of its MG record
    QString articolo;
    QString tipo; // "RN": goods returned
    QString descrizione;
    QString um;
    QString quantita; // the numbers as Controlla_Campo_Num leaves them
    QString prezzo;
    QString sconto1;
    QString sconto2;
    QString sconto3;
    QString iva;
    QString importo;
    QString valoreMerce;
};

struct Piede {
    int riga = 0; // the line of the RP record
    QString lordoMerce;
    QString nettoMerce;
    QString imponibile;
    QString iva;
    QString totale;
};

struct Documento {
    int riga = 0;    // the line of its MV record, counting every line of the file from 1
    qint16 tipo = 0; // 1, 2 and 9 are taken; a blank or a letter reads 0
    QString numero;
    QString testoData; // as the file writes it
    QDate data;        // invalid: no calendar date
    bool annullato = false;
    bool conTestata = false;
    int rigaTestata = 0; // the line of its TS record
    QString cliente;
    QString listino;
    QString pagamento;
    QString scontoDocumento = QStringLiteral("0.00"); // from the first row only
    QList<Riga> righe;
    std::optional<Piede> piede;
    // What is wrong with its records, a sentence for the run log ("" when nothing): a record
    // out of its place, or no RP.
    QString difetto;

    // Not posted as it stands: a date that is no date, records out of order, no RP.
    bool malformato() const { return !data.isValid() || !difetto.isEmpty(); }
    // Why it is not posted, for the run log; "" when it is sound.
    QString motivoScarto() const;
    // The date for the run log: "dd/mm/yyyy", or the file's text when it is no date.
    QString dataPerLog() const;
};

struct File {
    QString terminale; // the first counted line, trimmed; "" for a file without lines
    QList<Documento> documenti;
};

// The file's bytes (Windows-1252; lines end at CR, CR LF or LF). Empty lines and lines of blanks
// are skipped; every other line is cleaned (Elimina_Car_Speciali) before it is read. Records
// before the first MV and kinds other than MV, TS, MG and RP are passed over.
File leggi(const QByteArray& contenuto);

} // namespace DocumentiTerminale
