#pragma once

// The two fixed-width records of the orders export: the head record T01 of an order and the
// row record R01 of each row still to deliver, with the window's own field formatter.
//
//   LuoghiOrdine luoghi = ...;            // destination and customer, read by the caller
//   const RecordCostruito t01 = Prepara_Riga_T01(testata, committente, luoghi);
//   for (const QString& errore : t01.errori) dialoghi.critico(errore);

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Kinds of Formatta_Campo: text, number as its text, number with implied decimals.
namespace TipoCampoOrdini {
inline constexpr qint16 kTesto = 0;
inline constexpr qint16 kNumero = 1;
inline constexpr qint16 kDecimaliImpliciti = 2;
} // namespace TipoCampoOrdini

inline constexpr qsizetype kLunghezzaT01 = 797;
inline constexpr qsizetype kLunghezzaR01 = 523;

// Appends the value formatted to larghezza to the record; the value comes back trimmed (kind
// 2: the digits written). Kind 2 of a text that is no number appends it unchanged and adds the
// formatter's two reports to errori. Another kind appends nothing.
void Formatta_Campo(QString& record, QString& valore, qint16 tipo, qint16 larghezza,
                    qint16 decimali, QStringList* errori = nullptr);

// Name, address, postal code, town and province of a party or site ("" when missing).
struct LuogoOrdine {
    QString nome;
    QString indirizzo;
    QString cap;
    QString localita;
    QString provincia;
};

// The destination (the site when the order names one, else the destination party) and the
// customer of an order head.
struct LuoghiOrdine {
    LuogoOrdine destinazione;
    LuogoOrdine cliente;
};

// A record and the field reports met while building it, in order (each to be shown with the
// critical icon); the record keeps its full length whatever failed.
struct RecordCostruito {
    QString record;
    QStringList errori;
};

// The record of the order head (all columns of OR_ORDINIT).
RecordCostruito Prepara_Riga_T01(const QSqlRecord& testata, const QString& committente,
                                 const LuoghiOrdine& luoghi);
// The record of an order row (all columns of OR_ORDINIR) of that head, with its counter.
RecordCostruito Prepara_Riga_R01(const QSqlRecord& testata, const QSqlRecord& riga,
                                 qint16 contatore, const QString& committente);

// Field 28 of T01 before its fitting: "Ordine n." and the customer's order, reference,
// annotations and notes, each closed by "|", every line break made harmless.
QString noteOrdine(const QSqlRecord& testata);

// The report of a field that could not be read, as the builders show it.
QString erroreCampoOrdini(int campo, const QString& routine, int numero,
                          const QString& descrizione);
