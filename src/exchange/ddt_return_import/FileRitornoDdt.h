#pragma once

// The files that the outside order program returns: a header file of one record per DDT and
// a row file of the DDT rows (one record per lot of a row). Text only: no database, no widgets.
//
//   const auto testate = righeFileRitorno(Cp1252-encoded bytes);
//   for (const QString& record : testate) lista.append(Prepara_Riga(record));
//   const auto righe = Carica_Righe_DDT(righeFileRitorno(bytesRighe), chiaveDdt(numero, data));

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The lines of a returned file (Windows-1252): CR LF, CR alone or LF alone each end a line.
QStringList righeFileRitorno(const QByteArray& contenuto);

// The number a field of a returned file holds: "." as decimal mark, blanks and leading zeros
// skipped, reading stops at the first character that cannot continue it; 0 when none.
double quantitaRitorno(const QString& campo);

// The DDT list line of a header record: "|" and six columns each closed by "|" (61 chars).
QString Prepara_Riga(const QString& ori);
inline const QString kIntestazioneListaDdt =
    QStringLiteral("|Cd.Cli|Num.DDT|Data DDT  |N.ro Im|Data IMP  |Rag.Soc.Client");
// A line already posted: "|", 59 "*", "|".
QString rigaDdtElaborata();
bool rigaDdtGiaElaborata(const QString& riga);

// What the processing reads back from a DDT list line.
struct DdtDellaLista {
    QString numero;     // "1234" from "0001234"
    QString data;       // "dd/mm/yyyy"
    QString ordine;     // the order column, trimmed
    QString dataOrdine; // "dd/mm/yyyy"
};
DdtDellaLista leggiRigaDdt(const QString& riga);

// The order column split into number and series: "1234/B", "1234B", "1234".
struct OrdineDelDdt {
    qint64 numero = 0;
    QString serie;
};
OrdineDelDdt divideOrdine(const QString& colonna);

// The 18 characters that select a DDT's records in the row file: the number padded to 10,
// then the date yyyymmdd.
QString chiaveDdt(const QString& numero, const QString& dataAaaammgg);

// One lot of a row: its code (blanks removed; "" no lot), its quantity field and the line of
// its record in the row file (from 1).
struct LottoRigaDdt {
    QString codice;
    QString quantita;
    int riga = 0;
};

// A row of the DDT as loaded: its first record, whether an order row used it, the lots of
// its further records in file order.
struct RigaDdtCaricata {
    QString record;
    int riga = 0; // the line of the record in the row file, from 1
    bool usata = false;
    QList<LottoRigaDdt> altriLotti;

    double numeroRiga() const;
    QString articolo() const; // trimmed
    // The record's own lot followed by the further ones.
    QList<LottoRigaDdt> lotti() const;
    // The record's quantity plus that of every further lot.
    double quantita() const;
};

// The rows of the DDT of the key, all of them, grouped by row number in file order.
QList<RigaDdtCaricata> Carica_Righe_DDT(const QStringList& righeFile, const QString& chiave);

// The first free row whose row number is the ordinal and whose article is the order row's;
// its index in righe, or nullopt.
std::optional<qsizetype> Cerca_Riga_Imp_Su_Txt(const QList<RigaDdtCaricata>& righe, int ordinale,
                                               const QString& articolo);

// A quantity as the posting writes it: up to 15 significant digits, "." as decimal mark, no
// zero before the mark of a value below 1 (".5").
QString testoQuantitaRitorno(double valore);

// The name of the row file that pairs with a header file.
QString nomeFileRighe(const QString& nomeTestate, const QString& prefissoTestate,
                      const QString& prefissoRighe);
